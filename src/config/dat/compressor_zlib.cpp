/*
 * Packs a buffer into a four-byte size field followed by a zlib stream, and unpacks it again.
 * Callers first pass a null destination to learn the room, then call again with a buffer of that
 * size. `length` changes only on success, so after a refusal it still holds what the caller put
 * in.
 */
#include "config/dat/compressor_zlib.h"

#include "config/dat/little_endian.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace quorel {
namespace {

// Deflate at its best spends two bits on 258 bytes.
constexpr uint64_t kMaxCompressionRatio = 1032;

// Half as much again, except for very short texts, where zlib's own overhead is more.
uint64_t roomForStream(uint32_t size)
{
    // The sum is done in 64 bits, since adding 1 to the largest 32-bit size would wrap to 0.
    return std::max<uint64_t>(size + (uint64_t{size} + 1) / 2, compressBound(size));
}

} // namespace

bool CCompressorZLib::Compress(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length) const
{
    if (size == 0) {
        return false;
    }
    if (destination == nullptr) {
        const uint64_t room = kSizeFieldLength + roomForStream(size);
        // A size of 3,000,000,000 would need 4,500,000,004 bytes, more than `length` can express,
        // so it is refused.
        if (room > UINT32_MAX) {
            return false;
        }
        length = static_cast<uint32_t>(room);
        return true;
    }
    if (source == nullptr || length <= kSizeFieldLength) {
        return false;
    }

    storeLittleEndian32(destination, size);
    uLongf streamLength = length - kSizeFieldLength;
    if (compress(destination + kSizeFieldLength, &streamLength, source, size) != Z_OK) {
        return false;
    }
    length = kSizeFieldLength + static_cast<uint32_t>(streamLength);
    return true;
}

bool CCompressorZLib::Decompress(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length) const
{
    if (source == nullptr || size <= kSizeFieldLength) {
        return false;
    }
    const uint32_t statedSize = loadLittleEndian32(source);
    const uint32_t streamLength = size - kSizeFieldLength;
    // With an 8-byte source the stream has 4 bytes and may state at most 4 * 1032 = 4128.
    if (statedSize > kMaxCompressionRatio * streamLength) {
        return false;
    }
    if (destination == nullptr) {
        length = statedSize;
        return true;
    }

    uLongf plainSize = length;
    const int status = uncompress(destination, &plainSize, source + kSizeFieldLength, streamLength);
    // Running out of memory says nothing about the data, so it is thrown rather than reported as a
    // refusal.
    if (status == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    if (status != Z_OK) {
        return false;
    }
    // The count comes from zlib, not from the size field.
    length = static_cast<uint32_t>(plainSize);
    return true;
}

} // namespace quorel
