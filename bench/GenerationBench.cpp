// One generation as the Generate button runs it (CreateMachineCode: the suite's console tool
// through the runner) against the plainest way to run the same tool: posix_spawn, a pipe,
// waitpid and a read. The runner must add no latency of its own (no fixed sleeps).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>

#include "Folders.h"
#include "MachineCode.h"

extern char **environ;

namespace {

// A private suite with the real console tool, for the life of the benchmark.
struct Suite {
    QTemporaryDir dir;
    QString tool;
    Suite() {
        qputenv("KESTRUNE_ALLUSERS_APPDATA", QFile::encodeName(dir.path()));
        tool = GetUserConfigPath() + STR_ConsoleToolName;
        QFile::copy(PELLQUIST_PATH, tool);
        QProcess init;  // its report goes nowhere: stdout carries the benchmark's JSON
        init.start(tool, {"--init"});
        init.waitForFinished();
        if (!QFile::exists(tool) || init.exitCode() != 0) {
            std::cerr << "cannot set up the suite\n";
            std::abort();
        }
    }
};

Suite &TheSuite() {
    static Suite suite;
    return suite;
}

void BM_CreateMachineCode(benchmark::State &state) {
    TheSuite();
    if (CreateMachineCode("ABCD1234").size() != 16) {
        state.SkipWithError("no password");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CreateMachineCode("ABCD1234"));
    }
}

void BM_Peer_PosixSpawnWaitpid(benchmark::State &state) {
    const QByteArray tool = QFile::encodeName(TheSuite().tool);
    char *argv[] = {const_cast<char *>(tool.constData()), const_cast<char *>("--generate-password"),
                    const_cast<char *>("ABCD1234"), nullptr};
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        pid_t pid = 0;
        posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        char buf[256];
        benchmark::DoNotOptimize(read(fds[0], buf, sizeof buf));
        close(fds[0]);
    }
}

}  // namespace

BENCHMARK(BM_CreateMachineCode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Peer_PosixSpawnWaitpid)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
