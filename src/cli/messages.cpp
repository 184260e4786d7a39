/*
 * Writes the command-line tool's messages and progress to standard error, and parses a verb's
 * arguments, printing that verb's help when it is asked for.
 */
#include "messages.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace tesmo {

void warn(const QString& message, const char* verb)
{
    // With verb "render" the message reads "tesmo render: text"; with an empty verb it reads
    // "tesmo: text".
    std::fprintf(stderr, "tesmo%s%s: %s\n", *verb ? " " : "", verb, message.toLocal8Bit().constData());
}

int fail(const QString& message, const char* verb)
{
    warn(message, verb);
    return 2;
}

std::optional<int> parseVerbArguments(QCommandLineParser& parser, const QStringList& arguments,
                                      const char* verb, const QString& usage)
{
    // QCommandLineParser treats the first argument as the program name, so "tesmo " plus the verb
    // is put first.
    if (!parser.parse(QStringList{QStringLiteral("tesmo ") + QLatin1String(verb)} + arguments))
        return fail(parser.errorText(), verb);
    if (!parser.isSet(QStringLiteral("help")))
        return std::nullopt;
    QString help = parser.helpText();
    // Replaces the help's first line, up to but not including its newline, with the verb's usage
    // text.
    help.replace(0, help.indexOf(QLatin1Char('\n')), usage);
    QTextStream(stdout) << help;
    return 0;
}

void StandardErrorProgress::showProgress(const QString& text)
{
    if (!text.isEmpty())
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace tesmo
