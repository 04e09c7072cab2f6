/*
 * Walks in from both ends past codes 0 to 32, so an all-blank string yields an empty result.
 */
#include "Text.h"

namespace platform {

QString Trim(const QString &s) {
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 32) {
        ++b;
    }
    while (e > b && s[e - 1].unicode() <= 32) {
        --e;
    }
    return s.mid(b, e - b);
}

}  // namespace platform
