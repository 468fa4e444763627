// The allocator of this test program. It serves operator new, libxml2 and expat, keeps count, and fails on request.
#pragma once

#include <cstddef>

namespace quorel::test {

enum class Client { OperatorNew, Libxml2, Expat };

struct Heap {
    // Says of each request whether to refuse it.
    class Gate {
    public:
        virtual bool refuses(Client client) = 0;

    protected:
        ~Gate() = default;
    };

    Gate* gate = nullptr;
    size_t allocations = 0;
    size_t blocksInUse = 0;
    size_t bytesInUse = 0;
    size_t peakBytes = 0;
};

// For one thread at a time.
extern Heap g_heap;

} // namespace quorel::test
