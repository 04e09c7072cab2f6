#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char **environ;

namespace platform {

namespace {

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    void Close() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    void Reset(int fd) {
        Close();
        m_fd = fd;
    }

private:
    int m_fd = -1;
};

// Everything the child needs is built before posix_spawn, so nothing is allocated after fork.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;
};

int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

// Waits up to step for the child to end; true when it has ended (and is reaped).
bool WaitStep(pid_t pid, int pidfd, std::chrono::milliseconds step) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + step;
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD)) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (pidfd >= 0) {
            // Wakes the moment the child ends; EINTR just loops.
            pollfd p{pidfd, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
        } else {
            // Kernels without pidfd: a short sleep keeps the end-to-return delay small.
            const timespec ts{0, 2'000'000};
            ::nanosleep(&ts, nullptr);
        }
    }
}

QByteArray ReadWaiting(int fd) {
    int nWaiting = 0;
    if (::ioctl(fd, FIONREAD, &nWaiting) != 0 || nWaiting <= 0) {
        return {};
    }
    QByteArray bytes(nWaiting, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t r = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (r > 0) {
            got += r;
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the read end is non-blocking: nothing more is waiting
        }
    }
    bytes.truncate(got);
    return bytes;
}

}  // namespace

CaptureResult RunAndCapture(const QString &program, const QStringList &arguments,
                            const CaptureOptions &options) {
    CaptureResult result;

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return result;
    }
    Fd readEnd(fds[0]);
    Fd writeEnd(fds[1]);
    ::fcntl(readEnd.get(), F_SETFL, ::fcntl(readEnd.get(), F_GETFL) | O_NONBLOCK);

    std::vector<std::string> args;
    args.reserve(static_cast<size_t>(arguments.size()) + 1);
    args.push_back(program.toStdString());
    for (const QString &a : arguments) {
        args.push_back(a.toStdString());
    }
    std::vector<char *> argv;
    for (std::string &a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, writeEnd.get(), STDERR_FILENO);
    // Any descriptor some library opened without close-on-exec stays out of the child too.
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

    // The child starts with no blocked signals and default handlers, whatever this process set.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    posix_spawnattr_setsigdefault(&setup.attr, &defaults);
    posix_spawnattr_setflags(&setup.attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    if (::posix_spawn(&pid, args[0].c_str(), &setup.actions, &setup.attr, argv.data(), environ) != 0) {
        return result;
    }
    result.bStarted = true;
    writeEnd.Close();  // the child holds its own copy

    Fd pidfd(OpenPidFd(pid));
    while (!WaitStep(pid, pidfd.get(), options.waitStep)) {
        if (++result.nTimedOutWaits > options.nWaitsBeforeKill) {
            ::kill(pid, SIGKILL);
            result.bKilled = true;
        }
    }
    result.output = ReadWaiting(readEnd.get());
    return result;
}

}  // namespace platform
