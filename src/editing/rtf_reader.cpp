/*
 * Parses RTF bytes into lines of formatted runs and loads such lines into a text document. A
 * Reader walks the bytes once, keeping a stack of groups that each carry a destination and the
 * character state; text bytes are buffered until a control word, symbol or bracket flushes them
 * through the current font's code page, so a multibyte run decodes as a whole. Font and colour
 * tables fill maps that become Qt formats only at the end, in result(). Limits on depth, lines,
 * runs and characters stop the walk early, and readRtf passes the reason out.
 */
#include "rtf_reader.h"

#include "char_attributes.h"
#include "code_pages.h"
#include "font_substitution.h"

#include <QTextCursor>

#include <algorithm>
#include <map>
#include <span>
#include <string_view>
#include <utility>

namespace tesmo {

namespace {

// Nesting beyond this depth refuses the whole text, which bounds the group stack.
constexpr int MaxGroupDepth = 1000;
constexpr int MaxHalfPoints = 3276; // 1638 points, the largest size a word processor accepts

// Where the bytes of the current group go: the text, the font table, a font's real name, the
// colour table, or nowhere.
enum class Destination { Text, FontTable, FontName, ColourTable, Skipped };

// Word lists, sorted for a binary search.
bool listed(std::span<const std::string_view> words, std::string_view name)
{
    // Both word lists are checked sorted at compile time, which the binary search needs.
    return std::binary_search(words.begin(), words.end(), name);
}

// Groups whose text is not the document's text, even without "\*".
constexpr std::string_view SkippedDestinations[] = {
    "annotation", "author",     "buptim",    "colorschememapping",
    "comment",    "creatim",    "datastore", "doccomm",
    "footer",     "footerf",    "footerl",   "footerr",
    "footnote",   "header",     "headerf",   "headerl",
    "headerr",    "info",       "keywords",  "listtext",
    "nonshppict", "object",     "operator",  "pict",
    "pntext",     "printim",    "revtim",    "rxe",
    "shp",        "stylesheet", "subject",   "tc",
    "themedata",  "title",      "txe",       "xe",
};
static_assert(std::ranges::is_sorted(SkippedDestinations));

constexpr std::string_view UnderlineWords[] = {
    "ul",    "uld",      "uldash",    "uldashd",    "uldashdd",  "uldb",       "ulhwave", "ulldash", "ulth",
    "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave",
};
static_assert(std::ranges::is_sorted(UnderlineWords));

// Control words that each stand for one character; \line gives a line separator, which stays
// within the paragraph.
const std::map<std::string_view, char16_t> CharacterWords = {
    {"tab", u'\t'},           {"line", u'\u2028'},    {"emdash", u'\u2014'},  {"endash", u'\u2013'},
    {"bullet", u'\u2022'},    {"lquote", u'\u2018'},  {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
};

// The character attributes in force, as the file numbers them.
struct CharState {
    int font = -1; // -1: the default font ("\deff")
    // 24 half points, that is 12 points, when no \fs is given.
    int halfPoints = 24;
    int colour = 0; // 0: automatic
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    bool operator==(const CharState&) const = default;
};

struct Group {
    Destination destination = Destination::Text;
    CharState chars;
    int unicodeSkip = 1; // "\ucN": bytes that stand in for each "\uN"
};

// One font-table entry; the name collects bytes up to its ';', and decoding waits until the
// character set and code page are known.
struct FontEntry {
    QByteArray name;
    QByteArray realName; // "{\*\fname ...}": the face behind a localised name
    bool named = false;  // the ';' after the name was read
    int charset = DefaultCharset;
    int codePage = 0; // "\cpgN"; 0: the character set's
};

struct Run {
    QString text;
    CharState chars;
};
// A line's runs, plus the attributes in force at its \par, which become the format of the
// paragraph end.
struct Line {
    std::vector<Run> runs;
    CharState end;
};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -1 marks a non-hex digit, so a broken \' escape is dropped.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "\uN" pair may be cut: half a pair is no character.
QString wholeCharacters(const QString& text)
{
    // Valid text returns unchanged; only a lone surrogate needs rebuilding.
    if (text.isValidUtf16())
        return text;
    // Half pairs become U+FFFD; a leading U+FEFF stays, which fromUcs4 would drop.
    QString whole;
    for (char32_t ch : text.toUcs4())
        whole += QStringView(QChar::fromUcs4(ch));
    return whole;
}

class Reader {
public:
    explicit Reader(QByteArrayView data)
        : data_(data)
    {
    }

    std::optional<RichText> read()
    {
        qsizetype start = 0;
        while (start < data_.size() && QChar::isSpace(uchar(data_[start])))
            ++start;
        // Whitespace may come before the "{\rtf" signature; anything else is not RTF and gives no
        // text.
        if (!data_.sliced(start).startsWith("{\\rtf"))
            return std::nullopt;
        pos_ = start;
        while (pos_ < data_.size()) {
            // Once a limit is passed the walk stops instead of reading to the end.
            if (!tooLarge_.isEmpty())
                return std::nullopt;
            const char c = data_[pos_++];
            if (c == '{') {
                // Pending bytes belong to the attributes of the group in force, so they are
                // flushed before the stack changes.
                flushText();
                skip_ = 0;
                if (groups_.size() >= MaxGroupDepth)
                    return std::nullopt;
                // The outermost group starts from defaults; each inner one inherits the current
                // state.
                groups_.push_back(groups_.empty() ? Group{} : groups_.back());
            } else if (c == '}') {
                flushText();
                skip_ = 0;
                // The bracket closing the outermost group ends reading; whatever follows is
                // ignored.
                if (groups_.size() <= 1)
                    break;
                groups_.pop_back();
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n') {
                textByte(quint8(c));
            }
        }
        flushText();
        RichText text = result();
        // endLine counts lines before adding one, so a last line with text can slip past it; this
        // check on the final list catches that, after any trailing empty line was dropped.
        if (qsizetype(text.size()) > MaxRichTextLines)
            refuseAsTooLarge(QStringLiteral("больше %1 строк").arg(MaxRichTextLines));
        if (!tooLarge_.isEmpty())
            return std::nullopt;
        return text;
    }

    // Why the text was refused as too large; empty when it was not.
    QString tooLarge() const { return tooLarge_; }

private:
    Group& group() { return groups_.back(); }

    // The first bound passed is the one said; reading stops at it.
    void refuseAsTooLarge(const QString& why)
    {
        if (tooLarge_.isEmpty())
            tooLarge_ = why;
    }
    CharState& chars() { return group().chars; }

    // A bracket that stands in for a "\uN" is skipped, as a byte.
    bool skipping()
    {
        if (skip_ <= 0)
            return false;
        --skip_;
        return true;
    }

    void readControl()
    {
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        // A non-letter after the backslash is a control symbol of exactly one character.
        if (!isLetter(c)) {
            ++pos_;
            readControlSymbol(c);
            return;
        }
        const qsizetype nameStart = pos_;
        while (pos_ < data_.size() && isLetter(data_[pos_]))
            ++pos_;
        const std::string_view name(data_.data() + nameStart, size_t(pos_ - nameStart));
        const bool negative = pos_ < data_.size() && data_[pos_] == '-';
        if (negative)
            ++pos_;
        bool hasParameter = false;
        qint64 parameter = 0;
        while (pos_ < data_.size() && isDigit(data_[pos_])) {
            hasParameter = true;
            // The value is capped at 2^32 while reading so long digit strings cannot overflow,
            // then clamped to int below; \fs99999999999 becomes INT_MAX and then MaxHalfPoints.
            parameter = std::min<qint64>(parameter * 10 + (data_[pos_] - '0'), 1LL << 32);
            ++pos_;
        }
        if (negative)
            parameter = -parameter;
        // One space after a control word is its delimiter, not text.
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        controlWord(name, hasParameter, int(std::clamp<qint64>(parameter, INT_MIN, INT_MAX)));
    }

    void readControlSymbol(char c)
    {
        if (c == '\'') {
            // \'hh needs two hex digits; with fewer the symbol produces nothing and the characters
            // after it read as text.
            const int high = pos_ < data_.size() ? hexValue(data_[pos_]) : -1;
            const int low = pos_ + 1 < data_.size() ? hexValue(data_[pos_ + 1]) : -1;
            if (high < 0 || low < 0)
                return;
            pos_ += 2;
            // Example: \'c0 gives byte 0xC0, decoded later with the other pending bytes in the
            // font's code page.
            textByte(quint8(high * 16 + low));
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            textByte(quint8(c));
            return;
        }
        // Other symbols act like control words: they end the pending text and each counts as one
        // fallback unit.
        flushText();
        if (skipping())
            return;
        // \* marks the next control word's group as skipped unless the reader handles that word; a
        // backslash before a raw line end acts as \par.
        if (c == '*')
            ignorableNext_ = true;
        else if (c == '~')
            appendChars(QString(QChar(0x00A0)));
        else if (c == '_')
            appendChars(QString(QChar(0x2011)));
        else if (c == '\r' || c == '\n')
            endLine();
    }

    void controlWord(std::string_view name, bool hasParameter, int parameter)
    {
        flushText();
        // \binN is handled before the skip count so its N raw bytes are stepped over, clamped to
        // what remains, and never parsed as brackets or controls.
        if (name == "bin") {
            // Binary data may hold any byte, brackets too.
            pos_ += std::clamp<qsizetype>(parameter, 0, data_.size() - pos_);
            return;
        }
        if (skipping())
            return;
        // The \* flag applies to this word only and is cleared whichever branch follows.
        const bool ignorable = std::exchange(ignorableNext_, false);
        const Destination destination = group().destination;
        if (destination == Destination::Skipped)
            return;
        // A flag word is on without a parameter or with any nonzero one: \b and \b1 set bold, \b0
        // clears it.
        const bool on = !hasParameter || parameter != 0;

        // Table and skipped destinations are set on the current group, so they end when its
        // bracket closes.
        if (name == "fonttbl") {
            group().destination = Destination::FontTable;
        } else if (name == "colortbl") {
            group().destination = Destination::ColourTable;
        } else if (name == "fname" && destination == Destination::FontTable) {
            group().destination = Destination::FontName;
        } else if (ignorable || listed(SkippedDestinations, name)) {
            group().destination = Destination::Skipped;
        } else if (name == "ansi") {
            codePage_ = 1252;
        } else if (name == "mac") {
            codePage_ = 10000;
        } else if (name == "pc") {
            codePage_ = 437;
        } else if (name == "pca") {
            codePage_ = 850;
        } else if (name == "ansicpg" && parameter > 0) {
            codePage_ = parameter;
        } else if (name == "deff") {
            defaultFont_ = parameter;
        } else if (name == "uc") {
            group().unicodeSkip = std::max(0, parameter);
        } else if (destination == Destination::FontTable) {
            fontTableWord(name, parameter);
        } else if (destination == Destination::ColourTable) {
            colourTableWord(name, parameter);
        } else if (destination == Destination::Text) {
            textWord(name, hasParameter, parameter, on);
        }
    }

    void fontTableWord(std::string_view name, int parameter)
    {
        // \fN starts a fresh entry, replacing any earlier one with the same number; later
        // \fcharset and \cpg apply to it.
        if (name == "f") {
            currentFont_ = parameter;
            fonts_[parameter] = FontEntry{};
        } else if (name == "fcharset" && fonts_.contains(currentFont_)) {
            fonts_[currentFont_].charset = parameter;
        } else if (name == "cpg" && fonts_.contains(currentFont_)) {
            fonts_[currentFont_].codePage = parameter;
        }
    }

    void colourTableWord(std::string_view name, int parameter)
    {
        // Each channel is clamped to 0..255 and merged into the colour being built as 0x00BBGGRR;
        // \red255\green128 gives 0x000080FF.
        const Colour channel = Colour(std::clamp(parameter, 0, 255));
        if (name == "red")
            colour_ = (colour_.value_or(0) & ~0x0000FFu) | channel;
        else if (name == "green")
            colour_ = (colour_.value_or(0) & ~0x00FF00u) | (channel << 8);
        else if (name == "blue")
            colour_ = (colour_.value_or(0) & ~0xFF0000u) | (channel << 16);
    }

    void textWord(std::string_view name, bool hasParameter, int parameter, bool on)
    {
        if (name == "par") {
            endLine();
        } else if (const auto found = CharacterWords.find(name); found != CharacterWords.end()) {
            appendChars(QString(QChar(found->second)));
        } else if (name == "u" && hasParameter) {
            // A negative number stands for a unit above 32767.
            appendChars(QString(QChar(char16_t(parameter))));
            skip_ = group().unicodeSkip;
        } else if (name == "plain") {
            // \plain returns to defaults, including the default font (-1) and 12 points.
            chars() = CharState{};
        } else if (name == "f") {
            chars().font = parameter;
        } else if (name == "fs" && parameter > 0) {
            chars().halfPoints = std::min(parameter, MaxHalfPoints);
        } else if (name == "cf") {
            chars().colour = parameter;
        } else if (name == "b") {
            chars().bold = on;
        } else if (name == "i") {
            chars().italic = on;
        } else if (name == "strike" || name == "striked") {
            chars().strikeout = on;
        } else if (listed(UnderlineWords, name)) {
            chars().underline = on;
        } else if (name == "ulnone") {
            chars().underline = false;
        }
    }

    void textByte(quint8 b)
    {
        if (skipping())
            return;
        // Text bytes wait in pendingBytes_ so that a multibyte code page decodes them together.
        switch (group().destination) {
        case Destination::Text:
            pendingBytes_ += char(b);
            break;
        case Destination::FontTable:
        case Destination::FontName:
            fontNameByte(b);
            break;
        case Destination::ColourTable:
            // Each ';' closes one colour-table entry; an entry with no channel words stays empty,
            // the automatic colour.
            if (b == ';') {
                colours_.push_back(colour_);
                colour_.reset();
            }
            break;
        case Destination::Skipped:
            break;
        }
    }

    void fontNameByte(quint8 b)
    {
        const auto entry = fonts_.find(currentFont_);
        // Only the first ';' ends a name; later bytes of the entry, and bytes before any \fN, are
        // dropped.
        if (entry == fonts_.end() || entry->second.named)
            return;
        // In a {\*\fname} group the bytes form the real name instead, and its ';' is not kept.
        if (group().destination == Destination::FontName) {
            if (b != ';')
                entry->second.realName += char(b);
        } else if (b == ';') {
            entry->second.named = true;
        } else {
            entry->second.name += char(b);
        }
    }

    const FontEntry* fontOf(const CharState& chars) const
    {
        // Font -1 means the \deff font; a number missing from the table gives no font, so the
        // format keeps the document's family.
        const auto found = fonts_.find(chars.font < 0 ? defaultFont_ : chars.font);
        return found == fonts_.end() ? nullptr : &found->second;
    }

    static bool holdsCodes(const FontEntry& font, const QString& face)
    {
        // Symbol-charset fonts and the known symbol faces hold font codes, not code-page
        // characters.
        return font.charset == SymbolCharset || isSymbolFace(face);
    }

    // Code pages are opened once per number and reused with their caches.
    CodePage& codePage(int number) { return codePages_.try_emplace(number, number).first->second; }

    int codePageOf(const FontEntry& font)
    {
        // An explicit \cpg wins over the character set; an unknown or default set falls back to
        // the document's code page from \ansicpg and its kin.
        return font.codePage > 0 ? font.codePage : codePageOfCharset(font.charset, codePage_);
    }

    QString faceOf(const FontEntry& font)
    {
        const QByteArray& name = font.realName.isEmpty() ? font.name : font.realName;
        // A symbol-charset font's name ignores its \cpg and is read in the document's code page.
        const int number = font.charset == SymbolCharset ? codePage_ : codePageOf(font);
        QString face = codePage(number).decode(name);
        face.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
        return face.trimmed();
    }

    void flushText()
    {
        if (pendingBytes_.isEmpty())
            return;
        const FontEntry* font = fontOf(chars());
        QString text;
        // For a font that holds codes each byte b becomes U+F000 + b, so byte 0x41 becomes U+F041;
        // other fonts decode the bytes in their code page.
        if (font && holdsCodes(*font, faceOf(*font))) {
            for (char b : std::as_const(pendingBytes_))
                text += QChar(char16_t(SymbolCodeBase + quint8(b)));
        } else {
            text = codePage(font ? codePageOf(*font) : codePage_).decode(pendingBytes_);
        }
        pendingBytes_.clear();
        appendChars(text);
    }

    void appendChars(QString text)
    {
        if (group().destination != Destination::Text)
            return;
        // Lines end at "\par" alone: characters that the text document would
        // take as the end of a line are not text.
        text.removeIf([](QChar ch) {
            return ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator || ch == u'\uFDD0'
                   || ch == u'\uFDD1';
        });
        if (text.isEmpty())
            return;
        std::vector<Run>& runs = lines_.back().runs;
        // A run opens at a line's first text and at each change of attributes, so the run limit
        // counts those changes.
        if (runs.empty() || !(runs.back().chars == chars())) {
            if (++runCount_ > MaxRichTextRuns)
                refuseAsTooLarge(QStringLiteral("больше %1 кусков с разным оформлением").arg(MaxRichTextRuns));
            runs.push_back({QString(), chars()});
        }
        runs.back().text += text;
        characterCount_ += text.size();
        if (characterCount_ > MaxRichTextCharacters)
            refuseAsTooLarge(QStringLiteral("больше %1 символов").arg(MaxRichTextCharacters));
    }

    void endLine()
    {
        // A \par inside a non-text group, such as a header, ends no line.
        if (group().destination != Destination::Text)
            return;
        lines_.back().end = chars();
        if (qsizetype(lines_.size()) > MaxRichTextLines)
            refuseAsTooLarge(QStringLiteral("больше %1 строк").arg(MaxRichTextLines));
        lines_.emplace_back();
    }

    QTextCharFormat formatOf(const CharState& chars)
    {
        CharAttributes a;
        const FontEntry* font = fontOf(chars);
        if (font) {
            a.face = faceOf(*font);
            a.charset = quint8(font->charset);
        }
        // Colour 0, an index past the table and an empty entry all give colour 0, the ink colour.
        if (chars.colour > 0 && size_t(chars.colour) < colours_.size())
            a.colour = colours_[size_t(chars.colour)].value_or(0);
        a.bold = chars.bold;
        a.italic = chars.italic;
        a.underline = chars.underline;
        a.strikeout = chars.strikeout;
        QTextCharFormat format = attributeFormat(a);
        // The size is set after attributeFormat so half points survive: \fs21 gives 10.5 points.
        format.setFontPointSize(chars.halfPoints / 2.0);
        // Without a known font the family is cleared, so the document's default family applies.
        if (!font)
            format.clearProperty(QTextFormat::FontFamilies);
        return format;
    }

    RichText result()
    {
        // The last line ends at the last "\par", as in the Windows control.
        if (lines_.size() > 1 && lines_.back().runs.empty())
            lines_.pop_back();
        else
            lines_.back().end = chars();
        RichText text;
        for (const Line& line : lines_) {
            RichLine& rich = text.emplace_back();
            for (const Run& run : line.runs)
                rich.runs.push_back({wholeCharacters(run.text), formatOf(run.chars)});
            rich.endFormat = formatOf(line.end);
        }
        return text;
    }

    QByteArrayView data_;
    qsizetype pos_ = 0;
    std::vector<Group> groups_;
    bool ignorableNext_ = false;
    int skip_ = 0;
    // 1252 until \ansicpg, \mac, \pc or \pca changes it.
    int codePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    // -1 until the first \f in the font table; name bytes before it belong to no font.
    int currentFont_ = -1;
    std::vector<std::optional<Colour>> colours_;
    std::optional<Colour> colour_;
    std::map<int, CodePage> codePages_;
    QByteArray pendingBytes_;
    // Starts with one open line, so text before any \par has a line to go to.
    std::vector<Line> lines_{1};
    qsizetype runCount_ = 0;
    qsizetype characterCount_ = 0;
    QString tooLarge_;
};

} // namespace

std::optional<RichText> readRtf(QByteArrayView rtf, QString* tooLarge)
{
    Reader reader(rtf);
    std::optional<RichText> text = reader.read();
    // With no text, an empty reason means the bytes were not RTF or nested too deeply; a nonempty
    // one names the limit passed.
    if (tooLarge != nullptr)
        *tooLarge = reader.tooLarge();
    return text;
}

void setRichText(QTextDocument& document, const RichText& text)
{
    // The old content is removed rather than the document cleared, which
    // would build its frames and formats anew; a loaded text is no step to undo.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    // The characters change in one edit; an empty text that stays empty
    // at most takes other attributes for what is typed next.
    const bool editing = !document.isEmpty() || text.size() > 1 || !text.front().runs.empty();
    if (editing) {
        cursor.beginEditBlock();
        // Selecting to characterCount() - 1 covers everything but the final paragraph mark, which
        // a document cannot lose.
        cursor.setPosition(document.characterCount() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0) {
            // The first line reuses the existing first block, taking only the line's end format;
            // each later line opens a block carrying its own.
            if (cursor.blockCharFormat() != text[i].endFormat)
                cursor.setBlockCharFormat(text[i].endFormat);
        } else {
            cursor.insertBlock(QTextBlockFormat(), text[i].endFormat);
        }
        for (const RichRun& run : text[i].runs)
            cursor.insertText(run.text, run.format);
    }
    if (editing)
        cursor.endEditBlock();
    // Undo returns to its former setting, so the load itself leaves no undo step.
    document.setUndoRedoEnabled(undo);
}

} // namespace tesmo
