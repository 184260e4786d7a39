#include "rtf_writer.h"

#include "char_attributes.h"
#include "code_pages.h"
#include "document/numbers.h"
#include "font_substitution.h"

#include <QTextBlock>

#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace tesmo {

namespace {

constexpr int FileCodePage = 1251;

struct Font {
    QString face;
    int charset = DefaultCharset;

    bool operator==(const Font&) const = default;
    // A symbol face holds font codes, whatever character set it was given.
    bool holdsCodes() const { return charset == SymbolCharset || isSymbolFace(face); }
};

// What the file says of a run of characters; the numbers index the tables.
struct RunFormat {
    int font = 0;
    int halfPoints = 24;
    int colour = 0; // 0: automatic, which the designer draws in the ink colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

class Writer {
public:
    explicit Writer(const QTextDocument& text)
        : text_(text)
        , defaultFont_(text.defaultFont())
    {
    }

    QByteArray write()
    {
        // The tables come first in the file, so the runs are formatted before
        // anything is written.
        struct Run {
            QString text;
            RunFormat format;
        };
        std::vector<std::vector<Run>> lines;
        for (QTextBlock block = text_.begin(); block.isValid(); block = block.next()) {
            std::vector<Run>& runs = lines.emplace_back();
            for (auto it = block.begin(); !it.atEnd(); ++it)
                runs.push_back({it.fragment().text(), formatOf(it.fragment().charFormat())});
            // An empty line keeps the attributes of what is typed into it.
            if (runs.empty())
                runs.push_back({QString(), formatOf(block.charFormat())});
        }

        // The tables, the line ends and a few words a character.
        out_.reserve(256 + size_t(text_.characterCount()) * 4);
        out_ += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl";
        for (size_t i = 0; i < fonts_.size(); ++i) {
            writeWord("{\\f", int(i));
            writeWord("\\fnil\\fcharset", fonts_[i].charset);
            out_ += ' ';
            writeFaceName(fonts_[i]);
            out_ += ";}";
        }
        out_ += "}\r\n";
        if (!colours_.empty()) {
            out_ += "{\\colortbl ;";
            for (Colour c : colours_) {
                writeWord("\\red", int(c & 0xFF));
                writeWord("\\green", int((c >> 8) & 0xFF));
                writeWord("\\blue", int((c >> 16) & 0xFF));
                out_ += ';';
            }
            out_ += "}\r\n";
        }
        out_ += "\\viewkind4\\uc1\\pard";
        for (const std::vector<Run>& runs : lines) {
            for (const Run& run : runs) {
                switchTo(run.format);
                writeText(run.text, fonts_[size_t(run.format.font)]);
            }
            out_ += "\\par\r\n";
        }
        out_ += "}\r\n";
        return QByteArray(out_.data(), qsizetype(out_.size()));
    }

private:
    RunFormat formatOf(const QTextCharFormat& format)
    {
        const CharAttributes a = readAttributes(format, defaultFont_);
        RunFormat run;
        run.font = indexOf(fonts_, Font{a.face, a.charset});
        run.halfPoints = int(roundHalfEven(readPointSize(format, defaultFont_) * 2));
        run.colour = a.colour == 0 ? 0 : indexOf(colours_, a.colour) + 1;
        run.bold = a.bold;
        run.italic = a.italic;
        run.underline = a.underline;
        run.strikeout = a.strikeout;
        return run;
    }

    template <typename T> static int indexOf(std::vector<T>& table, const T& entry)
    {
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i] == entry)
                return int(i);
        }
        table.push_back(entry);
        return int(table.size() - 1);
    }

    void switchTo(const RunFormat& next)
    {
        const size_t before = out_.size();
        if (next.font != current_.font)
            writeWord("\\f", next.font);
        if (next.halfPoints != current_.halfPoints)
            writeWord("\\fs", next.halfPoints);
        if (next.colour != current_.colour)
            writeWord("\\cf", next.colour);
        if (next.bold != current_.bold)
            out_ += next.bold ? "\\b" : "\\b0";
        if (next.italic != current_.italic)
            out_ += next.italic ? "\\i" : "\\i0";
        if (next.underline != current_.underline)
            out_ += next.underline ? "\\ul" : "\\ulnone";
        if (next.strikeout != current_.strikeout)
            out_ += next.strikeout ? "\\strike" : "\\strike0";
        if (out_.size() != before)
            out_ += ' ';
        current_ = next;
    }

    void writeText(const QString& text, const Font& font)
    {
        for (char32_t ch : text.toUcs4())
            writeChar(ch, font);
    }

    // Face names are bytes of their character set's code page, as the
    // Windows control writes them.
    void writeFaceName(const Font& font)
    {
        CodePage& page = codePage(font.charset == SymbolCharset ? DefaultCharset : font.charset);
        for (char32_t ch : font.face.toUcs4()) {
            if (ch >= 0x20 && ch < 0x7F) { // the same in every code page
                writeByte(quint8(ch));
                continue;
            }
            for (char b : page.encode(ch).value_or("?"))
                writeByte(quint8(b));
        }
    }

    void writeChar(char32_t ch, const Font& font)
    {
        if (ch == U'\t') {
            out_ += "\\tab ";
        } else if (ch == QChar::LineSeparator) {
            out_ += "\\line ";
        } else if (font.holdsCodes()) {
            if (ch >= SymbolCodeBase && ch <= SymbolCodeBase + 0xFF)
                writeByte(quint8(ch - SymbolCodeBase));
            else
                writeUnicode(ch);
        } else if (ch >= 0x20 && ch < 0x7F) {
            writeByte(quint8(ch));
        } else if (const std::optional<QByteArray> bytes = codePage(font.charset).encode(ch)) {
            for (char b : *bytes)
                writeHexByte(quint8(b));
        } else {
            writeUnicode(ch);
        }
    }

    void writeByte(quint8 b)
    {
        if (b == '\\' || b == '{' || b == '}') {
            out_ += '\\';
            out_ += char(b);
        } else if (b >= 0x20 && b < 0x7F) {
            out_ += char(b);
        } else {
            writeHexByte(b);
        }
    }

    void writeHexByte(quint8 b)
    {
        static const char Hex[] = "0123456789abcdef";
        out_ += "\\'";
        out_ += Hex[b >> 4];
        out_ += Hex[b & 0xF];
    }

    // "\uN" takes a signed 16-bit number per UTF-16 unit; "?" is what a
    // reader that does not know it shows instead. (QString::fromUcs4 would
    // drop a U+FEFF as a byte-order mark.)
    void writeUnicode(char32_t ch)
    {
        const auto units = QChar::fromUcs4(ch);
        for (QChar unit : QStringView(units)) {
            writeWord("\\u", qint16(unit.unicode()));
            out_ += '?';
        }
    }

    // A control word and its number.
    void writeWord(const char* word, int number)
    {
        out_ += word;
        char digits[12];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr - digits);
    }

    CodePage& codePage(int charset)
    {
        const int number = codePageOfCharset(charset, FileCodePage);
        return codePages_.try_emplace(number, number).first->second;
    }

    const QTextDocument& text_;
    const QFont defaultFont_; // asked once: the document hands out a copy
    std::vector<Font> fonts_;
    std::vector<Colour> colours_;
    std::map<int, CodePage> codePages_;
    // The first run names its font and size whatever they are, as the
    // Windows control does; the rest start from the reader's plain state.
    RunFormat current_{.font = -1, .halfPoints = 0};
    std::string out_; // appended to many times a character, then handed out once
};

} // namespace

QByteArray writeRtf(const QTextDocument& text)
{
    return Writer(text).write();
}

} // namespace tesmo
