#include "item_names.h"

namespace tesmo {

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
    return text.arg(character.line)
           + QStringLiteral(", символ %1 «%2»").arg(character.index).arg(QString::fromUcs4(&character.ch, 1));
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
    return first + QStringLiteral(" и ") + second.left(1).toLower() + second.mid(1);
}

} // namespace tesmo
