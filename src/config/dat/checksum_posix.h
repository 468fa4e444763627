#pragma once

#include <cstdint>

namespace quorel {

class IChecksum {
public:
    virtual ~IChecksum() = default;
    virtual uint32_t Compute(const uint8_t* data, uint32_t size) const = 0;
};

// The checksum of a .dat image. It guards the length and the first byte only; zlib's own check guards the rest.
class CChecksumPosix : public IChecksum {
public:
    uint32_t Compute(const uint8_t* data, uint32_t size) const override;
};

} // namespace quorel
