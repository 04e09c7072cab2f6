// Adds failed attempts to the store of $KESTRUNE_ALLUSERS_APPDATA without end, until killed:
// the victim of the crash-safety test.

#include "FailStore.h"

int main() {
    for (;;) {
        gate::AddFailTimes();
    }
}
