#include "messages.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

namespace tesmo {

void warn(const QString& message, const char* verb)
{
    std::fprintf(stderr, "tesmo%s%s: %s\n", *verb ? " " : "", verb, message.toLocal8Bit().constData());
}

int fail(const QString& message, const char* verb)
{
    warn(message, verb);
    return 2;
}

void printVerbHelp(const QCommandLineParser& parser, const QString& usage)
{
    QString help = parser.helpText();
    help.replace(0, help.indexOf(QLatin1Char('\n')), usage);
    QTextStream(stdout) << help;
}

} // namespace tesmo
