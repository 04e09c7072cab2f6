/*
 * Exports two C functions that copy into caller buffers: the all-users data folder, and the sealed
 * administrator password text without trailing line ends. Each returns 0 on success and 1 on
 * failure; GetUserPw returns 2 for a product number other than 3 or no output.
 */
#include <cstring>

#include "MorvexaApi.h"
#include "SuiteCore.h"

namespace {
constexpr std::size_t kOutputBytes = 260;
}

extern "C" {

__attribute__((visibility("default"))) std::uint32_t GetAllUsersAppData(char *buffer, std::int32_t nSize) {
    if (!buffer || nSize <= 0) {
        return 1;
    }
    const std::string folder = suite::AllUsersAppData();
    // A path that does not fit is not cut short: a truncated path would name another folder.
    if (folder.size() + 1 > static_cast<std::size_t>(nSize)) {
        return 1;
    }
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return 0;
}

__attribute__((visibility("default"))) std::uint32_t GetUserPw(std::int32_t nProduct, const char *,
                                                               const char *, char *output) {
    if (nProduct != 3 || !output) {
        return 2;
    }
    auto stored = suite::ReadSmallFile(suite::AdminPasswordPath(), kOutputBytes - 1);
    if (!stored || stored->empty()) {
        return 1;
    }
    while (!stored->empty() && (stored->back() == '\n' || stored->back() == '\r')) {
        stored->pop_back();
    }
    if (stored->empty() || stored->find('\0') != std::string::npos) {
        return 1;
    }
    // The read caps the text at 259 bytes, so it and its terminator always fit in 260.
    std::memcpy(output, stored->c_str(), stored->size() + 1);
    return 0;
}
}
