#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace platform {

// Raised when an INI write cannot be completed; the message names the file.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString &fileName);
    const QString &fileName() const { return m_strFileName; }

private:
    QString m_strFileName;
};

// One INI file, opened anew for every operation; nothing is cached.
//
// Our own reader and writer because the tool needs semantics QSettings lacks on Linux:
// section and key names match without regard to case, a key present with an empty value
// reads as empty (not as the default), the first of duplicate sections or keys wins, and a
// write changes exactly one entry while every other line (comments, order, BOM, CRLF) stays.
class IniFile {
public:
    explicit IniFile(QString fileName) : m_strFileName(std::move(fileName)) {}

    const QString &fileName() const { return m_strFileName; }

    // The value of section/key, trimmed of blanks; strDefault when the file, the section
    // or the key is missing or the file cannot be read.
    QString ReadString(const QString &strSection, const QString &strKey, const QString &strDefault) const;

    // Sets section/key to strValue, creating the file, section or key as needed. Crash-safe:
    // the new content goes to a temporary file that replaces the old one in one rename.
    // Throws IniWriteError when the file cannot be written.
    void WriteString(const QString &strSection, const QString &strKey, const QString &strValue) const;

    struct Entry {
        QString section, key, value;
    };
    // Sets several entries in one replacement of the file: a crash leaves all or none of them.
    void WriteStrings(const QList<Entry> &entries) const;

private:
    QString m_strFileName;
};

// The parsing rules, on text already in memory; exposed for tests and fuzzing.
QString IniLookup(const QString &strContent, const QString &strSection, const QString &strKey,
                  const QString &strDefault);
QString IniReplace(const QString &strContent, const QString &strSection, const QString &strKey,
                   const QString &strValue);
QString IniDecode(const QByteArray &bytes);

}  // namespace platform
