#pragma once

// Shared internals of the suite stand-ins (libraries and console tool). No Qt: the libraries
// stay small C-compatible objects.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace suite {

using Secret = std::array<std::uint8_t, 32>;

// The folder for application data shared by all users: $KESTRUNE_ALLUSERS_APPDATA, else /var/lib.
std::string AllUsersAppData();
// The suite's folder inside it, ending in "/".
std::string SuiteFolder();
std::string SecretPath();
std::string AdminPasswordPath();

// Makes sure libsodium is ready; false when it cannot be initialised.
bool Init();

std::optional<Secret> LoadSecret();
enum class CreateResult { Created, Exists, Failed };
CreateResult CreateSecret(bool bForce);

// Writes data to path through a temporary file and a rename, with mode 0600.
bool WriteFilePrivate(const std::string &path, const std::string &data);
std::optional<std::string> ReadSmallFile(const std::string &path, std::size_t maxBytes);

// The administrator password in its stored form: printable ASCII, at most 259 bytes.
inline constexpr std::size_t kMaxAdminPasswordBytes = 128;
std::string SealAdminPassword(const Secret &secret, const std::string &plain);
std::optional<std::string> OpenAdminPassword(const Secret &secret, const std::string &stored);

// The 16-character password the console tool gives for a machine code (UTF-8).
std::string DeriveToolPassword(const Secret &secret, const std::string &machineCodeUtf8);

}  // namespace suite
