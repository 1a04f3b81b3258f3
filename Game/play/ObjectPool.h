#pragma once
// The play layer's pools: per kind, the objects in play and the cleaned-up objects waiting for reuse. A pool
// retains each of its objects once, whichever list it is in, and never destroys one while it lives.
#include "Common/GameObject.h"
#include "Common/List.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <vector>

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
// is not active. This searches the active list; the pool set's own Release goes straight to the node.
template <class T> void FreeGameObject(T* object, List<T*>& freeList, List<T*>& activeList) {
    object->Cleanup();
    for (auto it = activeList.GetHead(); it; it = it->next) {
        if (it->value != object) continue;
        activeList.Remove(it);
        object->poolNode = nullptr;
        freeList.AddBack(object);
        return;
    }
}

// Cleans up every active object, head to tail, then moves them all to the free list from the tail.
template <class T> void FreeAllGameObjects(List<T*>& activeList, List<T*>& freeList) {
    for (auto it = activeList.GetHead(); it; it = it->next)
        it->value->Cleanup();
    while (auto* tail = activeList.GetTail()) {
        T* object = activeList.Remove(tail);
        object->poolNode = nullptr;
        freeList.AddBack(object);
    }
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
    // A new object is marked with its pool set and kind, which route it back here.
    template <class T> T* Take() {
        List<T*>& free = Get<T>().freeList;
        if (auto* tail = free.GetTail()) return free.Remove(tail);
        T* object = T::create();
        if (!object) return nullptr;
        object->retain();
        object->poolOwner = this;
        object->poolKind = KindIndex<T>();
        Grew(Get<T>().growth);
        return object;
    }
    // Growth from now on is marked `mark`: the play layer counts the waves started in the run, so a long
    // run shows whether its pools still grow.
    void SetGrowthMark(int mark) { growthMark = mark; }
    int GetGrowthMark() const { return growthMark; }
    // A set-up object goes into play at the tail of its active list; one of this set's knows its node there.
    template <class T> void Activate(T* object) {
        auto* node = Get<T>().activeList.AddBack(object);
        if (object->poolOwner == this) object->poolNode = node;
    }
    // Cleaned up and to the free list, through its node when Activate gave it one (else searched for).
    template <class T> void Release(T* object) {
        ObjectPool<T>& pool = Get<T>();
        auto* node =
            static_cast<typename List<T*>::Node*>(object->poolOwner == this ? object->poolNode : nullptr);
        if (!node) return FreeGameObject(object, pool.freeList, pool.activeList);
        object->Cleanup();
        if (object->poolNode != node) return; // its clean-up released it already
        object->poolNode = nullptr;
        pool.activeList.Remove(node);
        pool.freeList.AddBack(object);
    }
    void ReleaseAll() {
        ForEach([](auto& pool) { FreeAllGameObjects(pool.activeList, pool.freeList); });
    }

    // Into its own pool, by the kind Take marked it with: no search of types or lists. Objects this set did
    // not make (the pieces an explosion owns, the player, another set's) are left alone. Whether it was
    // pooled here.
    bool Trash(GameObject* object) {
        if (!object || object->poolOwner != this) return false;
        const int kind = object->poolKind;
        if (kind < 0 || kind >= int(sizeof...(Kinds))) return false;
        kReleasers[kind](*this, object);
        return true;
    }
    // The index of T's kind in the list, which Take marks its objects with.
    template <class T> static constexpr int KindIndex() {
        constexpr bool matches[] = {std::is_same_v<T, typename Kinds::Object>...};
        for (int i = 0; i < int(sizeof...(Kinds)); ++i)
            if (matches[i]) return i;
        return -1;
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
    // Release as the kind's own type: the kind says what the object is, so the cast is a static one.
    template <class T> static void ReleaseAs(PoolSet& set, GameObject* object) {
        set.Release(static_cast<T*>(object));
    }
    using Releaser = void (*)(PoolSet&, GameObject*);
    static constexpr Releaser kReleasers[] = {&ReleaseAs<typename Kinds::Object>...};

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
