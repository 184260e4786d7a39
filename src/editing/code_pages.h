#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace tesmo {

// The Windows font character sets that hold font codes rather than
// characters of a code page.
constexpr int SymbolCharset = 2;
constexpr int DefaultCharset = 1;

// The Windows code page of a font character set (204 → 1251, 0 → 1252, ...);
// the default and unknown character sets take `defaultCodePage`.
int codePageOfCharset(int charset, int defaultCodePage);

// One Windows code page, through Qt's converters, which are opened only for
// text beyond printable ASCII. A code page
// that Qt does not know is read and written as Windows-1252, the code page of
// plain RTF.
class CodePage {
public:
    explicit CodePage(int number)
        : number_(number)
    {
    }

    QString decode(QByteArrayView bytes);

    // The bytes of one character, or nothing for a character that the code
    // page cannot hold.
    std::optional<QByteArray> encode(char32_t ch);

private:
    const QByteArray& name();
    QStringDecoder& decoder();

    int number_;
    QByteArray name_;
    std::optional<QStringDecoder> decoder_;
    QHash<char32_t, std::optional<QByteArray>> encoded_;
};

} // namespace tesmo
