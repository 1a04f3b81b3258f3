#include "engine/core/Ref.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount > 0);
    ++referenceCount;
}

void Ref::release() {
    assert(referenceCount > 0);
    if (--referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed: objects still held at exit stay reachable instead of dangling.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Objects autoreleased while this drain runs land in `objects` and wait for the next drain.
    if (!draining.empty()) return; // a release inside the drain asked for another drain
    draining.swap(objects);
    // Each slot is forgotten as it is released: a stale pointer left in the buffer would keep
    // LeakSanitizer from seeing a leak of anything that was ever autoreleased.
    for (size_t i = 0; i < draining.size(); ++i)
        std::exchange(draining[i], nullptr)->release();
    draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end() ||
           std::find(draining.begin(), draining.end(), object) != draining.end();
}

} // namespace engine
