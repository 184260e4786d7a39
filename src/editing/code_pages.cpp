#include "code_pages.h"

#include <QStringEncoder>

#include <algorithm>

namespace tesmo {

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

constexpr CharsetCodePage CharsetCodePages[] = {
    {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950}, {161, 1253}, {162, 1254},
    {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250}, {255, 437},
};

QByteArray converterName(int number)
{
    const QByteArray name = "windows-" + QByteArray::number(number);
    if (QStringDecoder(name.constData()).isValid())
        return name;
    return "windows-1252";
}

// Printable ASCII is the same in every Windows code page (not so the
// control characters, which some IBM-born converters swap).
bool isPrintableAscii(char32_t ch)
{
    return ch >= 0x20 && ch < 0x7F;
}

} // namespace

int codePageOfCharset(int charset, int defaultCodePage)
{
    for (const CharsetCodePage& c : CharsetCodePages) {
        if (c.charset == charset)
            return c.codePage;
    }
    return defaultCodePage;
}

const QByteArray& CodePage::name()
{
    if (name_.isEmpty())
        name_ = converterName(number_);
    return name_;
}

QStringDecoder& CodePage::decoder()
{
    if (!decoder_)
        decoder_.emplace(name().constData(), QStringDecoder::Flag::Stateless);
    return *decoder_;
}

QString CodePage::decode(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return isPrintableAscii(uchar(b)); }))
        return QString::fromLatin1(bytes);
    return decoder()(bytes);
}

std::optional<QByteArray> CodePage::encode(char32_t ch)
{
    if (isPrintableAscii(ch))
        return QByteArray(1, char(ch));
    const auto known = encoded_.constFind(ch);
    if (known != encoded_.constEnd())
        return *known;
    // Qt's converters put a substitute for what they cannot map, and some
    // map a character to a look-alike: only bytes that read back as the
    // same character count.
    const QString text = QStringView(QChar::fromUcs4(ch)).toString(); // U+FEFF too, unlike fromUcs4
    QStringEncoder encoder(name().constData(), QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder(text);
    std::optional<QByteArray> result;
    if (!encoder.hasError() && !bytes.isEmpty() && decode(bytes) == text)
        result = bytes;
    encoded_.insert(ch, result);
    return result;
}

} // namespace tesmo
