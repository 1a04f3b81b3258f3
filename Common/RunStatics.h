#pragma once
// Statics that hold something of one run (a remembered frame, whether the focus shows): each is a RunStatic,
// defined with the value a run starts from, and AppLifetime::Start resets them all, so a second run in the
// same process (tests, a new application) starts as the first did. A new one needs no line anywhere else.
#include <utility>

class RunStatics {
public:
    // Every RunStatic back to the value it was defined with.
    static void ResetAll();

protected:
    RunStatics();
    ~RunStatics() = default;
    virtual void Reset() = 0;

private:
    RunStatics* next;
    // Constant-initialised, so registrations from any file in any order find it ready.
    static inline RunStatics* first = nullptr;
};

template <typename T> class RunStatic final : public RunStatics {
public:
    explicit RunStatic(T start) : start(start), value(std::move(start)) {}

    operator const T&() const { return value; }
    const T& operator->() const { return value; }
    RunStatic& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }

private:
    void Reset() override { value = start; }

    const T start;
    T value;
};
