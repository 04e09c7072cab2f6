#include "StringCrypt.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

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
void XorProcess(QByteArray &Data, const QString &Key) {
    const qsizetype keyLen = Key.size();
    if (keyLen == 0) {
        Fail(QStringLiteral("密钥不能为空"));
    }
    auto *d = reinterpret_cast<std::uint8_t *>(Data.data());
    const qsizetype n = Data.size();
    const auto *k = reinterpret_cast<const char16_t *>(Key.constData());
    qsizetype ki = 0;
    for (qsizetype i = 0; i < n; ++i) {
        d[i] = static_cast<std::uint8_t>(d[i] ^ (k[ki] & 0xFF));
        if (++ki == keyLen) {
            ki = 0;
        }
    }
}

QString BytesToBase64(const QByteArray &Bytes) {
    const auto *b = reinterpret_cast<const std::uint8_t *>(Bytes.constData());
    const qsizetype n = Bytes.size();
    QString out((n + 2) / 3 * 4, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    qsizetype i = 0;
    for (; i + 3 <= n; i += 3) {
        const std::uint32_t v = (std::uint32_t{b[i]} << 16) | (std::uint32_t{b[i + 1]} << 8) | b[i + 2];
        *o++ = static_cast<char16_t>(Base64Chars[v >> 18]);
        *o++ = static_cast<char16_t>(Base64Chars[(v >> 12) & 63]);
        *o++ = static_cast<char16_t>(Base64Chars[(v >> 6) & 63]);
        *o++ = static_cast<char16_t>(Base64Chars[v & 63]);
    }
    if (i < n) {
        const std::uint32_t b0 = b[i];
        const std::uint32_t b1 = i + 1 < n ? b[i + 1] : 0;
        *o++ = static_cast<char16_t>(Base64Chars[b0 >> 2]);
        *o++ = static_cast<char16_t>(Base64Chars[((b0 << 4) | (b1 >> 4)) & 63]);
        *o++ = i + 1 < n ? static_cast<char16_t>(Base64Chars[(b1 << 2) & 63]) : Padding;
        *o++ = Padding;
    }
    return out;
}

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

QString EncryptString(const QString &S, const QString &Key) {
    QByteArray bytes = S.toUtf8();
    XorProcess(bytes, Key);
    return BytesToBase64(bytes);
}

QString DecryptString(const QString &S, const QString &Key) {
    QByteArray bytes = Base64ToBytes(S);
    XorProcess(bytes, Key);
    return DecodeUtf8Strict(bytes);
}
