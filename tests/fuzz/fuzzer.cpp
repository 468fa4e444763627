// What libFuzzer calls. Each program is built with one of the targets as QUOREL_FUZZ_TARGET.
#include "fuzz/mutator.h"
#include "fuzz/targets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::string_view asText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

size_t copyOut(const std::string& text, uint8_t* out, size_t room)
{
    return text.copy(reinterpret_cast<char*>(out), room);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        quorel::test::QUOREL_FUZZ_TARGET(asText(data, size));
    } catch (const std::exception& fault) {
        // Not to stderr, which is closed: the library writes there for every document that does not parse.
        std::puts(fault.what());
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed)
{
    std::string text(asText(data, size));
    quorel::test::Mutator(seed).mutate(text);
    return copyOut(text, data, room);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* donor, size_t donorSize,
                                            uint8_t* out, size_t room, unsigned seed)
{
    std::string text(asText(data, size));
    quorel::test::Mutator(seed).graft(text, asText(donor, donorSize));
    return copyOut(text, out, room);
}
