#pragma once

// The suite libraries' functions, bound when the program is loaded (ordinary imports).
// Texts are zero-terminated UTF-8.

#include <cstdint>

extern "C" {

// libMorvexa: writes the folder for application data shared by all users into buffer
// (zero-terminated, no trailing "/"); writes nothing when it does not fit. Result unused.
std::uint32_t GetAllUsersAppData(char *buffer, std::int32_t nSize);

// libMorvexa: for product code 3, fills output (260 bytes) with the administrator password in
// its stored, encrypted form (at most 259 bytes, zero-terminated). 0 on success.
std::uint32_t GetUserPw(std::int32_t nProduct, const char *pText1, const char *pText2, char *output);

// libLindquor: the plain administrator password of a stored form, in memory owned by the
// library and valid until the next call; null when the form cannot be decrypted.
const char *Dec_PWEx(const char *pStored);
}
