/*
 * Builds the Russian labels that findings use for parts of a seal, such as characters, text lines,
 * rings, the rim and the centre pictures, and joins two labels into one place.
 */
#include "item_names.h"

namespace tesmo {

namespace {

// A character as the finding shows it: itself, or its code where no font of
// the reader's would show it (a separator of the "Symbol" face sits in the
// private use area).
QString shownCharacter(char32_t ch)
{
    // An unprintable or private-use character is shown as its hexadecimal code, padded to four
    // digits and upper-cased: 0xE001 gives "U+E001".
    if (QChar::isPrint(ch) && QChar::category(ch) != QChar::Other_PrivateUse)
        return QString::fromUcs4(&ch, 1);
    return QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString characterName(const DrawnCharacter& character)
{
    QString text;
    switch (character.part) {
    case TextPart::Upper:
        text = QStringLiteral("Верхняя строка %1");
        break;
    case TextPart::Lower:
        text = QStringLiteral("Нижняя строка %1");
        break;
    case TextPart::Centre:
        text = QStringLiteral("Центральная строка %1");
        break;
    }
    // The line and index are printed as stored, with no offset added.
    return text.arg(character.line)
           + QStringLiteral(", символ %1 «%2»").arg(character.index).arg(shownCharacter(character.ch));
}

QString textLineName(bool centre, bool upper, bool lower, int line)
{
    // The centre flag wins over the other two; with neither upper nor lower set, the lower line's
    // name is used.
    if (centre)
        return QStringLiteral("Центральная строка %1").arg(line);
    if (upper && lower)
        return QStringLiteral("Верхняя и нижняя строка %1").arg(line);
    return (upper ? QStringLiteral("Верхняя строка %1") : QStringLiteral("Нижняя строка %1")).arg(line);
}

QString rimName()
{
    return QStringLiteral("Обод");
}

QString ringName(const DrawnRing& ring)
{
    switch (ring.role) {
    case RingRole::FrameLine1:
        return ring.fromPictures ? QStringLiteral("Рамка из рисунков")
                                 : QStringLiteral("Внешняя линия рамки");
    case RingRole::FrameLine2:
        return QStringLiteral("Внутренняя линия рамки");
    case RingRole::OutlineLine:
        return QStringLiteral("Линия обвода");
    case RingRole::Underline:
        return QStringLiteral("Подчёркивание строки %1").arg(ring.line);
    case RingRole::InvertedBand:
        return QStringLiteral("Фон строки %1").arg(ring.line);
    }
    // A role outside the switch gives an empty name, which pairName treats as no second part.
    return QString();
}

QString picturesName()
{
    return QStringLiteral("Рисунки в центре");
}

QString pairName(const QString& first, const QString& second)
{
    if (first == second || second.isEmpty())
        return first;
    // The second name's first letter is lowered so that it reads mid-phrase after «и».
    return first + QStringLiteral(" и ") + second.left(1).toLower() + second.mid(1);
}

} // namespace tesmo
