// Arbitrary bytes as a language file: every lookup the tool makes, then one write of an entry
// and its lookup again. Nothing may crash, and a written entry must read back as written.

#include <QString>
#include <cstdint>
#include <cstdlib>

#include "IniFile.h"

namespace {
const char *const kEntries[][2] = {
    {"Language", "Name"},
    {"Language", "Language"},
    {"Language", "Selected"},
    {"Main", "btnLang"},
    {"Main", "btnHelp"},
    {"main", "btnCreateTempPW"},
    {"frmPop", "lblCreateTempTitle"},
    {"Password", "url"},
    {"frmAbout", "Tool"},
    {"common", "error3"},
    {"Settings", "fails"},
    {"Settings", "failsDateTime"},
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text =
        platform::IniDecode(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    for (const auto &entry : kEntries) {
        (void)platform::IniLookup(text, entry[0], entry[1], "error");
    }
    const QString written = platform::IniReplace(text, "Settings", "fails", "7");
    if (platform::IniLookup(written, "settings", "FAILS", "x") != QLatin1String("7")) {
        std::abort();  // the write did not land where the read looks
    }
    return 0;
}
