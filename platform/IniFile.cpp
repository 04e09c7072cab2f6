/*
 * Reads and edits INI text, both in memory and on disk. ForEachLine yields each line with its
 * offsets, and SectionName and SplitEntry classify it. IniLookup and IniReplace share one matching
 * rule: names compare without regard to case, and only the first matching section and key count.
 * ReadString decodes the file and looks up one value. WriteStrings validates every entry, applies
 * IniReplace once per entry to the decoded text, restores a leading BOM and commits through
 * QSaveFile.
 */
#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringView>

namespace platform {

namespace {

// Blanks and tabs around names and values are not part of them, as in the classic INI format.
QStringView TrimBlanks(QStringView s) {
    // Example: for "  a b\t", b stops at 2 and e at 5, giving "a b"; an all-blank line gives an
    // empty view.
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t')) {
        ++b;
    }
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) {
        --e;
    }
    return s.mid(b, e - b);
}

struct Line {
    QStringView text;  // without its line break
    qsizetype begin;   // offset of the line in the content
    qsizetype end;     // offset after the line break
};

// Calls fn(Line) for every line; stops when fn returns false.
template <typename Fn>
void ForEachLine(const QString &strContent, Fn fn) {
    const QStringView all(strContent);
    qsizetype pos = 0;
    while (pos < all.size()) {
        // Both "\n" and "\r\n" end a line, but a lone "\r" does not. For "a\r\nb", the first line
        // is "a" with begin 0 and end 3, and the second is "b" with begin 3 and end 4, because the
        // last line has no break.
        qsizetype nl = all.indexOf(u'\n', pos);
        const qsizetype next = nl < 0 ? all.size() : nl + 1;
        qsizetype stop = nl < 0 ? all.size() : nl;
        if (stop > pos && all[stop - 1] == u'\r') {
            --stop;
        }
        if (!fn(Line{all.mid(pos, stop - pos), pos, next})) {
            return;
        }
        pos = next;
    }
}

// The section name of a "[name]" line, or a null view for any other line.
QStringView SectionName(QStringView line) {
    const QStringView t = TrimBlanks(line);
    // Text after the closing bracket is ignored, so "[Main] ; note" names Main. A "[Main" line
    // without a closing bracket is treated as an ordinary line.
    if (t.size() >= 2 && t.front() == u'[') {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            return TrimBlanks(t.mid(1, close - 1));
        }
    }
    return {};
}

bool SameName(QStringView a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// For a "key=value" line: true with the key and the value, trimmed.
bool SplitEntry(QStringView line, QStringView &key, QStringView &value) {
    // The split is at the first "=", so "a=b=c" gives key "a" and value "b=c".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) {
        return false;
    }
    key = TrimBlanks(line.left(eq));
    value = TrimBlanks(line.mid(eq + 1));
    return !key.isEmpty();
}

}  // namespace

IniWriteError::IniWriteError(const QString &fileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(fileName).toStdString()),
      m_strFileName(fileName) {}

QString IniDecode(const QByteArray &bytes) {
    QByteArrayView v(bytes);
    // Only a leading BOM is dropped; everything else is decoded as UTF-8.
    if (v.startsWith("\xEF\xBB\xBF")) {
        v = v.sliced(3);
    }
    return QString::fromUtf8(v);
}

QString IniLookup(const QString &strContent, const QString &strSection, const QString &strKey,
                  const QString &strDefault) {
    QString result = strDefault;
    bool inSection = false;
    ForEachLine(strContent, [&](const Line &line) {
        const QStringView name = SectionName(line.text);
        if (!name.isNull()) {
            // Reaching the next header after the matched section ends the search, so a later
            // duplicate section is never read.
            if (inSection) {
                return false;  // only the first section of that name counts
            }
            inSection = SameName(name, strSection);
            return true;
        }
        QStringView key, value;
        // Lines before the first header never match, since inSection starts false. A key that is
        // present with an empty value returns "" and not the default.
        if (inSection && SplitEntry(line.text, key, value) && SameName(key, strKey)) {
            result = value.toString();
            return false;
        }
        return true;
    });
    return result;
}

QString IniReplace(const QString &strContent, const QString &strSection, const QString &strKey,
                   const QString &strValue) {
    // A single CRLF anywhere in the content makes every line break added here a CRLF.
    const bool crlf = strContent.contains(QLatin1String("\r\n"));
    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString entry = strKey + u'=' + strValue;

    bool inSection = false;
    bool sectionSeen = false;
    // This starts at the end of the header line and moves past each entry line, so comments and
    // blank lines after the last entry stay below the new entry.
    qsizetype insertAt = -1;  // after the last entry line of the section
    qsizetype replaceBegin = -1, replaceEnd = -1;
    ForEachLine(strContent, [&](const Line &line) {
        const QStringView name = SectionName(line.text);
        if (!name.isNull()) {
            if (inSection) {
                return false;
            }
            inSection = SameName(name, strSection);
            if (inSection) {
                sectionSeen = true;
                insertAt = line.end;
            }
            return true;
        }
        if (!inSection) {
            return true;
        }
        QStringView key, value;
        if (SplitEntry(line.text, key, value)) {
            if (SameName(key, strKey)) {
                replaceBegin = line.begin;
                // The end stops before the line break, so the existing LF or CRLF stays and only
                // the line's text is swapped.
                replaceEnd = line.begin + line.text.size();
                return false;
            }
            insertAt = line.end;
        }
        return true;
    });

    QString out = strContent;
    if (replaceBegin >= 0) {
        out.replace(replaceBegin, replaceEnd - replaceBegin, entry);
    } else if (sectionSeen) {
        // The section's last line may lack a line break when it ends the file.
        const bool needsBreak = insertAt > 0 && out.at(insertAt - 1) != u'\n';
        out.insert(insertAt, (needsBreak ? eol : QString()) + entry + eol);
    } else {
        // A missing section is appended at the end of the text. An empty text becomes "[S]" + eol
        // + "key=value" + eol.
        if (!out.isEmpty() && !out.endsWith(u'\n')) {
            out += eol;
        }
        out += u'[' + strSection + u']' + eol + entry + eol;
    }
    return out;
}

QString IniFile::ReadString(const QString &strSection, const QString &strKey,
                            const QString &strDefault) const {
    QFile file(m_strFileName);
    // A missing or unreadable file reads as the default for every key.
    if (!file.open(QIODevice::ReadOnly)) {
        return strDefault;
    }
    return IniLookup(IniDecode(file.readAll()), strSection, strKey, strDefault);
}

void IniFile::WriteString(const QString &strSection, const QString &strKey, const QString &strValue) const {
    WriteStrings({Entry{strSection, strKey, strValue}});
}

void IniFile::WriteStrings(const QList<Entry> &entries) const {
    // A line break or a stray bracket or "=" would write a different entry than the one asked for.
    const auto breaks = [](const QString &s) { return s.contains(u'\n') || s.contains(u'\r'); };
    // Every entry is checked before the file is opened, so one bad entry throws and leaves the
    // file untouched.
    for (const Entry &e : entries) {
        if (breaks(e.section) || breaks(e.key) || breaks(e.value) || e.key.contains(u'=') ||
            e.section.contains(u']') || TrimBlanks(e.key).isEmpty()) {
            throw std::invalid_argument("INI entry with an unwritable section, key or value");
        }
    }
    QByteArray old;
    bool hadBom = false;
    {
        QFile file(m_strFileName);
        // A missing file counts as empty and is created. An existing file that cannot be read
        // throws instead of being overwritten.
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                throw IniWriteError(m_strFileName);
            }
            old = file.readAll();
            hadBom = old.startsWith("\xEF\xBB\xBF");
        }
    }
    QString text = IniDecode(old);
    for (const Entry &e : entries) {
        // Each replacement works on the result of the one before, so if two entries name the same
        // key, the later value is the one written.
        text = IniReplace(text, e.section, e.key, e.value);
    }
    QByteArray bytes = text.toUtf8();
    if (hadBom) {
        bytes.prepend("\xEF\xBB\xBF");
    }
    QSaveFile out(m_strFileName);
    // Any failure before commit leaves the old file in place, because QSaveFile renames its
    // temporary file over the target only when commit succeeds.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        throw IniWriteError(m_strFileName);
    }
}

}  // namespace platform
