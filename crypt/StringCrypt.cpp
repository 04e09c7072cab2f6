#include "StringCrypt.h"

#include <QByteArray>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Base64Chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char16_t Padding = u'=';

constexpr std::array<std::uint8_t, 128> MakeBase64Map() {
    std::array<std::uint8_t, 128> map{};
    for (auto &v : map) {
        v = 255;
    }
    for (std::size_t i = 0; i < Base64Chars.size(); ++i) {
        map[static_cast<unsigned char>(Base64Chars[i])] = static_cast<std::uint8_t>(i);
    }
    return map;
}

// Evaluated by the compiler: constant data, the exact reverse of Base64Chars.
constexpr std::array<std::uint8_t, 128> Base64Map = MakeBase64Map();
static_assert(Base64Map['A'] == 0 && Base64Map['/'] == 63 && Base64Map['='] == 255 && Base64Map[' '] == 255);

[[noreturn]] void Fail(const QString &message) {
    throw std::runtime_error(message.toStdString());
}

// XOR with the low 8 bits of each key unit, the key starting over every Key.size() bytes.
// The key is laid out over a block whose length is a multiple of both the key and 16 bytes, so
// the inner loop has a fixed pattern the compiler vectorises.
void XorProcess(QByteArray &Data, const QString &Key) {
    const qsizetype keyLen = Key.size();
    if (keyLen == 0) {
        Fail(QStringLiteral("密钥不能为空"));
    }
    auto *d = reinterpret_cast<std::uint8_t *>(Data.data());
    const qsizetype n = Data.size();
    const auto *k = reinterpret_cast<const char16_t *>(Key.constData());
    if (n < 256) {  // short texts (every temporary password): the plain loop
        qsizetype ki = 0;
        for (qsizetype i = 0; i < n; ++i) {
            d[i] = static_cast<std::uint8_t>(d[i] ^ (k[ki] & 0xFF));
            if (++ki == keyLen) {
                ki = 0;
            }
        }
        return;
    }
    qsizetype block = keyLen;
    while (block % 16 != 0 && block < 4096) {
        block += keyLen;
    }
    std::uint8_t stackPattern[4096];
    std::vector<std::uint8_t> heapPattern;
    std::uint8_t *pattern = stackPattern;
    if (block > static_cast<qsizetype>(sizeof stackPattern)) {
        heapPattern.resize(static_cast<std::size_t>(block));
        pattern = heapPattern.data();
    }
    for (qsizetype i = 0; i < block; ++i) {
        pattern[i] = static_cast<std::uint8_t>(k[i % keyLen] & 0xFF);
    }
    qsizetype pos = 0;
    for (; pos + block <= n; pos += block) {
        for (qsizetype i = 0; i < block; ++i) {
            d[pos + i] ^= pattern[i];
        }
    }
    for (qsizetype i = 0; pos + i < n; ++i) {
        d[pos + i] ^= pattern[i];
    }
}

// Two Base64 characters (as UTF-16, packed little-end first) for every 12-bit value, built by
// the compiler: one lookup writes half a group.
constexpr std::array<std::uint32_t, 4096> MakePairTable() {
    std::array<std::uint32_t, 4096> t{};
    for (std::size_t v = 0; v < 4096; ++v) {
        t[v] = static_cast<std::uint32_t>(static_cast<unsigned char>(Base64Chars[v >> 6])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(Base64Chars[v & 63])) << 16;
    }
    return t;
}
constexpr std::array<std::uint32_t, 4096> kPairs = MakePairTable();
static_assert(std::endian::native == std::endian::little, "the pair table packs characters little-endian");

[[noreturn]] void FailInvalidChar(const QString &S, qsizetype i) {
    // A character outside the BMP is named whole, not as half a surrogate pair.
    const qsizetype len = (S[i].isHighSurrogate() && i + 1 < S.size() && S[i + 1].isLowSurrogate()) ? 2 : 1;
    Fail(QStringLiteral("无效的Base64字符：") + S.mid(i, len));
}

QByteArray Base64ToBytes(const QString &S) {
    if (S.isEmpty()) {
        return {};
    }
    qsizetype N = S.indexOf(Padding);
    if (N < 0) {
        N = S.size();
    }
    const qsizetype ResultLen = N * 3 / 4;
    QByteArray result(ResultLen, '\0');
    auto *r = reinterpret_cast<std::uint8_t *>(result.data());
    const auto *s = reinterpret_cast<const char16_t *>(S.constData());
    qsizetype PosInResult = 0;
    std::uint8_t Quad[4] = {0, 0, 0, 0};
    int nQuad = 0;
    for (qsizetype i = 0; i < N; ++i) {
        const char16_t c = s[i];
        const std::uint8_t V = c > 127 ? 255 : Base64Map[c];
        if (V == 255) {
            FailInvalidChar(S, i);
        }
        Quad[nQuad++] = V;
        if (nQuad == 4) {
            r[PosInResult] = static_cast<std::uint8_t>((Quad[0] << 2) | (Quad[1] >> 4));
            r[PosInResult + 1] = static_cast<std::uint8_t>((Quad[1] << 4) | (Quad[2] >> 2));
            r[PosInResult + 2] = static_cast<std::uint8_t>((Quad[2] << 6) | Quad[3]);
            PosInResult += 3;
            nQuad = 0;
        }
    }
    if (nQuad > 0) {
        for (int j = nQuad; j < 4; ++j) {
            Quad[j] = 0;
        }
        if (PosInResult < ResultLen) {
            r[PosInResult] = static_cast<std::uint8_t>((Quad[0] << 2) | (Quad[1] >> 4));
        }
        if (PosInResult + 1 < ResultLen) {
            r[PosInResult + 1] = static_cast<std::uint8_t>((Quad[1] << 4) | (Quad[2] >> 2));
        }
    }
    return result;
}

bool IsCont(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// Strict UTF-8 (well-formed sequences only: no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence at the end). Qt's decoder would substitute U+FFFD instead.
QString DecodeUtf8Strict(const QByteArray &bytes) {
    const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);  // never more UTF-16 units than bytes
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    qsizetype i = 0;
    while (i < n) {
        const std::uint8_t b0 = p[i];
        if (b0 < 0x80) {
            *o++ = b0;
            ++i;
            continue;
        }
        char32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            if (i + 1 >= n || !IsCont(p[i + 1])) {
                throw std::runtime_error(kInvalidUtf8Message);
            }
            cp = (char32_t{b0} & 0x1F) << 6 | (p[i + 1] & 0x3F);
            i += 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            const std::uint8_t lo = b0 == 0xE0 ? 0xA0 : 0x80;
            const std::uint8_t hi = b0 == 0xED ? 0x9F : 0xBF;
            if (i + 2 >= n || p[i + 1] < lo || p[i + 1] > hi || !IsCont(p[i + 2])) {
                throw std::runtime_error(kInvalidUtf8Message);
            }
            cp = (char32_t{b0} & 0x0F) << 12 | (char32_t{p[i + 1]} & 0x3F) << 6 | (p[i + 2] & 0x3F);
            i += 3;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            const std::uint8_t lo = b0 == 0xF0 ? 0x90 : 0x80;
            const std::uint8_t hi = b0 == 0xF4 ? 0x8F : 0xBF;
            if (i + 3 >= n || p[i + 1] < lo || p[i + 1] > hi || !IsCont(p[i + 2]) || !IsCont(p[i + 3])) {
                throw std::runtime_error(kInvalidUtf8Message);
            }
            cp = (char32_t{b0} & 0x07) << 18 | (char32_t{p[i + 1]} & 0x3F) << 12 |
                 (char32_t{p[i + 2]} & 0x3F) << 6 | (p[i + 3] & 0x3F);
            i += 4;
        } else {
            throw std::runtime_error(kInvalidUtf8Message);
        }
        if (cp >= 0x10000) {
            *o++ = QChar::highSurrogate(cp);
            *o++ = QChar::lowSurrogate(cp);
        } else {
            *o++ = static_cast<char16_t>(cp);
        }
    }
    out.truncate(o - reinterpret_cast<char16_t *>(out.data()));
    return out;
}

}  // namespace

namespace {

// XorProcess and the Base64 encoding in one pass: the key is laid out over 3 x its length, so each
// group of three bytes takes three consecutive key bytes and the layout starts over on a group.
QString XorToBase64(const QByteArray &Bytes, const QString &Key) {
    const qsizetype keyLen = Key.size();
    if (keyLen == 0) {
        Fail(QStringLiteral("密钥不能为空"));
    }
    const auto *k = reinterpret_cast<const char16_t *>(Key.constData());
    const qsizetype block = 3 * keyLen;
    std::uint8_t small[384];  // every key of the tool fits; longer ones take the heap
    std::vector<std::uint8_t> large;
    std::uint8_t *pattern = small;
    if (block > static_cast<qsizetype>(sizeof small)) {
        large.resize(static_cast<std::size_t>(block));
        pattern = large.data();
    }
    for (qsizetype j = 0, ki = 0; j < block; ++j) {
        pattern[j] = static_cast<std::uint8_t>(k[ki] & 0xFF);
        if (++ki == keyLen) {
            ki = 0;
        }
    }
    const std::uint8_t *p = pattern;
    const auto *b = reinterpret_cast<const std::uint8_t *>(Bytes.constData());
    const qsizetype n = Bytes.size();
    QString out((n + 2) / 3 * 4, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    qsizetype i = 0;
    qsizetype pi = 0;
    for (; i + 3 <= n; i += 3) {
        const std::uint32_t v = (std::uint32_t{static_cast<std::uint8_t>(b[i] ^ p[pi])} << 16) |
                                (std::uint32_t{static_cast<std::uint8_t>(b[i + 1] ^ p[pi + 1])} << 8) |
                                static_cast<std::uint8_t>(b[i + 2] ^ p[pi + 2]);
        const std::uint32_t pair[2] = {kPairs[v >> 12], kPairs[v & 0xFFF]};
        std::memcpy(o, pair, sizeof pair);  // little-endian: the first character comes first
        o += 4;
        pi += 3;
        if (pi == block) {
            pi = 0;
        }
    }
    if (i < n) {
        const std::uint32_t b0 = static_cast<std::uint8_t>(b[i] ^ p[pi]);
        const std::uint32_t b1 = i + 1 < n ? static_cast<std::uint8_t>(b[i + 1] ^ p[pi + 1]) : 0u;
        *o++ = static_cast<char16_t>(Base64Chars[b0 >> 2]);
        *o++ = static_cast<char16_t>(Base64Chars[((b0 << 4) | (b1 >> 4)) & 63]);
        *o++ = i + 1 < n ? static_cast<char16_t>(Base64Chars[(b1 << 2) & 63]) : Padding;
        *o++ = Padding;
    }
    return out;
}

}  // namespace

QString EncryptString(const QString &S, const QString &Key) {
    return XorToBase64(S.toUtf8(), Key);
}

QString DecryptString(const QString &S, const QString &Key) {
    QByteArray bytes = Base64ToBytes(S);
    XorProcess(bytes, Key);
    return DecodeUtf8Strict(bytes);
}
