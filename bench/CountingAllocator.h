#pragma once

// Counts heap allocations while a measured frame runs, by replacing the global
// operator new and delete. Include it in exactly one file of a benchmark
// program. Run with GW_ALLOC_TRACE=N to print a backtrace for the first N
// counted allocations (resolve the "+0x..." offsets with addr2line).

#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace gwbench {

// The counting state of the replaced operator new. Global because operator new
// is: it has nowhere else to live.
struct AllocationCount {
    bool counting = false;
    bool inTrace = false;  // backtrace() may allocate the first time it runs
    int traceLeft = -1;    // -1: GW_ALLOC_TRACE not read yet
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
};

inline constinit AllocationCount g_count;

inline void Trace() {
    if (g_count.traceLeft < 0) {
        const char* setting = std::getenv("GW_ALLOC_TRACE");
        g_count.traceLeft = setting != nullptr ? std::atoi(setting) : 0;
    }
    if (g_count.traceLeft == 0) return;
    --g_count.traceLeft;
    g_count.inTrace = true;
    void* frames[48];
    const int depth = backtrace(frames, 48);
    static constexpr char kHeader[] = "---- allocation in a measured frame:\n";
    // Straight to the descriptor, as backtrace_symbols_fd does: a stream could allocate.
    const ssize_t written = write(STDERR_FILENO, kHeader, sizeof kHeader - 1);
    (void)written;
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    g_count.inTrace = false;
}

inline void Count(std::size_t size) {
    if (!g_count.counting || g_count.inTrace) return;
    ++g_count.allocations;
    g_count.bytes += size;
    Trace();
}

inline void* Allocate(std::size_t size) {
    Count(size);
    return std::malloc(size == 0 ? 1 : size);
}

inline void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count(size);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

}  // namespace gwbench

// ---------------------------------------------------------------- the replaced allocation functions

void* operator new(std::size_t size) {
    if (void* p = gwbench::Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = gwbench::Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return gwbench::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return gwbench::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = gwbench::AllocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = gwbench::AllocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return gwbench::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return gwbench::AllocateAligned(size, alignment);
}

// Kept out of line: inlined into a caller, free() next to the operator new it
// pairs with reads to the compiler as a mismatched pair.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

