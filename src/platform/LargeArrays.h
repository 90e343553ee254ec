#pragma once

#include <cstddef>
#include <new>

// Memory for the arrays that grow with the number of files: a run's history
// and undo rows, the plan of its blocks, the keys a listing sorts by. The
// first touch of each 4 KB page of fresh memory traps into the kernel, and
// on a virtual machine each trap can cost as much as a rename; an array of
// a hundred thousand rows touches thousands of them. Arrays of a megabyte
// and more are therefore mapped on their own and asked for 2 MB pages, so
// they are backed with a handful of traps. Where the system gives
// no such pages the mapping works as any other memory.
namespace tv {

namespace large_arrays {

// From this size on an array is mapped on its own.
constexpr std::size_t kOwnMappingFrom = std::size_t(1) << 20;

// bytes of memory aligned for align; throws std::bad_alloc when there is none.
void* allocate(std::size_t bytes, std::size_t align);
// Gives back what allocate(bytes, align) returned.
void release(void* p, std::size_t bytes, std::size_t align) noexcept;

}  // namespace large_arrays

// An allocator for std::vector and the like: small arrays come from the heap
// as usual, large ones as above.
template <class T>
struct LargeArrayAllocator {
    using value_type = T;

    LargeArrayAllocator() noexcept = default;
    template <class U>
    LargeArrayAllocator(const LargeArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(large_arrays::allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { large_arrays::release(p, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const LargeArrayAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace tv
