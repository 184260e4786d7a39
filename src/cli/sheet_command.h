#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace tesmo {

// tesmo sheet A.t80 B.t80 … [--paper A4|A3|WxH] [--gap MM] [--mirror] [--cut]
// -o SHEET.pdf|SHEET.svg: the designs' dies at true size on sheets of paper,
// each traced as curves, its name under it. Returns the exit status: 0, or
// 2 on an error (nothing written).
int runSheet(const QStringList& arguments);

// The paper of --paper: A4, A3 or WIDTHxHEIGHT in millimetres. Returns an
// error text or an empty one.
QString readPaperArgument(const QString& text, QSizeF& paperMm);

} // namespace tesmo
