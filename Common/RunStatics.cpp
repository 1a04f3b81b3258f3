/*
 * Chains each RunStatics object into a list at construction; ResetAll walks it.
 */
#include "Common/RunStatics.h"

RunStatics::RunStatics() : next(first) {
    // The newest entry becomes the head, so ResetAll runs in reverse order of construction.
    first = this;
}

void RunStatics::ResetAll() {
    for (RunStatics* entry = first; entry; entry = entry->next)
        entry->Reset();
}
