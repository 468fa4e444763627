// The .dat container of the printer database and the release list:
//
//   0  major version, minor version, build (16 bits, big-endian)
//   4  checksum of all that follows it (32 bits, little-endian)
//   8  size of the plain document (32 bits, little-endian)
//  12  the document as a zlib stream
#pragma once

#include "common/version.h"
#include "config/dat/checksum_posix.h"
#include "config/dat/compressor_zlib.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

struct _TDatFileVersion {
    uint8_t major = 0;
    uint8_t minor = 0;
    uint16_t build = 0;

    bool operator==(const _TDatFileVersion&) const = default;
};

// The version that the library writes.
constexpr _TDatFileVersion kDatFileVersion{kVersionMajor, kVersionMinor, kVersionBuild};
// A coder with this version decodes images of every version.
constexpr _TDatFileVersion kAnyDatFileVersion{UINT8_MAX, UINT8_MAX, UINT16_MAX};

enum class TDatCoderResult { Done = 0, Failed = 1, BadArguments = 2, ChecksumMismatch = 3, VersionMismatch = 4 };

class CDatFileCoder {
public:
    // Without the checksum an image lacks that field; without the compressor the plain document stands in place of
    // the size and the stream. A null version stands for any.
    CDatFileCoder(bool useCompressor, bool useChecksum, const _TDatFileVersion* version);

    // `length` gives the room at `out` and receives the number of bytes written. A null `out` only asks for the room
    // that the real call needs; Decode then checks neither version nor checksum.
    TDatCoderResult Encode(const uint8_t* data, uint32_t size, uint8_t* out, uint32_t& length) const;
    TDatCoderResult Decode(const uint8_t* image, uint32_t size, uint8_t* out, uint32_t& length) const;

    // From the first four bytes of an image.
    static _TDatFileVersion ParseVersion(const uint8_t* image);

private:
    uint32_t headerLength() const;
    TDatCoderResult queryImageSize(uint32_t plainSize, uint32_t& length) const;
    TDatCoderResult queryPlainSize(const uint8_t* image, uint32_t size, uint32_t& length) const;

    std::unique_ptr<ICryptoCompressor> m_pCompressor;
    std::unique_ptr<IChecksum> m_pChecksum;
    _TDatFileVersion m_version;
};

// The image of a text, with kDatFileVersion. Nothing when the coder fails, as it does for an empty text.
std::optional<std::string> encodeDatImage(std::string_view text);

// The text of an image. Nothing when the coder refuses it. Like encodeDatImage, this may throw std::bad_alloc.
std::optional<std::string> decodeDatImage(std::string_view image, _TDatFileVersion expected = kAnyDatFileVersion);

} // namespace quorel
