#pragma once

#include <QString>

// The resource path of a design picture compiled into the program (":/builtin/<name>"), the
// picture a control shows until a skin file replaces it.
inline QString BuiltinImagePath(const QString &name) {
    return QStringLiteral(":/builtin/") + name;
}
