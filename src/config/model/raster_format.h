#pragma once

#include "common/keyword.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorel {

enum class TCompressionMethod : int32_t {
    Unencoded = 0,
    RLE = 1,
    TIFF = 2,
    OSTREL = 3,
    Delta = 4,
    Adaptative = 5,
    Bert = 6,
    Kovra = 7,
    Taos = 8,
    Kovra2 = 9,
};

inline constexpr Keyword<TCompressionMethod> kCompressionMethodKeywords[] = {
    {"Unencoded", TCompressionMethod::Unencoded}, {"RLE", TCompressionMethod::RLE},
    {"TIFF", TCompressionMethod::TIFF},           {"OSTREL", TCompressionMethod::OSTREL},
    {"Delta", TCompressionMethod::Delta},         {"Adaptative", TCompressionMethod::Adaptative},
    {"Bert", TCompressionMethod::Bert},           {"Kovra", TCompressionMethod::Kovra},
    {"Taos", TCompressionMethod::Taos},           {"Kovra2", TCompressionMethod::Kovra2},
};

// The two component letters that name no colour.
inline constexpr char kIndexLetter = 'I';
inline constexpr char kFillerLetter = 'X';

struct _TRasterComponentData {
    char letter = 0;
    uint32_t bits = 0;
    bool bitPlaneMajor = false; // in a planar row, every bit is a plane of its own
    uint32_t hres = 0;
    uint32_t vres = 0;

    bool operator==(const _TRasterComponentData&) const = default;
};

struct _TRasterCompressionData {
    TCompressionMethod method = TCompressionMethod::Unencoded;
    int32_t filterThresholdMin = 0; // both thresholds count for Kovra and Kovra2 only
    int32_t filterThresholdMax = 0;

    bool operator==(const _TRasterCompressionData&) const = default;
};

enum class TPlanar : int32_t { NotSet = -1, Interleaved = 0, Planar = 1 };

// How a row of pixels is laid out, and how it is compressed. Planes are numbered from 0, in component order.
class CRasterFormat {
public:
    CRasterFormat() = default;
    CRasterFormat(std::span<const _TRasterComponentData> inRowOrder, TPlanar planarity, uint32_t rowAlignment,
                  const _TRasterCompressionData& rowCompression);

    bool IsValid() const;

    bool operator==(const CRasterFormat&) const = default;
    bool EqualsIgnoringCompression(const CRasterFormat& other) const;
    // Ignores the resolutions too.
    bool HasSameComponentLayout(const CRasterFormat& other) const;

    uint32_t GetNumPlanes() const;
    uint32_t GetBitsPerPixel() const;
    // These two give 0 for a plane that the format does not have.
    uint32_t GetPlaneBits(uint32_t plane) const;
    void GetPlaneResolution(uint32_t plane, uint32_t& hres, uint32_t& vres) const;
    // The lowest over the components, each axis on its own.
    uint32_t GetMinHorizontalResolution() const;
    uint32_t GetMinVerticalResolution() const;

    bool IsPlanar() const { return planar != TPlanar::Interleaved; }
    bool IsIndexed() const;
    bool IsNonIndexed() const { return !IsIndexed(); }
    bool IsChunkyRGBOrIndexed() const;
    // The byte that leaves the paper white: full light, or no ink.
    uint8_t GetBlankByte() const { return IsChunkyRGBOrIndexed() ? 0xFF : 0x00; }

    std::vector<_TRasterComponentData> components;
    TPlanar planar = TPlanar::NotSet;
    uint32_t alignment = 0;
    _TRasterCompressionData compression;

private:
    _TRasterComponentData componentOfPlane(uint32_t plane) const;
};

} // namespace quorel
