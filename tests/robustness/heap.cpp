#include "robustness/heap.h"

#include <expat.h>
#include <libxml/xmlmemory.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quorel::test {

constinit Heap g_heap;

namespace {

// In front of every block.
struct alignas(std::max_align_t) Header {
    size_t size;
};

Header* headerOf(void* block)
{
    return static_cast<Header*>(block) - 1;
}

template <Client client>
void* allocate(size_t size)
{
    if (g_heap.gate != nullptr && g_heap.gate->refuses(client)) {
        return nullptr;
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (header == nullptr) {
        return nullptr;
    }
    header->size = size;
    ++g_heap.allocations;
    ++g_heap.blocksInUse;
    g_heap.bytesInUse += size;
    g_heap.peakBytes = std::max(g_heap.peakBytes, g_heap.bytesInUse);
    return header + 1;
}

[[gnu::noinline]] void release(void* block)
{
    if (block != nullptr) {
        --g_heap.blocksInUse;
        g_heap.bytesInUse -= headerOf(block)->size;
        std::free(headerOf(block));
    }
}

template <Client client>
void* reallocate(void* block, size_t size)
{
    void* moved = allocate<client>(size);
    if (moved != nullptr && block != nullptr) {
        std::memcpy(moved, block, std::min(size, headerOf(block)->size));
        release(block);
    }
    return moved;
}

char* duplicate(const char* text)
{
    void* copy = allocate<Client::Libxml2>(std::strlen(text) + 1);
    return copy != nullptr ? std::strcpy(static_cast<char*>(copy), text) : nullptr;
}

// Before libxml2 has allocated anything.
[[gnu::constructor(101)]] void serveLibxml2()
{
    xmlMemSetup(release, allocate<Client::Libxml2>, reallocate<Client::Libxml2>, duplicate);
}

} // namespace
} // namespace quorel::test

using namespace quorel::test;

// expat takes an allocator for each parser, so this stands in for its own function.
XML_Parser XML_ParserCreate(const XML_Char* encoding)
{
    static constexpr XML_Memory_Handling_Suite kSuite{allocate<Client::Expat>, reallocate<Client::Expat>, release};
    return XML_ParserCreate_MM(encoding, &kSuite, nullptr);
}

// A sanitizer has its own of every form, so none can be left to its default.
void* operator new(size_t size)
{
    void* block = allocate<Client::OperatorNew>(size);
    return block != nullptr ? block : throw std::bad_alloc();
}

// clang-format off
void* operator new[](size_t size)                                 { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept   { return allocate<Client::OperatorNew>(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return allocate<Client::OperatorNew>(size); }
void operator delete(void* block) noexcept                        { release(block); }
void operator delete[](void* block) noexcept                      { release(block); }
void operator delete(void* block, size_t) noexcept                { release(block); }
void operator delete[](void* block, size_t) noexcept              { release(block); }
// clang-format on

// The tests look for leaks themselves, because only they can tell libxml2's own from the library's.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off()
{
    return 1;
}
