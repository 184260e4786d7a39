#include "editing/char_attributes.h"
#include "editing/rtf_reader.h"
#include "editing/rtf_writer.h"
#include "qstring_printer.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

// A run of text as the designer sees it, with its exact size.
struct Piece {
    QString text;
    CharAttributes attributes;
    // Holds the size before rounding, which can differ from attributes.sizePt; \fs21 gives 10.5
    // here but 10 there.
    double points = 0;

    // Defaulted equality compares text, attributes and points, so whole Lines values can be
    // compared with EXPECT_EQ.
    bool operator==(const Piece&) const = default;
};

// gtest finds PrintTo by name to show a Piece in failure messages. It prints the text, face,
// charset, points, colour in hex, and one letter for each style that is set.
void PrintTo(const Piece& p, std::ostream* os)
{
    const CharAttributes& a = p.attributes;
    *os << '"' << p.text.toStdString() << "\" " << a.face.toStdString() << " cs" << int(a.charset) << ' '
        << p.points << "pt #" << std::hex << a.colour << std::dec << (a.bold ? " b" : "")
        << (a.italic ? " i" : "") << (a.underline ? " u" : "") << (a.strikeout ? " s" : "");
}

using Lines = std::vector<std::vector<Piece>>;

// Makes one inner vector per QTextBlock and one Piece per fragment. A fragment is a run of text
// with a single char format, so neighbouring text with equal formats comes out as one Piece.
Lines piecesOf(const QTextDocument& text)
{
    Lines lines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        auto& line = lines.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Both readers are given the document's default font, which supplies whatever the
            // fragment's format leaves unset.
            line.push_back({it.fragment().text(), readAttributes(format, text.defaultFont()),
                            readPointSize(format, text.defaultFont())});
        }
    }
    return lines;
}

Lines piecesOf(const RichText& rich)
{
    QTextDocument text;
    setRichText(text, rich);
    return piecesOf(text);
}

// A failed parse records a test failure and returns no lines, so the comparisons that follow fail
// instead of dereferencing an empty optional.
Lines read(const QByteArray& rtf)
{
    const std::optional<RichText> rich = readRtf(rtf);
    EXPECT_TRUE(rich.has_value()) << rtf.toStdString();
    return rich ? piecesOf(*rich) : Lines{};
}

QStringList lineTexts(const Lines& lines)
{
    QStringList texts;
    for (const auto& line : lines) {
        QString text;
        for (const Piece& piece : line)
            text += piece.text;
        texts << text;
    }
    return texts;
}

// Sets only face, charset and size. Styles and colour keep CharAttributes' defaults, so each test
// sets the ones it needs.
CharAttributes attributes(const char* face, int charset, int size)
{
    CharAttributes a;
    a.face = QString::fromUtf8(face);
    a.charset = quint8(charset);
    a.sizePt = size;
    return a;
}

// Builds a text of lines of pieces, as the editors hold it.
void fill(QTextDocument& text, const Lines& lines)
{
    QTextCursor cursor(&text);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Inserts a block before every line except the first, so n lines make n blocks. An empty
        // line inserts no text and stays an empty block.
        if (i > 0)
            cursor.insertBlock();
        for (const Piece& piece : lines[i])
            cursor.insertText(piece.text, attributeFormat(piece.attributes));
    }
}

// Sets the exact size to the whole-point size, which is what is expected whenever the input has no
// half points.
Lines withPoints(Lines lines)
{
    for (auto& line : lines) {
        for (Piece& piece : line)
            piece.points = piece.attributes.sizePt;
    }
    return lines;
}

Lines roundTrip(const Lines& lines)
{
    QTextDocument text;
    fill(text, lines);
    return read(writeRtf(text));
}

TEST(RtfCodec, EveryAttributeRoundTrips)
{
    CharAttributes plain = attributes("Arial", 204, 15);
    CharAttributes bold = attributes("Times New Roman", 0, 8);
    bold.bold = true;
    // Colour keeps red in its lowest byte, so 0x0000FF is pure red; the writer emits it as
    // \red255\green0\blue0.
    bold.colour = 0x0000FF; // red
    CharAttributes italic = attributes("Courier New", 161, 72);
    italic.italic = true;
    italic.colour = 0x123456;
    CharAttributes underline = attributes("Arial", 1, 12);
    underline.underline = true;
    underline.colour = 0x0000FF; // the same colour again
    CharAttributes struck = attributes("Arial", 204, 300);
    struck.strikeout = true;
    struck.bold = true;
    struck.italic = true;
    struck.colour = 0xFFFFFF;
    const Lines lines = withPoints({
        {{QStringLiteral("Plain "), plain},
         {QStringLiteral("bold"), bold},
         {QStringLiteral(" italic"), italic}},
        {}, // an empty line between
        {{QStringLiteral("under"), underline}, {QStringLiteral("struck {\\}"), struck}},
        {{QStringLiteral("tab\there"), plain}},
    });
    // The round trip must return every piece unchanged. That includes the empty second line and
    // the tab in the last line.
    EXPECT_EQ(roundTrip(lines), lines);
}

TEST(RtfCodec, WritesWhatTheWindowsControlWrites)
{
    CharAttributes red = attributes("Arial", 204, 15);
    red.colour = 0x0000FF;
    red.bold = true;
    QTextDocument text;
    fill(text,
         withPoints({{{QStringLiteral("Аб"), red}}, {{QStringLiteral("c"), attributes("Symbol", 2, 10)}}}));
    const QByteArray rtf = writeRtf(text);
    // The header declares code page 1251 and font 0 as the default.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"));
    // The colour table starts with an empty entry for the automatic colour, so the first real
    // colour is \cf1.
    EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;}"));
    // 15 points are 30 half points; А and б are bytes C0 and E1 of code page 1251.
    EXPECT_TRUE(rtf.contains("\\fs30\\cf1\\b \\'c0\\'e1\\par"));
    EXPECT_TRUE(
        rtf.contains("\\f1\\fs20\\cf0\\b0 \\u99?\\par\r\n}")); // a plain c is no code of the symbol face
    // Counts the \par followed by CRLF at the end of each of the two lines; the last one sits just
    // before the closing brace.
    EXPECT_EQ(rtf.count("\\par\r\n"), 2);                      // one at the end of every line
}

TEST(RtfCodec, CyrillicIsWrittenInTheFontsCodePage)
{
    const QString seal = QStringLiteral("Печать «ООО Тесмо» № 1 ёЁ");
    QTextDocument text;
    fill(text, withPoints({{{seal, attributes("Arial", 204, 15)}},
                           {{QStringLiteral("Яé"), attributes("Arial", 0, 15)}},
                           {{QStringLiteral("x"), attributes("Курсив 2", 204, 15)}}}));
    // Non-ASCII characters in a charset-204 face name are written as \' bytes, just like the text.
    const QByteArray rtf = writeRtf(text);
    // Face names too, as the Windows control writes them.
    EXPECT_TRUE(rtf.contains("{\\f2\\fnil\\fcharset204 \\'ca\\'f3\\'f0\\'f1\\'e8\\'e2 2;}"))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\'cf\\'e5\\'f7\\'e0\\'f2\\'fc \\'ab\\'ce")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\'b9 1 \\'b8\\'a8"));
    // A Western font holds é (E9 in code page 1252) but not Я (U+042F).
    EXPECT_TRUE(rtf.contains("\\u1071?\\'e9"));
    EXPECT_EQ(lineTexts(read(rtf)), QStringList({seal, QStringLiteral("Яé"), QStringLiteral("x")}));
    // The reader must turn the face name's bytes back into the same Cyrillic name.
    EXPECT_EQ(read(rtf)[2][0].attributes.face, QStringLiteral("Курсив 2"));
}

TEST(RtfCodec, SymbolFacesKeepTheirCodes)
{
    // The symbol faces keep their characters in the U+F0xx range.
    const QString codes = QString::fromUcs4(U"\uF0AB\uF061\uF07B\uF020", 4); // Wingdings star, a, {, blank
    const Lines lines = withPoints({
        {{codes, attributes("Wingdings", 2, 20)}},
        {{QStringLiteral("a"), attributes("Symbol", 2, 20)},
         {QString(QChar(0xF061)), attributes("Symbol", 1, 20)}},
    });
    QTextDocument text;
    fill(text, lines);
    const QByteArray rtf = writeRtf(text);
    // In the Wingdings run the writer keeps only the low byte of each U+F0xx code: F0AB gives
    // \'ab, F061 gives a, F07B gives an escaped brace and F020 gives a blank.
    EXPECT_TRUE(rtf.contains("\\'aba\\{ \\par")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\u97?"));
    // Reading back gives the same codes in the same faces, including U+F061 in the charset-1
    // Symbol run.
    EXPECT_EQ(read(rtf), lines);
}

TEST(RtfCodec, CharactersOutsideTheCodePageBecomeUnicodeEscapes)
{
    // U+1F7C2 is the pair D83D DFC2, written as signed 16-bit numbers.
    const QString signs = QString::fromUcs4(U"\u2605x\U0001F7C2", 3);
    QTextDocument text;
    fill(text, withPoints({{{signs, attributes("Arial", 204, 15)}}}));
    const QByteArray rtf = writeRtf(text);
    EXPECT_TRUE(rtf.contains("\\u9733?x\\u-10179?\\u-8254?")) << rtf.toStdString();
    EXPECT_EQ(lineTexts(read(rtf)), QStringList({signs}));
}

TEST(RtfCodec, AByteOrderMarkIsACharacterLikeAnyOther)
{
    // U+FEFF is -257 as a signed 16-bit number; D83D is half a pair, which
    // the reader takes as U+FFFD.
    struct Case {
        const char* rtf;
        const char16_t* text;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi a\\u-257?b\\par}", u"a\uFEFFb"},
        {"{\\rtf1\\ansi \\u-257?b\\par}", u"\uFEFFb"},
        {"{\\rtf1\\ansi \\u-257?\\u-10179?b\\par}", u"\uFEFF\uFFFDb"},
    };
    for (const Case& c : cases) {
        const QStringList expected{QStringView(c.text).toString()}; // fromUtf16 would drop U+FEFF
        const Lines first = read(QByteArray(c.rtf));
        EXPECT_EQ(lineTexts(first), expected) << c.rtf;
        QTextDocument text;
        fill(text, first);
        // A second pass through the writer and the reader must give the same text, so a leading
        // U+FEFF is written out and not dropped.
        EXPECT_EQ(lineTexts(read(writeRtf(text))), expected) << c.rtf;
    }
}

TEST(RtfCodec, DoubleByteCodePagesRoundTrip)
{
    // Shift-JIS writes あ as two bytes; its converter numbers the control
    // characters apart from ASCII, which must not change them.
    const QString text = QStringLiteral("aあ\u001A\u001Cb");
    QTextDocument document;
    fill(document, withPoints({{{text, attributes("MS Mincho", 128, 12)}}}));
    const QByteArray rtf = writeRtf(document);
    // The expected bytes hold a as a plain byte, then the two escaped bytes for あ.
    EXPECT_TRUE(rtf.contains("a\\'82\\'a0")) << rtf.toStdString();
    // The control characters must come back as the same code points.
    EXPECT_EQ(lineTexts(read(rtf)), QStringList({text}));
}

TEST(RtfCodec, EmptyTextKeepsTheAttributesOfWhatIsTypedNext)
{
    QTextDocument text;
    // An empty document holds its attributes only in the block's char format, with no text to
    // carry them. The writer and reader must still keep them.
    QTextCursor(&text).setBlockCharFormat(attributeFormat(attributes("Arial", 204, 15)));
    const std::optional<RichText> rich = readRtf(writeRtf(text));
    ASSERT_TRUE(rich.has_value());
    QTextDocument back;
    setRichText(back, *rich);
    EXPECT_EQ(back.blockCount(), 1);
    EXPECT_TRUE(back.isEmpty());
    // The single empty block of the reloaded document must carry Arial, charset 204, 15 points.
    EXPECT_EQ(readAttributes(back.begin().charFormat(), QFont()), attributes("Arial", 204, 15));
}

TEST(RtfCodec, LoadingReplacesAnEditedTextWhollyAndIsNoStepToUndo)
{
    // Two lines: "ab" in font 0 at \fs24, which is 12 points, then an empty line after \f1, \b and
    // \fs40, which is 20 points.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Arial;}{\\f1\\fcharset0 Courier New;}}"
                           "\\f0\\fs24 ab\\par\\f1\\b\\fs40\\par}";
    const std::optional<RichText> rich = readRtf(rtf);
    ASSERT_TRUE(rich.has_value());

    QTextDocument edited;
    QTextCursor typing(&edited);
    typing.setBlockCharFormat(attributeFormat(attributes("Tahoma", 0, 30)));
    typing.insertText(QStringLiteral("xyz"), attributeFormat(attributes("Tahoma", 0, 30)));
    // Four blocks with other formats and text, so the load has to replace every block and format,
    // not merge into them.
    for (int i = 0; i < 3; ++i)
        typing.insertBlock(QTextBlockFormat(), attributeFormat(attributes("Symbol", 2, 8)));
    typing.insertText(QStringLiteral("w"));
    ASSERT_TRUE(edited.isUndoAvailable());

    // After setRichText nothing can be undone: the load is not an undo step, and the edits made
    // before it are gone from the undo stack as well.
    setRichText(edited, *rich);
    EXPECT_EQ(lineTexts(piecesOf(edited)), QStringList({QStringLiteral("ab"), QString()}));
    EXPECT_EQ(piecesOf(edited)[0],
              std::vector<Piece>({{QStringLiteral("ab"), attributes("Arial", 204, 12), 12}}));
    // What is typed into each line next: the attributes at its end.
    CharAttributes boldCourier = attributes("Courier New", 0, 20);
    boldCourier.bold = true;
    EXPECT_EQ(readAttributes(edited.begin().charFormat(), QFont()), attributes("Arial", 204, 12));
    // The last block has no text, yet its char format holds the bold Courier set by \f1\b\fs40
    // before the final \par.
    EXPECT_EQ(readAttributes(edited.lastBlock().charFormat(), QFont()), boldCourier);
    EXPECT_FALSE(edited.isUndoAvailable());

    // Editing goes on with its own undo steps.
    QTextCursor(&edited).insertText(QStringLiteral("c"));
    EXPECT_TRUE(edited.isUndoAvailable());

    // An emptied text that loads an empty one keeps no undo step either.
    edited.setPlainText(QString());
    QTextCursor(&edited).insertText(QStringLiteral("d"));
    QTextCursor emptying(&edited);
    emptying.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    emptying.removeSelectedText();
    // The text is empty but still has undo steps from typing and deleting. The load must clear
    // those as well.
    ASSERT_TRUE(edited.isEmpty() && edited.isUndoAvailable());
    const std::optional<RichText> empty
        = readRtf("{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0\\fs30\\par}");
    ASSERT_TRUE(empty.has_value());
    setRichText(edited, *empty);
    EXPECT_TRUE(edited.isEmpty());
    // \fs30 gives 15 points on the empty block.
    EXPECT_EQ(readAttributes(edited.begin().charFormat(), QFont()), attributes("Arial", 204, 15));
    EXPECT_FALSE(edited.isUndoAvailable());
}
// Reading files written by others.
const QByteArray Header = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
                          "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset1 Tahoma;}}"
                          "{\\colortbl ;\\red0\\green128\\blue0;}";

// Header declares fonts of charset 204, 0 and 1 and one green colour. Each body closes the group
// that Header opens.
TEST(RtfCodec, ReadsTheTextOfTolerantlySkippedFiles)
{
    struct Case {
        const char* body;
        QStringList lines;
    };
    const Case cases[] = {
        {"\\f0 \\'cf\\'e5\\f1 \\'cf\\f2 \\'cf}",
         {QStringLiteral("ПеÏП")}}, // by the font's charset, default by \ansicpg
        {"a\\uc2\\u1071\\'3f\\'3fb{\\uc0\\u1071}c\\u1071??d}", {QStringLiteral("aЯbЯcЯd")}},
        {"\\uc3\\u1071{x}y}", {QStringLiteral("Яxy")}}, // a group ends the skipping
        {"\\u-3913?\\u8470\\'3f}", {QString::fromUcs4(U"\uF0B7\u2116", 2)}},
        {"a{\\*\\generator Riched20;}{\\info{\\title T}}\\unknownword12 b{\\*\\unknown c}d}",
         {QStringLiteral("abd")}},
        {"ab\r\ncd\\par\r\n}", {QStringLiteral("abcd")}}, // stray line ends; a final \\par adds no line
        {"a\\par\\par b\\line c\\tab d}", {QStringLiteral("a"), QString(), QStringLiteral("b\u2028c\td")}},
        {"\\pard\\plain a\\bin4 }{\\}b}", {QStringLiteral("ab")}}, // binary data may hold brackets
        {"a\\par", {QStringLiteral("a")}},                         // cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(read(Header + c.body)), c.lines) << c.body;
}

TEST(RtfCodec, NestedGroupsScopeTheAttributes)
{
    // \plain resets to font 0 at 12 points with no styles, while still inside the group.
    const Lines lines = read(
        Header + "\\f0\\fs30 a{\\b b{\\i\\cf1\\f1 c}d}e\\plain f{\\ul g\\ulnone h\\strike i\\strike0 }}");
    CharAttributes a = attributes("Arial", 204, 15);
    CharAttributes b = a;
    b.bold = true;
    CharAttributes c = attributes("Times New Roman", 0, 15);
    c.bold = c.italic = true;
    // Colour 1 in Header is \red0\green128\blue0, which is 0x008000 with red in the lowest byte.
    c.colour = 0x008000;
    CharAttributes f = attributes("Arial", 204, 12);
    CharAttributes g = f;
    g.underline = true;
    CharAttributes i = f;
    i.strikeout = true;
    EXPECT_EQ(
        lines,
        withPoints(
            {{{"a", a}, {"b", b}, {"c", c}, {"d", b}, {"e", a}, {"f", f}, {"g", g}, {"h", f}, {"i", i}}}));
}

TEST(RtfCodec, ReadsAWordProcessorsFile)
{
    QFile file(QStringLiteral(TESMO_TEST_DATA "/word_processor.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Lines lines = read(file.readAll());
    // TESMO_TEST_DATA names the folder that holds the test's data files.
    EXPECT_EQ(lineTexts(lines),
              QStringList({QStringLiteral("ООО «Ромашка»"), QStringLiteral("ИНН 7701234567"), QString(),
                           QStringLiteral("Для документов ★")}));
    ASSERT_EQ(lines.size(), 4u);
    CharAttributes title = attributes("Times New Roman", 204, 14);
    title.bold = true;
    title.colour = 0x0000C0;
    CharAttributes number = attributes("Arial", 204, 10);
    number.underline = true;
    CharAttributes documents = attributes("Arial", 204, 10); // 10.5 points, rounded half to even
    documents.italic = true;
    CharAttributes star = attributes("Arial", 204, 11);
    star.strikeout = true;
    Lines expected = withPoints(
        {{{QStringLiteral("ООО «Ромашка»"), title}},
         {{QStringLiteral("ИНН "), attributes("Arial", 204, 10)}, {QStringLiteral("7701234567"), number}},
         {},
         {{QStringLiteral("Для документов "), documents}, {QStringLiteral("★"), star}}});
    expected[3][0].points = 10.5; // \fs21
    EXPECT_EQ(lines, expected);
}

TEST(RtfCodec, RefusesWhatIsNotRtf)
{
    // Refused: empty input, plain text, bytes that do not start with {\rtf, and 5000 nested
    // groups. Spaces before the opening brace are still accepted.
    EXPECT_FALSE(readRtf(QByteArray()).has_value());
    EXPECT_FALSE(readRtf("plain text").has_value());
    EXPECT_FALSE(readRtf(QByteArray("BM\x00\x01", 4)).has_value());
    EXPECT_FALSE(readRtf("{\\rtf1" + QByteArray(5000, '{')).has_value());
    EXPECT_TRUE(readRtf("  {\\rtf1 a}").has_value());
}

// A text larger than any seal holds is refused before it is laid out, and
// says which bound it passed; a text at the bounds is read whole.
TEST(RtfCodec, RefusesATextLargerThanASealHolds)
{
    // Builds "{\rtf1 ", then count copies of piece, then the closing brace.
    const auto repeated = [](const char* piece, qsizetype count) {
        QByteArray rtf("{\\rtf1 ");
        for (qsizetype i = 0; i < count; ++i)
            rtf += piece;
        return rtf + '}';
    };
    // 1000 lines each ending in \par are read whole, because a final \par adds no line. Each copy
    // of "\b a\b0 a" adds a bold run and a plain run, so 50000 copies make exactly 100000 runs.
    const struct {
        const char* name;
        QByteArray rtf;
        const char* tooLarge; // empty: read whole
    } cases[] = {
        {"3,000,000 paragraphs", repeated("\\par ", 3000000), "больше 1000 строк"},
        {"1001 lines", repeated("a\\par ", 1001), "больше 1000 строк"},
        {"1000 lines, the last one ended", repeated("a\\par ", 1000), ""},
        {"100,001 runs", repeated("\\b a\\b0 a", 50001), "больше 100000 кусков с разным оформлением"},
        {"100,000 runs", repeated("\\b a\\b0 a", 50000), ""},
        {"100,001 characters", repeated("a", 100001), "больше 100000 символов"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString tooLarge;
        const std::optional<RichText> text = readRtf(c.rtf, &tooLarge);
        EXPECT_EQ(tooLarge, QString::fromUtf8(c.tooLarge));
        // Only an empty message (its first byte is the terminator) means the text is read and
        // returned.
        EXPECT_EQ(text.has_value(), *c.tooLarge == 0);
    }
    QString tooLarge;
    EXPECT_FALSE(readRtf("plain text", &tooLarge).has_value());
    EXPECT_TRUE(tooLarge.isEmpty()) << "not RTF is not too large";
}

} // namespace
} // namespace tesmo
