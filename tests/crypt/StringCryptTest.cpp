/*
 * Tests EncryptString and DecryptString. The text is UTF-8 encoded, and each byte is XORed with
 * the low byte of the key unit at that byte's position modulo the key length. The result is then
 * Base64-encoded. Decryption reverses these steps and rejects characters outside the Base64
 * alphabet and bytes that are not strict UTF-8. Expected ciphers are rebuilt independently with
 * QByteArray's Base64 routines, and seeded random texts and keys check both directions. Failures
 * arrive as std::runtime_error, and their messages are compared exactly.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <random>
#include <stdexcept>

#include "StringCrypt.h"
#include "TestSupport.h"

namespace {

// Returns the message of a thrown std::runtime_error, or "<no error>" when nothing is thrown, so
// an expected failure that never happens shows up as a mismatch. Other exception types propagate.
std::string ErrorOf(const std::function<void()> &fn) {
    try {
        fn();
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "<no error>";
}

// The cipher bytes behind a Base64 text, decoded by Qt as an independent reference.
QByteArray CipherBytes(const QString &b64) {
    return QByteArray::fromBase64(b64.toLatin1());
}

const QString kZeroKey = QString(QChar(u'\0'));  // XOR with 0 leaves the bytes as they are

TEST(StringCrypt, EncryptsAsUtf8XorKeyThenBase64) {
    EXPECT_EQ(EncryptString("A", "k"), "Kg==");  // 0x41 ^ 0x6B = 0x2A
    EXPECT_EQ(DecryptString("Kg==", "k"), "A");
}

TEST(StringCrypt, EmptyTextGivesEmptyText) {
    EXPECT_EQ(EncryptString("", "k"), "");
    EXPECT_EQ(DecryptString("", "k"), "");
}

// The empty-key error comes even for empty text, in both directions. Only an invalid Base64
// character is reported ahead of it.
TEST(StringCrypt, EmptyKeyFailsBeforeAnythingElseExceptBadBase64) {
    const std::string keyMessage = "密钥不能为空";
    EXPECT_EQ(ErrorOf([] { EncryptString("abc", ""); }), keyMessage);
    EXPECT_EQ(ErrorOf([] { EncryptString("", ""); }), keyMessage);
    EXPECT_EQ(ErrorOf([] { DecryptString("", ""); }), keyMessage);
    EXPECT_EQ(ErrorOf([] { DecryptString("QQ==", ""); }), keyMessage);
    // Base64 is checked first: a bad character is reported, not the key.
    EXPECT_EQ(ErrorOf([] { DecryptString("Q Q=", ""); }), "无效的Base64字符： ");
}

// Each started group of 3 bytes becomes 4 characters, with two '=' when one byte is left over and
// one '=' when two are left. For example, 17 bytes make 5 full groups plus 2 bytes, giving 24
// characters and one '='. Each 'x' is one UTF-8 byte.
TEST(StringCrypt, LengthAndPaddingFollowTheByteCount) {
    struct Case {
        int bytes;
        int chars;
        int padding;
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 4, 2}, Case{2, 4, 1}, Case{3, 4, 0}, Case{4, 8, 2},
                         Case{5, 8, 1}, Case{6, 8, 0}, Case{17, 24, 1}, Case{300, 400, 0}}) {
        const QString out = EncryptString(QString(c.bytes, u'x'), "kestrunetemppw");
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(out.size(), c.chars);
        EXPECT_EQ(out.count(u'='), c.padding);
        if (c.padding > 0) {
            EXPECT_TRUE(out.endsWith(QString(c.padding, u'=')));
        }
    }
}

TEST(StringCrypt, SeventeenCharacterTemporaryPasswordGives24CharactersEndingInOneEquals) {
    const QString out = EncryptString("ABCDEFGHJKLMNPQR0", "kestrunetemppw");
    ASSERT_EQ(out.size(), 24);
    EXPECT_EQ(out.indexOf(u'='), 23);
}

// The key index advances per UTF-8 byte, not per character, so a multi-byte character consumes
// several key units.
TEST(StringCrypt, KeyRepeatsPerByteAndUsesTheLowByteOfEachUnit) {
    const QString text = QStringLiteral("中文 abc 😀 défg");  // 3-, 1-, 4- and 2-byte characters
    const QString key = QStringLiteral("k\u0141y");          // U+0141 acts as 0x41
    const QByteArray plain = text.toUtf8();
    const QByteArray cipher = CipherBytes(EncryptString(text, key));
    ASSERT_EQ(cipher.size(), plain.size());
    const char keyBytes[] = {'k', 0x41, 'y'};
    for (qsizetype i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(static_cast<char>(plain[i] ^ keyBytes[i % 3]), cipher[i]) << "byte " << i;
    }
    // A key unit above 0xFF gives the same cipher as a unit holding only its low byte.
    EXPECT_EQ(EncryptString(text, QStringLiteral("\u0141")), EncryptString(text, "A"));
}

// Decoding stops at the first '=', so anything after it is ignored, including invalid characters.
// Missing padding decodes the same as full padding.
TEST(StringCrypt, PaddingIsOptionalAndEverythingAfterTheFirstEqualsIsIgnored) {
    for (const char *in : {"QQ==", "QQ", "QQ=", "QQ==anything at all: é \n", "QQ=*"}) {
        EXPECT_EQ(DecryptString(in, kZeroKey), "A") << in;
    }
    // A stray character after the last full group is checked but gives no byte.
    EXPECT_EQ(DecryptString("QUJDR", kZeroKey), "ABC");
    // Two characters after the last full group carry one byte, while one leftover character
    // carries none.
    EXPECT_EQ(DecryptString("QUJDRA", kZeroKey), "ABCD");
}

// Decoding stops at the first character outside the alphabet and names it. Whitespace, '-', '_',
// '.', DEL, non-ASCII letters and an emoji all count. The emoji is named whole, not as half a
// surrogate pair.
TEST(StringCrypt, InvalidCharacterBeforeTheFirstEqualsIsNamed) {
    const std::string prefix = "无效的Base64字符：";
    struct Case {
        QString input;
        QString named;
    };
    const Case cases[] =
        {
            {"QQ Q=", " "},      {"QQ\nQ", "\n"}, {"QQ\tQ", "\t"}, {"Q-Q=", "-"},
            {"Q_Q=", "_"},       {"Q.Q=", "."},   {"éQQ=", "é"},   {"QQ😀", "😀"},
            {"\x7fQQ=", "\x7f"}, {"QU*D=", "*"},  // the first bad one is reported, decoding stops there
        };
    for (const Case &c : cases) {
        EXPECT_EQ(ErrorOf([&] { DecryptString(c.input, "k"); }), prefix + c.named.toStdString())
            << c.input.toStdString();
    }
}

TEST(StringCrypt, DecryptedBytesMustBeStrictUtf8) {
    struct Case {
        const char *why;
        const char *bytes;
    };
    const Case invalid[] = {
        {"lone byte FF", "\xff"},
        {"lone continuation", "\x80"},
        {"overlong 2-byte", "\xc0\x80"},
        {"overlong 2-byte C1", "\xc1\xbf"},
        {"overlong 3-byte", "\xe0\x80\x80"},
        {"surrogate D800", "\xed\xa0\x80"},
        {"surrogate DFFF", "\xed\xbf\xbf"},
        {"above U+10FFFF", "\xf4\x90\x80\x80"},
        {"lead byte F5", "\xf5\x80\x80\x80"},
        {"truncated 3-byte", "\xe4\xb8"},
        {"truncated 4-byte", "ab\xf0\x9f\x98"},
        {"truncated 2-byte", "\xc3"},
        {"bad continuation", "\xe4\x41\xad"},
    };
    // Each byte sequence is Base64-encoded directly, so decryption meets exactly those bytes and
    // must throw kInvalidUtf8Message.
    for (const Case &c : invalid) {
        const QString b64 = QString::fromLatin1(QByteArray(c.bytes).toBase64());
        EXPECT_EQ(ErrorOf([&] { DecryptString(b64, kZeroKey); }), kInvalidUtf8Message) << c.why;
    }
    // Boundaries of the well-formed ranges decode.
    const QString valid = QString::fromUtf8(
        "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80"
        "\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf");
    EXPECT_EQ(DecryptString(EncryptString(valid, "key"), "key"), valid);
}

// A leading byte order mark and an embedded NUL are kept: neither is stripped, and neither ends
// the string.
TEST(StringCrypt, ByteOrderMarkAndNulSurviveTheRoundTrip) {
    const QString text = QStringLiteral("\uFEFFstart") + QChar(u'\0') + QStringLiteral("end");
    EXPECT_EQ(DecryptString(EncryptString(text, "k"), "k"), text);
}

// Builds 0..maxLen code points, each drawn from one of four bands that encode to 1, 2, 3 or 4
// UTF-8 bytes. The 3-byte band redraws surrogates, which cannot stand alone as code points.
QString RandomText(std::mt19937 &rng, int maxLen) {
    std::uniform_int_distribution<int> len(0, maxLen);
    std::uniform_int_distribution<int> kind(0, 3);
    QString s;
    for (int n = len(rng); n > 0; --n) {
        char32_t cp = 0;
        switch (kind(rng)) {
            case 0:
                cp = std::uniform_int_distribution<char32_t>(0, 0x7F)(rng);
                break;
            case 1:
                cp = std::uniform_int_distribution<char32_t>(0x80, 0x7FF)(rng);
                break;
            case 2:
                do {
                    cp = std::uniform_int_distribution<char32_t>(0x800, 0xFFFF)(rng);
                } while (cp >= 0xD800 && cp <= 0xDFFF);
                break;
            default:
                cp = std::uniform_int_distribution<char32_t>(0x10000, 0x10FFFF)(rng);
                break;
        }
        s.append(QString::fromUcs4(&cp, 1));
    }
    return s;
}

// Each case uses a key of 1 to 20 units with any value, including 0 and values above 0xFF. The
// reference XORs each UTF-8 byte with the low byte of key unit b % size, then Base64-encodes.
TEST(StringCrypt, RoundTripsAndMatchesAReferenceEncoding) {
    std::mt19937 rng(20261216);
    for (int i = 0; i < 3000; ++i) {
        const QString text = RandomText(rng, 40);
        QString key;
        for (int n = std::uniform_int_distribution<int>(1, 20)(rng); n > 0; --n) {
            key.append(QChar(static_cast<char16_t>(std::uniform_int_distribution<int>(0, 0xFFFF)(rng))));
        }
        const QString cipher = EncryptString(text, key);
        ASSERT_EQ(DecryptString(cipher, key), text) << "case " << i;

        QByteArray expected = text.toUtf8();
        for (qsizetype b = 0; b < expected.size(); ++b) {
            expected[b] = static_cast<char>(expected[b] ^ (key[b % key.size()].unicode() & 0xFF));
        }
        ASSERT_EQ(cipher, QString::fromLatin1(expected.toBase64())) << "case " << i;
    }
}

// Two long random texts are tested against keys from 1 unit to thousands of units, so the key
// wraps many times or only a few. These key units never include 0.
TEST(StringCrypt, LongTextsMatchTheReferenceForEveryKeyLength) {
    std::mt19937 rng(99);
    const QString text = RandomText(rng, 6000) + RandomText(rng, 6000);
    for (const int keyLen : {1, 2, 14, 16, 17, 300, 4097, 5000}) {
        QString key;
        for (int i = 0; i < keyLen; ++i) {
            key.append(QChar(static_cast<char16_t>(std::uniform_int_distribution<int>(1, 0xFFFF)(rng))));
        }
        QByteArray expected = text.toUtf8();
        for (qsizetype b = 0; b < expected.size(); ++b) {
            expected[b] = static_cast<char>(expected[b] ^ (key[b % key.size()].unicode() & 0xFF));
        }
        const QString cipher = EncryptString(text, key);
        ASSERT_EQ(cipher, QString::fromLatin1(expected.toBase64())) << "key length " << keyLen;
        ASSERT_EQ(DecryptString(cipher, key), text) << "key length " << keyLen;
    }
}

}  // namespace
