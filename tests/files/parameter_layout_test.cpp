#include "files/parameters.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

namespace tesmo {
namespace {

QByteArray written(ParameterRecord record)
{
    ParameterWriter stream;
    parameters(stream, record);
    return stream.written();
}

// A record with no points, empty blobs and empty texts, so that every part
// after the first has its bare size.
ParameterRecord bareRecord()
{
    ParameterRecord record;
    record.OutlineEntries.resize(5);
    return record;
}

// Part sizes with N = 0 and empty blobs and texts:
// 164 outline, 20 + 200 + 12 blob lengths, 44 text lengths, 14 boxes,
// 37 buttons, 8 spin edits, 56 panels, 16 track bars, 164 up-downs,
// 3600 lines, 16 bytes, 56 integers, 11 flags, 160 reals, 186 pictures and frame.
constexpr qsizetype UpDownsAt = 164 + 20 + 200 + 12 + 44 + 14 + 37 + 8 + 56 + 16;
constexpr qsizetype LinesAt = UpDownsAt + 164;
constexpr qsizetype BareSize = LinesAt + 3600 + 16 + 56 + 11 + 160 + 186;

qint32 int32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

double realAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<double>(bytes.constData() + offset);
}

TEST(ParameterLayout, PartSizes)
{
    EXPECT_EQ(written(bareRecord()).size(), BareSize);

    ParameterRecord record = bareRecord();
    record.OutlinePointCount = 3;
    record.OutlineEntries.resize(8);
    record.OutlineEntries[7].Y2 = -2.5;
    record.PictureMasks[0] = "abc";
    record.ControlTexts[0] = QStringLiteral("Снизу");
    const QByteArray bytes = written(record);
    EXPECT_EQ(bytes.size(), BareSize + 3 * 32 + 3 + 5);
    EXPECT_EQ(int32At(bytes, 0), 3);
    EXPECT_EQ(realAt(bytes, 4 + 8 * 32 - 8), -2.5); // Y2 of entry N + 4, the last of part 1
    EXPECT_EQ(int32At(bytes, 4 + 8 * 32), 3);       // the first blob's length
    EXPECT_EQ(bytes.mid(4 + 8 * 32 + 4, 3), "abc");
    // "Снизу" in Windows-1251 after its length byte, following 58 blob lengths.
    EXPECT_EQ(bytes.mid(4 + 8 * 32 + 4 + 3 + 57 * 4, 6), QByteArray("\x05\xd1\xed\xe8\xe7\xf3"));
}

// A length byte and the Windows-1251 bytes; a text too long for its length
// byte keeps the length modulo 256 and that many characters.
TEST(ParameterLayout, ShortTexts)
{
    constexpr qsizetype FirstTextAt = 164 + 20 + 200 + 12;
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(), QByteArray(1, '\0')},
        {QStringLiteral("0,2"), QByteArray("\x03"
                                           "0,2")},
        {QStringLiteral("Снизу"), QByteArray("\x05\xd1\xed\xe8\xe7\xf3")},
        {QStringLiteral("a\u263Ab"), QByteArray("\x03"
                                                "a?b")},
        {QString(300, u'x'), QByteArray(1, char(44)) + QByteArray(44, 'x')},
        {QString(300, u'ж'), QByteArray(1, char(44)) + QByteArray(44, '\xe6')},
    };
    for (const auto& c : cases) {
        ParameterRecord record = bareRecord();
        record.ControlTexts[0] = c.text;
        const QByteArray bytes = written(record);
        EXPECT_EQ(bytes.size(), BareSize + c.bytes.size() - 1) << c.text.left(10).toStdString();
        EXPECT_EQ(bytes.mid(FirstTextAt, c.bytes.size()), c.bytes) << c.text.left(10).toStdString();
    }
}

TEST(ParameterLayout, LineRecordOffsets)
{
    ParameterRecord record = bareRecord();
    TextLineSettings& line = record.Lines[0];
    line.SeparatorKind = 7;
    line.Underline = {1.25, 33, true, true};
    line.CharWidthPct = 101;
    line.CharHeightPct = 102;
    line.Placement = 2;
    line.TopIndentMm = 0.75;
    line.BottomIndentMm = -0.5;
    line.UnderlineFromPictures = true;
    line.Inverted = true;
    line.ShiftPct = -9;
    line.UnderlineColour = 0x00123456;
    record.Lines[1].SeparatorKind = 9;
    const QByteArray bytes = written(record);
    const QByteArray first = bytes.mid(LinesAt, 72);

    EXPECT_EQ(quint8(first[0]), 7);
    EXPECT_EQ(realAt(first, 8), 1.25);
    EXPECT_EQ(int32At(first, 16), 33);
    EXPECT_EQ(first.mid(20, 2), QByteArray("\1\1"));
    EXPECT_EQ(int32At(first, 24), 101);
    EXPECT_EQ(int32At(first, 28), 102);
    EXPECT_EQ(int32At(first, 32), 2);
    EXPECT_EQ(realAt(first, 40), 0.75);
    EXPECT_EQ(realAt(first, 48), -0.5);
    EXPECT_EQ(first.mid(56, 2), QByteArray("\1\1"));
    EXPECT_EQ(int32At(first, 60), -9);
    EXPECT_EQ(int32At(first, 64), 0x00123456);
    for (auto [from, to] : {std::pair{1, 8}, {22, 24}, {36, 40}, {58, 60}, {68, 72}}) {
        for (int i = from; i < to; ++i)
            EXPECT_EQ(first[i], '\0') << "padding byte " << i;
    }
    EXPECT_EQ(quint8(bytes[LinesAt + 72]), 9); // the second record follows
}

TEST(ParameterLayout, UpDownBlockHoldsUpDown9Twice)
{
    ParameterRecord record = bareRecord();
    for (int slot = 0; slot < 41; ++slot) // UpDown2 .. UpDown41 with UpDown9 twice
        record.UpDowns[size_t(slot)] = qint16(slot - 20);
    const QByteArray bytes = written(record);
    EXPECT_EQ(int32At(bytes, UpDownsAt), -20);                                     // UpDown2
    EXPECT_EQ(int32At(bytes, UpDownsAt + 40 * 4), 20);                             // UpDown41, the last
    EXPECT_EQ(bytes.mid(UpDownsAt + 7 * 4, 4), QByteArray("\xf3\xff\xff\xff", 4)); // -13 sign-extended

    // A reader keeps the low 16 bits of each slot, and a byte value's low byte.
    QByteArray changed = bytes;
    qToLittleEndian<qint32>(0x0001FFFE, changed.data() + UpDownsAt);
    qToLittleEndian<qint32>(0x00000203, changed.data() + LinesAt + 3600); // LayoutLine
    changed[LinesAt + 3600 + 16 + 56] = 2;                                // RenderCreate: only 1 is true
    ParameterRecord back;
    ParameterReader stream(changed);
    parameters(stream, back);
    ASSERT_FALSE(stream.failed()) << stream.error().toStdString();
    EXPECT_EQ(back.UpDowns[0], -2);
    EXPECT_EQ(back.LayoutLine, 3);
    EXPECT_FALSE(back.RenderCreate);
}

} // namespace
} // namespace tesmo
