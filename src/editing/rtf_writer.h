#pragma once

#include <QByteArray>
#include <QTextDocument>

namespace tesmo {

// The whole content of an editor as a Rich Text Format file, written the way
// the Windows rich-text control writes its own, so that designs move between
// the two: code page 1251, a font table with each face's character set, a
// colour table, sizes in half points, "\par" at the end of every line.
// Characters outside 7-bit ASCII are written as code page bytes ("\'xx"),
// and as "\uN?" where the font's code page cannot hold them; the codes of a
// symbol face (U+F000 + code, see font_substitution.h) are written as the
// bytes they stand for.
QByteArray writeRtf(const QTextDocument& text);

} // namespace tesmo
