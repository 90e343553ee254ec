#include "platform/LargeArrays.h"

#include <sys/mman.h>

#include <cstdint>

namespace tv::large_arrays {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

bool ownMapping(std::size_t bytes, std::size_t align) { return bytes >= kOwnMappingFrom && align <= kHugePage; }

}  // namespace

void* allocate(std::size_t bytes, std::size_t align) {
    if (!ownMapping(bytes, align)) {
        if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes, std::align_val_t(align));
        return ::operator new(bytes);
    }
    // A 2 MB page has to start on a 2 MB boundary: map one page more than
    // needed and give back what lies before the boundary and after the end.
    const std::size_t size = roundUp(bytes, kHugePage);
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundUp(start, kHugePage);
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + kHugePage;
    if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(p, size, MADV_HUGEPAGE);  // advice only: without it the pages are simply smaller
#endif
    return p;
}

void release(void* p, std::size_t bytes, std::size_t align) noexcept {
    if (!p) return;
    if (!ownMapping(bytes, align)) {
        if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete(p, std::align_val_t(align));
        else
            ::operator delete(p);
        return;
    }
    ::munmap(p, roundUp(bytes, kHugePage));
}

}  // namespace tv::large_arrays
