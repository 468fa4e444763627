#pragma once

#include "config/model/palette.h"
#include "pdls/rgb.h"

#include <array>
#include <cstdint>

namespace quorel {

class CHPGL2Context;

// The pens that the printer has been given, so that none is defined twice. Widths are in tenths of a millimetre.
// A job only resets the table and announces its size.
class CHPGL2PenTable {
public:
    // Which of a pen's properties a call is about.
    static constexpr uint32_t kColor = 1;
    static constexpr uint32_t kWidth = 2;
    static constexpr uint32_t kColorAndWidth = kColor | kWidth;

    explicit CHPGL2PenTable(CHPGL2Context& context) : m_context(context) {}

    static constexpr uint32_t GetNumPens() { return kNumPens; }
    void Reset();

    // A pen beyond the table is ignored.
    void DefinePen(uint32_t index, uint32_t color, int32_t width, uint32_t what);
    void DefinePenZero(uint32_t color) { DefinePen(0, color, 0, kColor); }
    void DefinePenOne(uint32_t color) { DefinePen(1, color, 0, kColor); }
    void DefinePensFromPalette(const CPalette& palette, uint32_t firstPen);
    // Selects a pen that matches, after defining one if need be. When all are taken, they are reused in turn.
    void SelectPenFor(uint32_t color, int32_t width, uint32_t match);

private:
    static constexpr uint32_t kNumPens = 256;
    static constexpr uint32_t kFirstSharedPen = 2; // pens 0 and 1 are neither searched nor reused
    static constexpr int32_t kNoWidth = -9999;

    struct Pen {
        uint32_t color = kNoColor;
        int32_t width = kNoWidth;
    };

    uint32_t takePen();

    CHPGL2Context& m_context;
    std::array<Pen, kNumPens> m_pens;
    uint32_t m_used = kFirstSharedPen; // one past the highest pen defined
    uint32_t m_ring = kFirstSharedPen; // the next to be reused
};

} // namespace quorel
