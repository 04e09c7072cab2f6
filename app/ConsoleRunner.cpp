/*
 * Decodes captured console bytes as UTF-8 up to the first zero byte, and runs a program to return
 * its captured output decoded that way.
 */
#include "ConsoleRunner.h"

QString DecodeConsoleOutput(const QByteArray &bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(end));
}

QString GetRunConsoleResultImageInfo(const QString &strProgram, const QStringList &arguments,
                                     const platform::CaptureOptions &options) {
    return DecodeConsoleOutput(platform::RunAndCapture(strProgram, arguments, options).output);
}
