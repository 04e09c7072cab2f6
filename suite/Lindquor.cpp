/*
 * Exports a C function that opens a sealed administrator password with the installation secret
 * into a per-thread buffer. It returns null for no input, no secret, a bad seal or a password over
 * the size cap.
 */
#include <sodium.h>

#include <cstring>

#include "MorvexaApi.h"
#include "SuiteCore.h"

extern "C" {

__attribute__((visibility("default"))) const char *Dec_PWEx(const char *pStored) {
    // Owned by the library; each call (per thread) overwrites the previous result.
    static thread_local char plainBuffer[suite::kMaxAdminPasswordBytes + 1];
    // Wiped first, so a failed call leaves no earlier password readable in the buffer.
    sodium_memzero(plainBuffer, sizeof plainBuffer);
    if (!pStored) {
        return nullptr;
    }
    auto secret = suite::LoadSecret();
    if (!secret) {
        return nullptr;
    }
    auto plain = suite::OpenAdminPassword(*secret, pStored);
    sodium_memzero(secret->data(), secret->size());
    if (!plain || plain->size() > suite::kMaxAdminPasswordBytes) {
        return nullptr;
    }
    std::memcpy(plainBuffer, plain->c_str(), plain->size() + 1);
    sodium_memzero(plain->data(), plain->size());
    return plainBuffer;
}
}
