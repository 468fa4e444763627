/*
 * Replaces the program's global new and delete with forms built on malloc and free. While an
 * AllocationLimit lives, its thread's requests above the limit fail; its constructor and
 * destructor switch the flag that allocate() reads.
 */
#include "fuzz/allocation_limit.h"

#include <cstdlib>
#include <new>

namespace quorel::test {
namespace {

// One flag for each thread and no count, so two limits on one thread must not overlap: the end of
// either lifts both.
thread_local bool g_isLimited = false;

void* allocate(size_t size) noexcept
{
    // Exactly 1 << 20 bytes still pass.
    return g_isLimited && size > AllocationLimit::kLargest ? nullptr : std::malloc(size);
}

} // namespace

AllocationLimit::AllocationLimit()
{
    g_isLimited = true;
}

AllocationLimit::~AllocationLimit()
{
    g_isLimited = false;
}

} // namespace quorel::test

// Under a sanitizer no form falls back on another, so each is replaced.
// clang-format off
void* operator new(size_t size)
{
    void* block = quorel::test::allocate(size);
    return block != nullptr ? block : throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return quorel::test::allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return quorel::test::allocate(size); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
// clang-format on
