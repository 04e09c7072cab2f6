/*
 * Locates the suite folder and keeps a random installation secret there as a line of hex. Two
 * subkeys derived from that secret serve separate uses: one keys a hash that turns a machine code
 * into a 16-symbol temporary password, and the other seals the administrator password with
 * secretbox as prefixed base64. Files are written through a private temporary file renamed into
 * place and read with a size cap. LoadSecret and CreateSecret initialise libsodium themselves; the
 * other crypto calls need Init to have succeeded first.
 */
#include "SuiteCore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace suite {

namespace {

// libsodium reads exactly crypto_kdf_CONTEXTBYTES context characters; subkey ids 1 and 2 keep the
// two uses apart under it.
constexpr char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "KESTRUNE";
constexpr std::uint64_t kTempPasswordSubkey = 1;
constexpr std::uint64_t kAdminPasswordSubkey = 2;
// Marks the sealed format; OpenAdminPassword refuses any text that lacks it.
constexpr char kSealedPrefix[] = "kpw1:";
constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 symbols, none easily mistaken

// Different ids give unrelated 32-byte keys from the same secret.
std::array<std::uint8_t, 32> Subkey(const Secret &secret, std::uint64_t id) {
    std::array<std::uint8_t, 32> key{};
    crypto_kdf_derive_from_key(key.data(), key.size(), id, kKdfContext, secret.data());
    return key;
}

}  // namespace

std::string AllUsersAppData() {
    // An unset or empty variable falls back to /var/lib. Trailing slashes are trimmed, but a lone
    // / is kept.
    const char *env = std::getenv("KESTRUNE_ALLUSERS_APPDATA");
    std::string folder = (env && *env) ? env : "/var/lib";
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string SuiteFolder() {
    // Always ends in a slash, so file names are appended directly.
    return AllUsersAppData() + "/Brenmoor/Kestrune/";
}

std::string SecretPath() {
    return SuiteFolder() + "Pellquist.secret";
}

std::string AdminPasswordPath() {
    return SuiteFolder() + "admin.pw";
}

bool Init() {
    return sodium_init() >= 0;
}

bool WriteFilePrivate(const std::string &path, const std::string &data) {
    std::string tmp = path + ".XXXXXX";
    // The template sits beside the target, so the final rename stays on one file system and
    // replaces the target in one step.
    const int fd = mkostemp(tmp.data(), O_CLOEXEC);  // created with mode 0600
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    std::size_t done = 0;
    // A short write continues where it stopped and EINTR retries; a zero return or any other error
    // fails.
    while (ok && done < data.size()) {
        const ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        if (w > 0) {
            done += static_cast<std::size_t>(w);
        } else if (!(w < 0 && errno == EINTR)) {
            ok = false;
        }
    }
    // fsync comes before rename, so the new data is on disk before it replaces the old file.
    ok = ok && ::fsync(fd) == 0;
    // close runs even after a failure, so the descriptor is never left open.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    // On any failure the temporary file is removed and the old target is left as it was.
    if (!ok) {
        ::unlink(tmp.c_str());
    }
    return ok;
}

// Reading stops once more than maxBytes have arrived, and such a file counts as absent; an empty
// file yields an empty string.
std::optional<std::string> ReadSmallFile(const std::string &path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string data;
    char buf[512];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r > 0) {
            data.append(buf, static_cast<std::size_t>(r));
            if (data.size() > maxBytes) {
                break;
            }
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    ::close(fd);
    if (data.size() > maxBytes) {
        // Over-long contents are wiped before being dropped.
        sodium_memzero(data.data(), data.size());
        return std::nullopt;
    }
    return data;
}

std::optional<Secret> LoadSecret() {
    if (!Init()) {
        return std::nullopt;
    }
    // sodium_hex2bin skips newlines, and with no end pointer any other non-hex character makes it
    // fail.
    auto text = ReadSmallFile(SecretPath(), 128);
    if (!text) {
        return std::nullopt;
    }
    Secret secret{};
    std::size_t len = 0;
    const int rc =
        sodium_hex2bin(secret.data(), secret.size(), text->data(), text->size(), "\n", &len, nullptr);
    sodium_memzero(text->data(), text->size());
    // A file that decodes to fewer or more bytes than a Secret gives no secret.
    if (rc != 0 || len != secret.size()) {
        return std::nullopt;
    }
    return secret;
}

CreateResult CreateSecret(bool bForce) {
    if (!Init()) {
        return CreateResult::Failed;
    }
    // The suite folder and its parents, as an installer would make them.
    std::string partial;
    // Creates each prefix of the folder path in turn; with /var/lib these are /var, /var/lib and
    // then the two suite folders. mkdir's error on existing folders is ignored.
    for (std::size_t pos = 1; pos != std::string::npos;) {
        pos = SuiteFolder().find('/', pos + 1);
        partial = SuiteFolder().substr(0, pos);
        ::mkdir(partial.c_str(), 0755);
    }
    // Without force an existing file is kept; with force it is replaced by a fresh secret.
    if (!bForce && ::access(SecretPath().c_str(), F_OK) == 0) {
        return CreateResult::Exists;
    }
    Secret secret{};
    crypto_kdf_keygen(secret.data());
    // Two hex digits per byte plus room for the terminator that bin2hex writes, which then becomes
    // the trailing newline.
    std::string hex(secret.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), secret.data(), secret.size());
    hex.back() = '\n';
    const bool ok = WriteFilePrivate(SecretPath(), hex);
    sodium_memzero(hex.data(), hex.size());
    sodium_memzero(secret.data(), secret.size());
    return ok ? CreateResult::Created : CreateResult::Failed;
}

std::string SealAdminPassword(const Secret &secret, const std::string &plain) {
    auto key = Subkey(secret, kAdminPasswordSubkey);
    // Layout is nonce, then MAC, then ciphertext of the same length as the password.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    unsigned char *nonce = box.data();
    // A fresh random nonce per seal means sealing the same password twice gives different text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.data()), plain.size(), nonce,
                          key.data());
    sodium_memzero(key.data(), key.size());
    std::string b64(sodium_base64_encoded_len(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(b64.data(), b64.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    // Cuts the string at the terminator bin2base64 wrote, which the encoded length counts.
    b64.resize(std::strlen(b64.c_str()));
    return kSealedPrefix + b64;
}

std::optional<std::string> OpenAdminPassword(const Secret &secret, const std::string &stored) {
    const std::string prefix = kSealedPrefix;
    if (stored.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    const std::string b64 = stored.substr(prefix.size());
    // Decoded data is never longer than its base64 text, so this buffer is large enough.
    std::vector<unsigned char> box(b64.size());
    std::size_t len = 0;
    // No characters are ignored, so stray whitespace makes decoding fail. Anything shorter than a
    // nonce plus a MAC cannot hold a message.
    if (sodium_base642bin(box.data(), box.size(), b64.data(), b64.size(), nullptr, &len, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    const std::size_t plainLen = len - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    std::string plain(plainLen, '\0');
    auto key = Subkey(secret, kAdminPasswordSubkey);
    // Fails with nothing returned when the key or any sealed byte differs.
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                              box.data() + crypto_secretbox_NONCEBYTES,
                                              len - crypto_secretbox_NONCEBYTES, box.data(), key.data());
    sodium_memzero(key.data(), key.size());
    if (rc != 0) {
        return std::nullopt;
    }
    return plain;
}

std::string DeriveToolPassword(const Secret &secret, const std::string &machineCodeUtf8) {
    auto key = Subkey(secret, kTempPasswordSubkey);
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(machineCodeUtf8.data()),
                       machineCodeUtf8.size(), key.data(), key.size());
    sodium_memzero(key.data(), key.size());
    // 16 symbols of 5 bits each take the first 80 bits of the keyed hash.
    std::string pw;
    std::uint32_t acc = 0;
    int bits = 0;
    std::size_t next = 0;
    // Each pass takes one 5-bit symbol, loading a hash byte first when fewer than 5 bits wait: 8
    // bits give a symbol and leave 3, the next byte makes 11, and so on. Used bits shift off the
    // top of acc or are masked away, and 16 symbols consume 10 of the 16 hash bytes.
    while (pw.size() < 16) {
        if (bits < 5) {
            acc = (acc << 8) | hash[next++];
            bits += 8;
        }
        bits -= 5;
        pw.push_back(kAlphabet[(acc >> bits) & 31]);
    }
    return pw;
}

}  // namespace suite
