#include "template_fields.h"

#include "editing/angle_quotes.h"

#include <QRegularExpression>
#include <QTextCursor>

namespace tesmo {

namespace {

// A name of at least one character between braces, on one line.
const QRegularExpression& placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\{([^{}\\n\\x{2029}\\x{2028}]+)\\}"));
    return pattern;
}

std::array<const QTextDocument*, 3> texts(const SealDocument& doc)
{
    return {doc.UpperText.get(), doc.LowerText.get(), doc.CentreText.get()};
}

void addNames(const QTextDocument& text, QStringList& names)
{
    QRegularExpressionMatchIterator it = placeholderPattern().globalMatch(text.toPlainText());
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
}

// The placeholders are replaced from the last to the first, so that the
// positions of those still to come stay where they were found.
void fillText(QTextDocument& text, const FieldValues& values)
{
    const QString plain = text.toPlainText();
    std::vector<QRegularExpressionMatch> matches;
    QRegularExpressionMatchIterator it = placeholderPattern().globalMatch(plain);
    while (it.hasNext())
        matches.push_back(it.next());
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        QTextCursor cursor(&text);
        // A cursor's format is that of the character before it: the first of the placeholder.
        cursor.setPosition(int(match->capturedStart()) + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(int(match->capturedStart()));
        cursor.setPosition(int(match->capturedEnd()), QTextCursor::KeepAnchor);
        QString value = values.value(match->captured(1));
        value.replace(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+")), QStringLiteral(" "));
        cursor.insertText(value, format);
    }
}

} // namespace

QStringList placeholderNames(const SealDocument& doc)
{
    QStringList names;
    for (const QTextDocument* text : texts(doc))
        addNames(*text, names);
    return names;
}

QString fillPlaceholders(SealDocument& doc, const FieldValues& values)
{
    for (const QString& name : placeholderNames(doc))
        if (values.value(name).trimmed().isEmpty())
            return QStringLiteral("не заполнено поле «%1»").arg(name);
    for (QTextDocument* text : {doc.UpperText.get(), doc.LowerText.get(), doc.CentreText.get()}) {
        fillText(*text, values);
        // As if typed into the editor, whose change handler turns them.
        if (doc.AngleQuotes)
            convertAngleQuotes(*text);
    }
    return QString();
}

} // namespace tesmo
