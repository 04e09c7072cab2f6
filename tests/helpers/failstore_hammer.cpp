// Counts N failed attempts into the store of $KESTRUNE_ALLUSERS_APPDATA, as a running copy of
// the tool would; used to show that concurrent copies lose none.

#include <QCoreApplication>
#include <cstdlib>

#include "FailStore.h"

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int i = 0; i < n; ++i) {
        gate::AddFailTimes();
    }
    return 0;
}
