#pragma once
// One kind's pool on the play layer: objects in play and cleaned-up objects waiting for reuse. The layer
// retains every pooled object once, whichever list it is in.
#include "Common/List.h"

template <class T> struct ObjectPool {
    using Object = T;
    List<T*> activeList;
    List<T*> freeList;
};

// Counts the objects of a list (for state dumps and tests).
template <class T> int CountObjects(const List<T*>& list) {
    int n = 0;
    for (auto it = list.GetHead(); it; it = it->next)
        ++n;
    return n;
}
