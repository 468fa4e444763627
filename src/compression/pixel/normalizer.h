#pragma once

#include "compression/pixel/pixel_layout.h"

namespace quorel {

// Brings rows of 24- or 32-bit pixels into one of the four 32-bit formats.
class INormalizer {
public:
    struct _INormalizerData {
        virtual ~_INormalizerData() = default;
    };

    virtual ~INormalizer() = default;

    // False for a format that is none of the six pixel formats.
    virtual bool Init(const CRasterFormat& format, uint32_t widthPixels, const _INormalizerData* data) = 0;
    // Converts one row. `source` may lie at any alignment.
    virtual void Normalize(const uint8_t* source, uint32_t* destination) const = 0;
    virtual uint32_t GetOutputRowBytes() const = 0;
    virtual const CRasterFormat& GetNormalizedRasterFormat() const = 0;
    virtual bool End() = 0;
};

// Clears every bit that the coding does not carry, so that pixels which print alike are equal.
class PixelNormalizer : public INormalizer {
public:
    bool Init(const CRasterFormat& format, uint32_t widthPixels, const _INormalizerData* data) override;
    void Normalize(const uint8_t* source, uint32_t* destination) const override;
    uint32_t GetOutputRowBytes() const override { return static_cast<uint32_t>(m_width * kPixelBytes); }
    const CRasterFormat& GetNormalizedRasterFormat() const override;
    bool End() override { return true; }

    // Whether the row is one pixel over and over, and that pixel comes out white. Stops at the first ink.
    bool isBlank(const uint8_t* source) const;

protected:
    explicit PixelNormalizer(PixelCoding coding) : m_coding(coding) {}

private:
    struct Conversion;

    void convert(const uint8_t* source, size_t width, uint32_t* destination) const;

    PixelCoding m_coding;
    const Conversion* m_pConversion = nullptr;
    const PixelLayout* m_layout = nullptr; // of the output
    size_t m_width = 0;
};

class CBertNormalizer final : public PixelNormalizer {
public:
    struct _TBertNormalizerData : _INormalizerData {};

    CBertNormalizer() : PixelNormalizer(PixelCoding::Bert) {}
};

class CTaosNormalizer final : public PixelNormalizer {
public:
    struct _TTaosNormalizerData : _INormalizerData {};

    CTaosNormalizer() : PixelNormalizer(PixelCoding::Taos) {}
};

} // namespace quorel
