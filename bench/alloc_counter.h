#pragma once
// Heap allocations made by this program so far, counted by the replacement operator new of
// alloc_counter.cpp. Benchmarks report the difference over their timed loop as `allocs_per_frame`.
#include <cstdint>

namespace benchsupport {

uint64_t allocationCount();

} // namespace benchsupport
