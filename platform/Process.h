#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

namespace platform {

struct CaptureOptions {
    // Length of one wait for the child to end.
    std::chrono::milliseconds waitStep{200};
    // Waits that may run out before the child is killed; every later one repeats the kill.
    int nWaitsBeforeKill = 15;
};

struct CaptureResult {
    bool bStarted = false;  // false: the pipe or the child could not be made; nothing ran
    bool bKilled = false;   // the child outlived its waits and was killed
    int nTimedOutWaits = 0;
    QByteArray output;  // the bytes waiting in the pipe when the child had ended
};

// Runs program with arguments (argv: no shell, each argument exactly as given), standard
// output and standard error into one pipe, standard input from /dev/null, no other
// descriptor inherited. Returns as soon as the child ends; a child still running after
// nWaitsBeforeKill + 1 waits is killed. The child is always reaped. Only the bytes already
// waiting in the pipe are read, so a grandchild holding the pipe open cannot stall the call.
CaptureResult RunAndCapture(const QString &program, const QStringList &arguments,
                            const CaptureOptions &options = {});

}  // namespace platform
