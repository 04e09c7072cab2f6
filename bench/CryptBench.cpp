// EncryptString and DecryptString against Qt's own UTF-8 and Base64 conversions on the same
// text. The peer does no XOR, so it is the floor of what the cipher has to do.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <random>

#include "StringCrypt.h"

namespace {

// Its 14 characters set the period of the XOR in Reference.
const QString kKey = QStringLiteral("kestrunetemppw");

// The fixed seed gives the same text on every run. About 70% of the characters are printable ASCII
// (1 UTF-8 byte each), 20% come from 0x4E00 upward (3 bytes each) and 10% are U+00E9 (2 bytes).
// Each is one UTF-16 unit.
QString Text(qsizetype units) {
    std::mt19937 rng(7);
    QString s;
    s.reserve(units);
    while (s.size() < units) {
        const int kind = static_cast<int>(rng() % 10);
        if (kind < 7) {
            s.append(QChar(static_cast<char16_t>(0x20 + rng() % 95)));  // mostly ASCII, as passwords
        } else if (kind < 9) {
            s.append(QChar(static_cast<char16_t>(0x4E00 + rng() % 0x5000)));
        } else {
            s.append(QChar(static_cast<char16_t>(0xE9)));
        }
    }
    s.truncate(units);
    return s;
}

// The reference result of the cipher, built from Qt's conversions: asserted once per size.
QString Reference(const QString &text) {
    QByteArray bytes = text.toUtf8();
    // Each UTF-8 byte is XORed with the Latin-1 byte of the key at i mod 14. Byte 14 therefore
    // uses kKey[0] again.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % kKey.size()].toLatin1());
    }
    // Base64 output is ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(bytes.toBase64());
}

void CheckSame(const QString &text) {
    const QString cipher = EncryptString(text, kKey);
    // Both directions are checked: the cipher must match the reference, and decryption must give
    // back the original text.
    if (cipher != Reference(text) || DecryptString(cipher, kKey) != text) {
        std::cerr << "EncryptString or DecryptString differ from the reference\n";
        // Aborting means a wrong cipher produces no timings at all.
        std::abort();
    }
}

void BM_EncryptString(benchmark::State &state) {
    const QString text = Text(state.range(0));
    CheckSame(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncryptString(text, kKey));
    }
    // All four benchmarks report the plaintext's UTF-8 byte count, so their rates compare.
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void BM_Peer_ToUtf8ToBase64(benchmark::State &state) {
    const QString text = Text(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.toUtf8().toBase64());
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void BM_DecryptString(benchmark::State &state) {
    const QString text = Text(state.range(0));
    CheckSame(text);
    const QString cipher = EncryptString(text, kKey);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecryptString(cipher, kKey));
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

void BM_Peer_FromBase64FromUtf8(benchmark::State &state) {
    const QString text = Text(state.range(0));
    // The peer decodes plain Base64 of the UTF-8, made once outside the loop, with no XOR step.
    const QByteArray b64 = text.toUtf8().toBase64();
    for (auto _ : state) {
        benchmark::DoNotOptimize(QString::fromUtf8(QByteArray::fromBase64(b64)));
    }
    state.SetBytesProcessed(state.iterations() * text.toUtf8().size());
}

}  // namespace

// 24 units is about a password's length; 1 << 20 = 1048576 units measures throughput.
BENCHMARK(BM_EncryptString)->Arg(24)->Arg(1 << 20);
BENCHMARK(BM_Peer_ToUtf8ToBase64)->Arg(24)->Arg(1 << 20);
BENCHMARK(BM_DecryptString)->Arg(24)->Arg(1 << 20);
BENCHMARK(BM_Peer_FromBase64FromUtf8)->Arg(24)->Arg(1 << 20);
BENCHMARK_MAIN();
