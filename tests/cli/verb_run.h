#pragma once

#include "cli/command_line.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// What one command-line verb printed on standard output and standard error,
// and the exit status it returned.
struct VerbRun {
    int status = -1;
    QString out;
    QString err;
};

inline VerbRun runVerb(const QStringList& arguments)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    VerbRun run;
    run.status = tesmo::runCommandLine(arguments);
    run.out = QString::fromStdString(::testing::internal::GetCapturedStdout());
    run.err = QString::fromStdString(::testing::internal::GetCapturedStderr());
    return run;
}
