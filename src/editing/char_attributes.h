#pragma once

#include "document/colour.h"

#include <QFont>
#include <QString>
#include <QTextFormat>

namespace tesmo {

// What the designer keeps of one character of an editor.
struct CharAttributes {
    QString face;
    quint8 charset = 1; // the Windows font character set (1: default)
    int sizePt = 15;    // whole points
    Colour colour = 0;  // 0x00BBGGRR; 0 draws in the ink colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const CharAttributes&) const = default;
};

// Qt's formats have no character set: it is kept in this property of the
// character format, as a number, for the files that store it.
constexpr int CharsetProperty = QTextFormat::UserProperty + 1;

// Reads a character format. What the format leaves unset comes from the
// text's default font (the start font in the designer); a size given in
// pixels is taken at 96 pixels per inch.
CharAttributes readAttributes(const QTextCharFormat& format, const QFont& defaultFont);

// The size of a character format in points, as it stands: a file may give
// half points, which readAttributes rounds to whole ones.
double readPointSize(const QTextCharFormat& format, const QFont& defaultFont);

// A format that sets every attribute.
QTextCharFormat attributeFormat(const CharAttributes& attributes);

} // namespace tesmo
