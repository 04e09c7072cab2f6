#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <random>
#include <thread>

#include "FailStore.h"
#include "TestSupport.h"

extern char **environ;

namespace {

// Kills a writer of the store at random moments, 1000 times: every time the store is whole (the
// old or the new content, never a torn mix) and its count never goes down.
TEST(StoreCrashSafety, KilledWritersLeaveTheOldOrTheNewStoreAndNeverLoseACount) {
    testsupport::TempAppData appData;
    const QString store = gate::StorePath();
    const QRegularExpression whole(R"(^\[Settings\]\nfails=(\d+)\n(failsDateTime=\d{12}\n)?$)");
    char *argv[] = {const_cast<char *>(FAILSTORE_WRITER_PATH), nullptr};

    // How long a writer takes to start writing here (much longer under a sanitizer): the kills
    // are spread from half of that to 15 ms past it, so most of them land amid writes.
    QElapsedTimer startup;
    startup.start();
    pid_t first = 0;
    ASSERT_EQ(posix_spawn(&first, argv[0], nullptr, nullptr, argv, environ), 0);
    while (!QFile::exists(store) && startup.elapsed() < 20000) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const int startupUs = static_cast<int>(startup.nsecsElapsed() / 1000);
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    ASSERT_TRUE(QFile::exists(store));
    QFile::remove(store);

    std::mt19937 rng(1216);
    std::uniform_int_distribution<int> delayUs(startupUs / 2, startupUs + 15000);
    int last = 0;
    int kills = 0;
    int grew = 0;
    for (int i = 0; i < 1000; ++i) {
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        kills += WIFSIGNALED(status) ? 1 : 0;
        if (!QFile::exists(store)) {
            ASSERT_EQ(last, 0);
            continue;
        }
        const QString content = QString::fromUtf8(testsupport::ReadFile(store));
        const auto m = whole.match(content);
        ASSERT_TRUE(m.hasMatch()) << "torn store after kill " << i << ": " << content.toStdString();
        const int count = m.captured(1).toInt();
        ASSERT_GE(count, last) << "count went down after kill " << i;
        grew += count > last ? 1 : 0;
        last = count;
    }
    EXPECT_EQ(kills, 1000);
    EXPECT_GE(grew, 100);  // enough of the kills hit a writer that was writing
    RecordProperty("final_count", last);
    RecordProperty("kills_after_which_the_count_had_grown", grew);
    RecordProperty("leftover_temporary_files",
                   static_cast<int>(
                       QDir(QFileInfo(store).absolutePath()).entryList({"KestrunePWManager.dat.*"}).size()));
}

}  // namespace
