#pragma once

#include <QString>

// Reversible text encryption: the UTF-8 bytes of a text XOR a repeating key, written as
// standard Base64 (RFC 4648, padded, no line breaks). Stateless; callable from any thread.
//
// Failures throw std::runtime_error whose what() is UTF-8:
//   "密钥不能为空"                          the key is empty
//   "无效的Base64字符：" + the character   a character before the first "=" is not Base64
//   kInvalidUtf8Message                     the decrypted bytes are not valid UTF-8

QString EncryptString(const QString &S, const QString &Key);
QString DecryptString(const QString &S, const QString &Key);

// The message of the strict UTF-8 decoding failure of DecryptString.
inline constexpr const char *kInvalidUtf8Message =
    "No mapping for the Unicode character exists in the target multi-byte code page.";
