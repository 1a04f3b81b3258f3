#pragma once
// Reference counting. An object starts with one reference owned by its creator; `autorelease` hands that
// reference to the pool, which releases it when the frame ends.
#include <cstddef>
#include <vector>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();     // deletes the object when the count reaches zero
    Ref* autorelease(); // returns this
    unsigned getReferenceCount() const { return referenceCount; }

private:
    unsigned referenceCount = 1;
};

// Holds autoreleased references until `clear`, which the director calls at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects.size(); }

private:
    std::vector<Ref*> objects;
    std::vector<Ref*> draining;
};

// Engine create pattern: construct, init, autorelease; null (and nothing leaked) when init fails.
template <class T, class... Args> T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Replaces a retained pointer: retains the new value, releases the old one.
template <class T> void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine
