#pragma once

#include <QString>

namespace platform {

// Removes leading and trailing characters of code 32 or less (blanks and every control
// character). Not QString::trimmed(): that keeps control characters and drops U+00A0 and
// other Unicode spaces, which the tool's input rules must keep.
QString Trim(const QString &s);

}  // namespace platform
