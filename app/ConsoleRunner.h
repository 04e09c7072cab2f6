#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "Process.h"

// Runs a console program (argv, no shell: each argument reaches it unchanged) with its
// standard output and error in one pipe, waits in steps of 200 ms, kills it after the 16th
// step and returns the decoded output that was waiting when it ended. Empty when it could
// not be started or wrote nothing. Returns as soon as the program ends.
QString GetRunConsoleResultImageInfo(const QString &strProgram, const QStringList &arguments,
                                     const platform::CaptureOptions &options = {});

// The console bytes up to the first zero byte as UTF-8, each invalid sequence as U+FFFD.
QString DecodeConsoleOutput(const QByteArray &bytes);
