#pragma once

#include "document/seal_document.h"

#include <QStringList>

class QCommandLineParser;

namespace tesmo {

// --template NAME and --field KEY=VALUE: the design made from a template.
void addTemplateOptions(QCommandLineParser& parser);

// True when the arguments name a template.
bool templateGiven(const QCommandLineParser& parser);

// Makes the design from the template the arguments name, with their fields.
// Returns an error text (an unknown template, a field that is not the
// template's, one missing or empty), or an empty one.
QString loadTemplateDesign(const QCommandLineParser& parser, SealDocument& doc);

// tesmo templates: lists the templates, each with its fields. Returns the
// exit status.
int listTemplates(const QStringList& arguments);

} // namespace tesmo
