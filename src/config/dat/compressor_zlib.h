#pragma once

#include <cstdint>

namespace quorel {

// `length` gives the room at `destination` and receives the number of bytes written. A null destination only asks
// for the room that the real call needs.
class ICryptoCompressor {
public:
    virtual ~ICryptoCompressor() = default;
    virtual bool Compress(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length) const = 0;
    virtual bool Decompress(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length) const = 0;
};

// The plain size, little-endian, and then a zlib stream. A plain size that the stream cannot hold is refused, so
// that a few bytes cannot ask for gigabytes.
class CCompressorZLib : public ICryptoCompressor {
public:
    static constexpr uint32_t kSizeFieldLength = 4;

    bool Compress(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length) const override;
    bool Decompress(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length) const override;
};

} // namespace quorel
