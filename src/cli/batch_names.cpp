/*
 * Finds the {COLUMN} placeholders of an output file name and fills them from a row. Both functions
 * run the same pattern, so the names one lists are exactly those the other replaces. Each value is
 * first made fit for a file name.
 */
#include "batch_names.h"

#include <QRegularExpression>

namespace tesmo {

namespace {

const QRegularExpression& namePlaceholder()
{
    // The pattern is built once and shared. "{ИНН}" captures "ИНН"; "{}" does not match and stays
    // as literal text; in "{{A}}" only the inner "{A}" matches.
    static const QRegularExpression pattern(QStringLiteral("\\{([^{}]+)\\}"));
    return pattern;
}

} // namespace

QStringList outputNamePlaceholders(const QString& pattern)
{
    QStringList names;
    QRegularExpressionMatchIterator it = namePlaceholder().globalMatch(pattern);
    while (it.hasNext())
        if (const QString name = it.next().captured(1); !names.contains(name))
            names << name;
    return names;
}

QString fileNameValue(const QString& value)
{
    QString safe = value.trimmed();
    for (QChar& c : safe)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    // Only a value made of nothing but dots is changed here: "..." becomes "___", while ".a" stays
    // as it is.
    if (!safe.isEmpty() && safe.count(QLatin1Char('.')) == safe.size())
        safe.fill(QLatin1Char('_'));
    return safe;
}

QString fillOutputName(const QString& pattern, const FieldValues& values, QString& name)
{
    name.clear();
    QString filled;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = namePlaceholder().globalMatch(pattern);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString value = fileNameValue(values.value(match.captured(1)));
        // `name` stays empty, because it was cleared at the top and is only set after the loop.
        if (value.isEmpty())
            return QStringLiteral("пустое значение «%1» в имени файла").arg(match.captured(1));
        // With pattern "out/{ИНН}.svg" and a value of " 7701 ", this builds "out/7701"; the tail
        // ".svg" is added after the loop.
        filled += pattern.mid(from, match.capturedStart() - from) + value;
        from = match.capturedEnd();
    }
    name = filled + pattern.mid(from);
    return QString();
}

} // namespace tesmo
