// Generates one temporary password the way the Generate button does, for a machine code given
// on the command line, and prints it. Used by scripts/run.sh to show the suite working.

#include <QCoreApplication>
#include <cstdio>

#include "Global.h"
#include "MachineCode.h"

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s MACHINE-CODE\n", argv[0]);
        return 2;
    }
    const QString code = Trim(args.at(1));
    if (code.size() != 8) {
        std::fprintf(stderr, "the machine code must be 8 characters long\n");
        return 2;
    }
    const QString toolPw = CreateMachineCode(code);
    if (toolPw.isEmpty()) {
        std::fprintf(stderr, "the console tool gave no password\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(MakeTemporaryPassword(toolPw)));
    return 0;
}
