/*
 * Tests the Windows-1251 conversions in both directions: whole strings, and single bytes to
 * characters and back. Characters the code page lacks become ?. The results are also checked
 * against the toolkit's own windows-1251 codec.
 */
#include "editing/windows1251.h"
#include "qstring_printer.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

TEST(Windows1251, CyrillicAndSignsRoundTrip)
{
    const QString text = QStringLiteral("Печать «ООО Тесмо» № 1 • ёЁ €");
    const QByteArray bytes = toWindows1251(text);
    // Every character here is in the code page, so each one takes exactly one byte.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(fromWindows1251(bytes), text);
    EXPECT_EQ(quint8(bytes[0]), 0xCF); // П
    EXPECT_EQ(windows1251Char(0x95), U'\u2022');
    EXPECT_EQ(windows1251Char(0xAB), U'«');
    EXPECT_EQ(windows1251Char(0xC0), U'А');
    EXPECT_EQ(windows1251Char(0xFF), U'я');
    EXPECT_EQ(windows1251Char(0x2A), U'*');
}

TEST(Windows1251, CharactersOutsideBecomeQuestionMarks)
{
    // The surrogate pair turns into a single ?, the same as a character from the basic plane.
    EXPECT_EQ(toWindows1251(QStringLiteral("a\u2605b\U0001F7C2c")), QByteArray("a?b?c"));
    EXPECT_FALSE(windows1251Byte(U'\u2605').has_value());
    EXPECT_EQ(windows1251Byte(U'я'), std::optional<quint8>(0xFF));
}

TEST(Windows1251, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromWindows1251(all);
    // Every one of the 256 bytes maps to one character, and that character maps back to the same
    // byte.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1251(text), all);
}

TEST(Windows1251, TextsAgreeWithTheToolkitsCodec)
{
    QByteArray ascii;
    for (int b = 0; b < 0x80; ++b)
        ascii += char(b);
    const QByteArray cases[] = {"", "0,2", "Times New Roman", ascii, "\xcf\xe5\xf7\xe0\xf2\xfc 1", "a\x80"};
    for (const QByteArray& bytes : cases) {
        // A fresh decoder and encoder for each case, so no state carries over from one case to the
        // next.
        QStringDecoder decoder("windows-1251");
        const QString text = decoder(bytes);
        EXPECT_EQ(fromWindows1251(bytes), text) << bytes.toStdString();
        QStringEncoder encoder("windows-1251");
        EXPECT_EQ(toWindows1251(text), QByteArray(encoder(text))) << bytes.toStdString();
    }
}

} // namespace
} // namespace tesmo
