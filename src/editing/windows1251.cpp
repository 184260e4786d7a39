/*
 * Builds a table of the Windows-1251 code page once, by asking Qt's decoder for each of the 256
 * bytes, and answers lookups from it both ways. The string conversions take a shortcut through
 * Latin-1 when every unit is ASCII and otherwise go character by character through the table.
 */
#include "windows1251.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace tesmo {

namespace {

struct CodePage {
    std::array<char32_t, 256> characters{};
    QHash<char32_t, quint8> bytes;

    CodePage()
    {
        QStringDecoder decoder("windows-1251", QStringDecoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString decoded = decoder(QByteArrayView(&byte, 1));
            const QList<uint> ucs4 = decoded.toUcs4();
            // A byte that does not decode to exactly one character is stored as U+FFFD and left
            // out of the reverse map.
            const char32_t ch = ucs4.size() == 1 ? char32_t(ucs4.first()) : U'\uFFFD';
            characters[size_t(b)] = ch;
            // When two bytes decode to one character, the lower byte is kept.
            if (ch != U'\uFFFD' && !bytes.contains(ch))
                bytes.insert(ch, quint8(b));
        }
    }
};

const CodePage& codePage()
{
    // Built on the first call; C++ makes this static's initialisation happen once even across
    // threads.
    static const CodePage page;
    return page;
}

} // namespace

char32_t windows1251Char(quint8 byte)
{
    return codePage().characters[byte];
}

std::optional<quint8> windows1251Byte(char32_t ch)
{
    const auto& bytes = codePage().bytes;
    const auto found = bytes.constFind(ch);
    if (found == bytes.constEnd())
        return std::nullopt;
    return *found;
}

QString fromWindows1251(QByteArrayView bytes)
{
    // The code page's first half is ASCII.
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return quint8(b) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes)
        text += QChar(char16_t(windows1251Char(quint8(b)))); // the code page lies within 16 bits
    return text;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
}

QByteArray toWindows1251(QStringView text)
{
    if (isAscii(text))
        return text.toLatin1();
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins surrogate pairs, so a character beyond 16 bits becomes a single '?'.
    for (char32_t ch : text.toUcs4())
        bytes += char(windows1251Byte(ch).value_or(quint8('?')));
    return bytes;
}

} // namespace tesmo
