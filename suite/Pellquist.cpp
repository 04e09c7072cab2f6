// The suite's console password tool (stand-in): derives temporary passwords from machine
// codes with a per-installation secret, keeps the administrator password encrypted, and is
// the unlocking side that checks a temporary password.

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "KestruneBuildConfig.h"
#include "StringCrypt.h"
#include "SuiteCore.h"

namespace {

// No message of this tool may contain the word the password tool's caller looks for.
void Usage() {
    std::fputs(
        "Usage: Pellquist --init [--force]\n"
        "       Pellquist --generate-password CODE\n"
        "       Pellquist --set-admin-password          (reads the new one from standard input)\n"
        "       Pellquist --verify-temporary-password CODE TEXT\n"
        "The suite folder is $KESTRUNE_ALLUSERS_APPDATA/Brenmoor/Kestrune (default /var/lib/...).\n",
        stderr);
}

// Prints the message on stderr under the tool's name and returns the exit code, which is 2 unless
// given.
int Fail(const std::string &message, int code = 2) {
    std::fprintf(stderr, "Pellquist: %s\n", message.c_str());
    return code;
}

// Counts UTF-16 units of the UTF-8 text, so eight characters pass whatever their byte length,
// while a character outside the BMP counts as two.
bool ValidMachineCode(const char *arg) {
    return QString::fromUtf8(arg).size() == 8;
}

// Reports a missing or unreadable secret itself, so callers need only return 2.
std::optional<suite::Secret> SecretOrReport() {
    auto secret = suite::LoadSecret();
    if (!secret) {
        Fail("no installation secret in " + suite::SuiteFolder() + "; run Pellquist --init");
    }
    return secret;
}

// Exits 0 when the secret is created, 1 when one exists and force is not given, and 2 when writing
// fails.
int Init(bool bForce) {
    switch (suite::CreateSecret(bForce)) {
        case suite::CreateResult::Created:
            std::printf("Installation secret created in %s\n", suite::SuiteFolder().c_str());
            return 0;
        case suite::CreateResult::Exists:
            return Fail("an installation secret exists already; --force replaces it", 1);
        case suite::CreateResult::Failed:
            break;
    }
    return Fail("cannot write the installation secret to " + suite::SecretPath());
}

int Generate(const char *code) {
    if (!ValidMachineCode(code)) {
        return Fail("the machine code must be 8 characters long");
    }
    auto secret = SecretOrReport();
    if (!secret) {
        return 2;
    }
    // The same secret and machine code always give the same 16-symbol password.
    const std::string pw = suite::DeriveToolPassword(*secret, code);
    sodium_memzero(secret->data(), secret->size());
    std::printf("Temporary password: %s\n", pw.c_str());
    return 0;
}

// One line from standard input, without echo when it is a terminal.
std::optional<std::string> ReadSecretLine() {
    const bool tty = ::isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (tty) {
        std::fputs("New administrator password (not shown): ", stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        // Copies the saved settings and clears only ECHO, so line editing and Enter still work
        // while the typing is hidden.
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    // The saved settings come back even when getline failed, so the terminal echoes again after
    // every run.
    if (tty) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // Ends the prompt line, since the Enter key was not echoed.
        std::fputs("\n", stderr);
    }
    // End of input with nothing read means no password; a last line without a newline still
    // counts.
    if (!got && line.empty()) {
        return std::nullopt;
    }
    // Drops the carriage return of a CRLF line end.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

int SetAdminPassword() {
    auto secret = SecretOrReport();
    if (!secret) {
        return 2;
    }
    auto plain = ReadSecretLine();
    if (!plain || plain->empty()) {
        return Fail("no administrator password given");
    }
    // The limit is checked in bytes, the same cap the decrypting export's buffer holds plus its
    // terminator.
    if (plain->size() > suite::kMaxAdminPasswordBytes || plain->find('\0') != std::string::npos) {
        sodium_memzero(plain->data(), plain->size());
        return Fail("the administrator password must be at most 128 bytes without NUL");
    }
    const std::string sealed = suite::SealAdminPassword(*secret, *plain);
    sodium_memzero(plain->data(), plain->size());
    sodium_memzero(secret->data(), secret->size());
    // The sealed text is stored with a newline; GetUserPw strips trailing line ends before handing
    // it on.
    if (!suite::WriteFilePrivate(suite::AdminPasswordPath(), sealed + "\n")) {
        return Fail("cannot write " + suite::AdminPasswordPath());
    }
    std::printf("Administrator password changed; stored encrypted in %s\n",
                suite::AdminPasswordPath().c_str());
    return 0;
}

// The expected text is the derived password with '0' appended, passed through EncryptString with
// the build's key. TEXT must equal it byte for byte.
int Verify(const char *code, const char *text) {
    if (!ValidMachineCode(code)) {
        return Fail("the machine code must be 8 characters long");
    }
    auto secret = SecretOrReport();
    if (!secret) {
        return 2;
    }
    const QString toolPw = QString::fromStdString(suite::DeriveToolPassword(*secret, code));
    sodium_memzero(secret->data(), secret->size());
    const QByteArray expected =
        EncryptString(toolPw + QLatin1Char('0'), QStringLiteral(KESTRUNE_TEMP_PW_KEY)).toUtf8();
    const std::size_t len = std::strlen(text);
    // The length is compared first because sodium_memcmp reads len bytes from both sides, and its
    // running time does not depend on where they differ.
    const bool match = len == static_cast<std::size_t>(expected.size()) &&
                       sodium_memcmp(expected.constData(), text, len) == 0;
    // Prints valid or invalid on stdout and exits 0 or 1 to match.
    std::puts(match ? "valid" : "invalid");
    return match ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    // libsodium is initialised before any command runs.
    if (!suite::Init()) {
        return Fail("libsodium cannot be initialised");
    }
    const std::string cmd = argc > 1 ? argv[1] : "";
    // --force is accepted only as the sole extra argument of --init; any other form falls through
    // to Usage.
    if (cmd == "--init" && (argc == 2 || (argc == 3 && std::strcmp(argv[2], "--force") == 0))) {
        return Init(argc == 3);
    }
    if (cmd == "--generate-password" && argc == 3) {
        return Generate(argv[2]);
    }
    if (cmd == "--set-admin-password" && argc == 2) {
        return SetAdminPassword();
    }
    if (cmd == "--verify-temporary-password" && argc == 4) {
        return Verify(argv[2], argv[3]);
    }
    // Every unmatched command line, including an empty one, prints usage and exits 2.
    Usage();
    return 2;
}
