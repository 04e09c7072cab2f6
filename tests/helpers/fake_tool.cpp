// A console program that misbehaves on request, standing in for the suite's password tool in
// tests. The behaviour comes from $FAKE_TOOL_MODE.

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kLine[] = "Temporary password: ABCDEFGHJKLMNPQR\n";

void WriteAll(int fd, const char *data, std::size_t len) {
    while (len > 0) {
        const ssize_t w = ::write(fd, data, len);
        if (w <= 0) {
            return;
        }
        data += w;
        len -= static_cast<std::size_t>(w);
    }
}

void Say(const char *text) {
    WriteAll(STDOUT_FILENO, text, std::strlen(text));
}

[[noreturn]] void SleepForever() {
    for (;;) {
        ::pause();
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (const char *mark = std::getenv("FAKE_TOOL_MARK")) {
        // Leaves a trace that the tool ran, for tests that must show it did not.
        if (FILE *f = std::fopen(mark, "a")) {
            std::fputs("ran\n", f);
            std::fclose(f);
        }
    }
    const char *env = std::getenv("FAKE_TOOL_MODE");
    const std::string mode = env ? env : "line";

    if (mode == "line") {
        Say(kLine);
    } else if (mode == "stderr") {
        WriteAll(STDERR_FILENO, kLine, std::strlen(kLine));
    } else if (mode == "args") {
        std::string out = "argc=" + std::to_string(argc) + "\n";
        for (int i = 1; i < argc; ++i) {
            out += std::string("[") + argv[i] + "]\n";
        }
        Say(out.c_str());
    } else if (mode == "code-twice") {
        // The machine code twice as the password: shows that it arrived as one argument.
        if (argc == 3 && std::strcmp(argv[1], "--generate-password") == 0) {
            Say((std::string("Temporary password: ") + argv[2] + argv[2] + "\n").c_str());
        } else {
            Say("bad arguments\n");
        }
    } else if (mode == "silent") {
    } else if (mode == "hang") {
        SleepForever();
    } else if (mode == "hang-after-output") {
        Say(kLine);
        SleepForever();
    } else if (mode == "ignore-term") {
        ::signal(SIGTERM, SIG_IGN);
        Say(kLine);
        SleepForever();
    } else if (mode == "flood") {
        std::vector<char> block(1 << 16, 'x');
        for (int i = 0; i < 64; ++i) {  // 4 MiB, far more than a pipe holds
            WriteAll(STDOUT_FILENO, block.data(), block.size());
        }
        Say(kLine);
    } else if (mode == "fail-after-line") {
        Say(kLine);
        return 3;
    } else if (mode == "killed-after-line") {
        Say(kLine);
        ::raise(SIGKILL);
    } else if (mode == "invalid-utf8") {
        Say("Temporary password: \xff\xfe"
            "ABCDEFGHJKLMNP\n");
    } else if (mode == "invalid-utf8-only") {
        Say("\xc3\x28 \xff\xfe\xfd no line here \xe2\x82\n");
    } else if (mode == "nul") {
        WriteAll(STDOUT_FILENO, "abc\0Temporary password: ABCDEFGHJKLMNPQR\n", 42);
    } else if (mode == "fds") {
        // Lists the descriptors this program was started with.
        DIR *dir = ::opendir("/proc/self/fd");
        const int own = dir ? ::dirfd(dir) : -1;
        std::string out;
        while (dirent *e = dir ? ::readdir(dir) : nullptr) {
            if (e->d_name[0] != '.' && std::atoi(e->d_name) != own) {
                out += std::string(e->d_name) + " ";
            }
        }
        if (dir) {
            ::closedir(dir);
        }
        Say(out.c_str());
    } else if (mode == "stdin") {
        char c;
        const ssize_t r = ::read(STDIN_FILENO, &c, 1);
        Say(r == 0 ? "stdin-eof" : "stdin-open");
    } else if (mode == "grandchild") {
        if (::fork() == 0) {
            ::sleep(20);  // keeps the pipe's write end open long after the parent is gone
            ::_exit(0);
        }
        Say(kLine);
    } else {
        std::fprintf(stderr, "fake_tool: unknown mode %s\n", mode.c_str());
        return 2;
    }
    return 0;
}
