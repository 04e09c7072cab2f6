// Arbitrary text and key for DecryptString: a text or the documented exception, never a crash.
// A text that decrypts must encrypt back to the same bytes up to the first "=".

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "StringCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // First byte: key length in UTF-16 units; then the key, then the text, both as UTF-16.
    const std::size_t keyUnits = data[0] % 32;
    const auto *units = reinterpret_cast<const char16_t *>(data + 1);
    const std::size_t total = (size - 1) / 2;
    const std::size_t k = keyUnits < total ? keyUnits : total;
    const QString key = QString::fromUtf16(units, static_cast<qsizetype>(k));
    const QString text = QString::fromUtf16(units + k, static_cast<qsizetype>(total - k));
    try {
        const QString plain = DecryptString(text, key);
        const QString again = EncryptString(plain, key);
        const qsizetype eq = text.indexOf(u'=');
        const QString body = eq < 0 ? text : text.left(eq);
        // Whole groups come back exactly; a trailing partial group may have carried dropped bits.
        const qsizetype whole = body.size() / 4 * 4;
        if (again.left(whole) != body.left(whole)) {
            std::abort();
        }
    } catch (const std::runtime_error &) {
        // the documented failures: empty key, bad Base64 character, not UTF-8
    }
    return 0;
}
