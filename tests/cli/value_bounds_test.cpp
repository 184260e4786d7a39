// Every typed value is held to the range of the designer's control for it:
// outside it the command line refuses the value, names the option and the
// range, and writes nothing; at the range's ends it draws.

#include "cli/command_line.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

TEST(ValueBounds, AValueOutsideItsControlsRangeIsRefusedAndOneAtItsEndsDrawn)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("seal.t80"));
    // Each case pairs, for one option, a value that must be refused with one at the range's end
    // that must draw: circle 0.09 is refused and 0.1 drawn, polygon 101 sides refused and 3 drawn,
    // line count -1 refused and 0 drawn. A null drawn value checks only the refusal, as for the
    // empty --frame-picture.
    const struct {
        const char* option;
        const char* refused; // just outside the range, or far outside it
        const char* drawn;   // at one end of the range
    } cases[] = {
        {"--outline", "circle:1e308", "circle:200"},
        {"--outline", "circle:0.09", "circle:0.1"},
        {"--outline", "ellipse:1e308x1", "ellipse:200x0.1"},
        {"--outline", "polygon:3x1e308", "polygon:100x200"},
        {"--outline", "polygon:101x19", "polygon:3x19"},
        {"--outline", "rectangle:1e-300x1e-300", "rectangle:0.1x0.1"},
        {"--outline-line", "1e308", "200"},
        {"--outline-line", "200.01", "0"},
        {"--interval", "1e308", "200"},
        {"--frame", "1e308,0,0", "200,200,200"},
        {"--frame", "0,-0.01,0", "0,0,0"},
        {"--picture-band", "3,-1", "0,1"},
        {"--picture-band", "3,2147483647", "3,1000"},
        {"--picture-band", "200.5,40", "200,40"},
        {"--line", "1:top=1e308", "1:top=200"},
        {"--line", "1:bottom=-200.1", "1:bottom=-200"},
        {"--line", "1:width=-100", "1:width=1"},
        {"--line", "1:height=1000", "1:height=999"},
        {"--line", "1:count=2147483647", "1:count=999"},
        {"--line", "1:count=-1", "1:count=0"},
        {"--line", "1:shift=101", "1:shift=-100"},
        {"--line", "1:underline=-0.1", "1:underline=200"},
        {"--frame-picture", "", nullptr},
    };
    for (const auto& c : cases) {
        const QString option = QString::fromLatin1(c.option);
        SCOPED_TRACE(c.option);
        {
            SCOPED_TRACE(c.refused);
            // The previous case's drawn run left a file at this path; removing it first makes the
            // check at the end of this block test this run alone.
            QFile::remove(output);
            ::testing::internal::CaptureStderr();
            const int status = runCommandLine({"render", "-o", output, option, QString::fromLatin1(c.refused)});
            const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
            EXPECT_EQ(status, 2);
            // The message begins with the verb and then the option the value was given for,
            // followed by a colon.
            EXPECT_TRUE(said.startsWith(QStringLiteral("tesmo render: ") + option + QLatin1Char(':')))
                << said.toStdString();
            // Exactly one newline: the single line of the program's own refusal, with nothing else
            // printed.
            EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << "one line, the program's own";
            EXPECT_FALSE(QFileInfo::exists(output));
        }
        // The drawn run writes to the same path, which the next case removes before its refusal.
        if (c.drawn != nullptr) {
            SCOPED_TRACE(c.drawn);
            EXPECT_EQ(runCommandLine({"render", "-o", output, option, QString::fromLatin1(c.drawn)}), 0);
            EXPECT_TRUE(QFileInfo::exists(output));
        }
    }
}
