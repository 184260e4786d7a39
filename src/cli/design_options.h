#pragma once

#include "document/seal_document.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace tesmo {

// The design a verb works on (tesmo render, tesmo check): a saved design or
// the start-up one, changed by the design options.

// True for the name of a saved design (".t80", in any case).
bool isDesignFileName(const QString& path);

// The options that change the design: the template to start from, outline,
// frame, texts, lines.
void addDesignOptions(QCommandLineParser& parser);

// Applies the design options to the design. Returns an error text, or an
// empty one when every option was understood.
QString applyDesignOptions(const QCommandLineParser& parser, SealDocument& doc);

// The design to start from: the template named by --template, filled with
// its --field values; the saved one named by the positional argument (the
// reader's message when it cannot be read); or the start-up design,
// whose centre picture comes from the current directory when it holds one
// (a problem with it is said on standard error, after the verb).
QString loadDesign(const QCommandLineParser& parser, SealDocument& doc, const char* verb);

} // namespace tesmo
