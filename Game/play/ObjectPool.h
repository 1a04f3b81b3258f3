#pragma once
// The play layer's pools: per kind, the objects in play and the cleaned-up objects waiting for reuse. A pool
// retains each of its objects once, whichever list it is in, and never destroys one while it lives.
#include "Common/List.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

class GameObject;

template <class T> struct ObjectPool {
    using Object = T;
    List<T*> activeList;
    List<T*> freeList;
    // How the pool grew, one step per growth mark it made objects under: the objects made by the end of it.
    struct Growth {
        int mark;
        int size;
    };
    std::vector<Growth> growth;
};

// Counts the objects of a list (for state dumps and tests).
template <class T> int CountObjects(const List<T*>& list) {
    int n = 0;
    for (auto it = list.GetHead(); it; it = it->next)
        ++n;
    return n;
}

// A kind's name as a template argument.
template <std::size_t N> struct PoolName {
    char text[N];
    constexpr PoolName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// One pooled kind and the name it goes by in the state dump.
template <class T, PoolName Name> struct PoolKind {
    using Object = T;
    static constexpr const char* name = Name.text;
};

// Cleans `object` up and moves it from the active to the free list; the lists are left as they are when it
// is not active.
template <class T> void FreeGameObject(T* object, List<T*>& freeList, List<T*>& activeList) {
    object->Cleanup();
    for (auto it = activeList.GetHead(); it; it = it->next) {
        if (it->value != object) continue;
        activeList.Remove(it);
        freeList.AddBack(object);
        return;
    }
}

// Cleans up every active object, head to tail, then moves them all to the free list from the tail.
template <class T> void FreeAllGameObjects(List<T*>& activeList, List<T*>& freeList) {
    for (auto it = activeList.GetHead(); it; it = it->next)
        it->value->Cleanup();
    while (auto* tail = activeList.GetTail())
        freeList.AddBack(activeList.Remove(tail));
}

// One pool per kind, in the order the kinds are listed (the pool order): freeing, pausing and the trash go
// that way, destroying the other way.
template <class... Kinds> class PoolSet {
public:
    PoolSet() = default;
    PoolSet(const PoolSet&) = delete;
    PoolSet& operator=(const PoolSet&) = delete;

    template <class T> ObjectPool<T>& Get() { return std::get<ObjectPool<T>>(pools); }
    template <class T> const ObjectPool<T>& Get() const { return std::get<ObjectPool<T>>(pools); }

    // The tail of the free list (the last one freed comes back first), or a new object the pool retains.
    template <class T> T* Take() {
        List<T*>& free = Get<T>().freeList;
        if (auto* tail = free.GetTail()) return free.Remove(tail);
        T* object = T::create();
        if (!object) return nullptr;
        object->retain();
        Grew(Get<T>().growth);
        return object;
    }
    // Growth from now on is marked `mark`: the play layer counts the waves started in the run, so a long
    // run shows whether its pools still grow.
    void SetGrowthMark(int mark) { growthMark = mark; }
    int GetGrowthMark() const { return growthMark; }
    // A set-up object goes into play at the tail of its active list.
    template <class T> void Activate(T* object) { Get<T>().activeList.AddBack(object); }
    template <class T> void Release(T* object) {
        ObjectPool<T>& pool = Get<T>();
        FreeGameObject(object, pool.freeList, pool.activeList);
    }
    void ReleaseAll() {
        ForEach([](auto& pool) { FreeAllGameObjects(pool.activeList, pool.freeList); });
    }

    // Into its own pool by dynamic type, the first kind that matches (so a kind must come before the kinds
    // it derives from); whether it was pooled at all.
    bool Trash(GameObject* object) {
        bool moved = !object;
        ForEach([&](auto& pool) {
            using T = typename std::remove_reference_t<decltype(pool)>::Object;
            if (moved) return;
            if (auto* o = dynamic_cast<T*>(object)) {
                Release(o);
                moved = true;
            }
        });
        return moved && object;
    }

    // Free lists first, then active lists, each in reverse pool order; the pool's reference to every object
    // goes.
    void Destroy() {
        ForEachReversed([](auto& pool) { DestroyList(pool.freeList); });
        ForEachReversed([](auto& pool) { DestroyList(pool.activeList); });
    }

    template <class F> void ForEach(F&& visit) {
        std::apply([&](auto&... pool) { (visit(pool), ...); }, pools);
    }
    template <class F> void ForEachReversed(F&& visit) {
        std::apply([&](auto&... pool) { VisitReversed(visit, pool...); }, pools);
    }
    // `visit(name, pool)` for each kind, in pool order.
    template <class F> void ForEachNamed(F&& visit) const {
        (visit(Kinds::name, Get<typename Kinds::Object>()), ...);
    }

private:
    template <class Growth> void Grew(std::vector<Growth>& growth) {
        if (!growth.empty() && growth.back().mark == growthMark)
            ++growth.back().size;
        else
            growth.push_back({growthMark, growth.empty() ? 1 : growth.back().size + 1});
    }
    template <class F, class First, class... Rest>
    static void VisitReversed(F& visit, First& first, Rest&... rest) {
        if constexpr (sizeof...(rest) > 0) VisitReversed(visit, rest...);
        visit(first);
    }
    template <class T> static void DestroyList(List<T*>& list) {
        while (auto* tail = list.GetTail()) {
            if (T* object = list.Remove(tail)) object->release();
        }
    }

    std::tuple<ObjectPool<typename Kinds::Object>...> pools;
    int growthMark = 0;
};
