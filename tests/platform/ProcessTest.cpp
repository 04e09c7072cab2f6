#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cerrno>

#include "Process.h"
#include "TestSupport.h"

using platform::CaptureOptions;
using platform::CaptureResult;
using platform::RunAndCapture;
using testsupport::ScopedEnv;

namespace {

const QByteArray kLine = "Temporary password: ABCDEFGHJKLMNPQR\n";

CaptureResult RunFake(const char *mode, const QStringList &args = {}, const CaptureOptions &options = {}) {
    ScopedEnv env("FAKE_TOOL_MODE", QByteArray(mode));
    return RunAndCapture(FAKE_TOOL_PATH, args, options);
}

// No child of this process is left unreaped.
bool NoChildLeft() {
    errno = 0;
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

TEST(RunAndCapture, CapturesStdoutAndStderrInOnePipe) {
    for (const char *mode : {"line", "stderr", "fail-after-line", "killed-after-line"}) {
        const CaptureResult r = RunFake(mode);
        EXPECT_TRUE(r.bStarted) << mode;
        EXPECT_FALSE(r.bKilled) << mode;
        EXPECT_EQ(r.output, kLine) << mode;
        EXPECT_TRUE(NoChildLeft()) << mode;
    }
}

TEST(RunAndCapture, PassesEachArgumentUnchangedWithoutAShell) {
    const QStringList args = {"--generate-password", "A B\"C\tD'", "$(touch x)", "", "中文😀", "\\"};
    const CaptureResult r = RunFake("args", args);
    EXPECT_EQ(QString::fromUtf8(r.output),
              "argc=7\n[--generate-password]\n[A B\"C\tD']\n[$(touch x)]\n[]\n[中文😀]\n[\\]\n");
}

TEST(RunAndCapture, ChildGetsNoStandardInputAndNoOtherDescriptor) {
    // A descriptor this process opened without close-on-exec must not reach the child.
    const int leaky = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaky, 3);
    EXPECT_EQ(RunFake("fds").output, "0 1 2 ");
    EXPECT_EQ(RunFake("stdin").output, "stdin-eof");
    ::close(leaky);
}

TEST(RunAndCapture, LeaksNoDescriptorAndLeavesNoZombie) {
    const int before = testsupport::OpenDescriptorCount();
    for (const char *mode : {"line", "silent", "flood"}) {
        RunFake(mode, {}, CaptureOptions{std::chrono::milliseconds(20), 2});
    }
    RunAndCapture("/nonexistent/tool", {});
    EXPECT_EQ(testsupport::OpenDescriptorCount(), before);
    EXPECT_TRUE(NoChildLeft());
}

TEST(RunAndCapture, ReturnsAsSoonAsTheChildEndsNotAfterAWaitStep) {
    QElapsedTimer t;
    t.start();
    const CaptureResult r = RunFake("line", {}, CaptureOptions{std::chrono::seconds(5), 15});
    EXPECT_EQ(r.output, kLine);
    EXPECT_EQ(r.nTimedOutWaits, 0);
    EXPECT_LT(t.elapsed(), 4000);  // far below the 5 s step: the wait ended with the child
}

TEST(RunAndCapture, KillsAfterTheSixteenthWaitAndKeepsWhatWasWritten) {
    const CaptureOptions fast{std::chrono::milliseconds(30), 15};
    for (const char *mode : {"hang-after-output", "ignore-term"}) {
        const CaptureResult r = RunFake(mode, {}, fast);
        EXPECT_TRUE(r.bKilled) << mode;
        EXPECT_EQ(r.nTimedOutWaits, 16) << mode;
        EXPECT_EQ(r.output, kLine) << mode;
        EXPECT_TRUE(NoChildLeft()) << mode;
    }
    const CaptureResult silent = RunFake("hang", {}, fast);
    EXPECT_TRUE(silent.bKilled);
    EXPECT_TRUE(silent.output.isEmpty());
}

TEST(RunAndCapture, DefaultTimingKillsAHangingToolAfterAboutThreeSeconds) {
    QElapsedTimer t;
    t.start();
    const CaptureResult r = RunFake("hang");
    const qint64 ms = t.elapsed();
    EXPECT_TRUE(r.bKilled);
    EXPECT_GE(ms, 3000);   // 15 waits of 200 ms only wait
    EXPECT_LT(ms, 15000);  // and the 16th ends it: seconds, not minutes
}

TEST(RunAndCapture, FloodFillsOnlyThePipeAndIsEnded) {
    const CaptureResult r = RunFake("flood", {}, CaptureOptions{std::chrono::milliseconds(30), 15});
    EXPECT_TRUE(r.bKilled);  // blocked on the full pipe until killed
    EXPECT_GT(r.output.size(), 0);
    EXPECT_LE(r.output.size(), 1 << 20);
    EXPECT_EQ(r.output.count('x'), r.output.size());
}

TEST(RunAndCapture, GrandchildHoldingThePipeDoesNotDelayTheReturn) {
    QElapsedTimer t;
    t.start();
    const CaptureResult r = RunFake("grandchild");
    EXPECT_EQ(r.output, kLine);
    EXPECT_FALSE(r.bKilled);
    EXPECT_LT(t.elapsed(), 3000);  // the grandchild sleeps 20 s
}

TEST(RunAndCapture, ProgramThatCannotRunStartsNothing) {
    QTemporaryDir dir;
    testsupport::WriteFile(dir.filePath("noexec"), "#!/bin/sh\necho password: x\n");
    ::chmod(QFile::encodeName(dir.filePath("noexec")).constData(), 0644);
    for (const QString &program : {dir.filePath("missing"), dir.filePath("noexec"), dir.path(), QString()}) {
        const CaptureResult r = RunAndCapture(program, {"--generate-password", "12345678"});
        EXPECT_FALSE(r.bStarted) << program.toStdString();
        EXPECT_TRUE(r.output.isEmpty());
    }
    EXPECT_TRUE(NoChildLeft());
}

}  // namespace
