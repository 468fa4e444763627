/*
 * Replays an RTL job as a printer would and collects the rasters of each page. The reader passes
 * over PJL until HPGL2 is entered, walks the plot commands byte by byte to the end of the page,
 * and obeys the escape sequences wherever the plot switches to RTL. These set the width, the
 * configuration and the palette; the first two are checked against the expected shape before a
 * raster's rows are decoded. One cursor serves all the steps, so each continues where the last one
 * stopped.
 */
#include "support/stream_parsing.h"
#include "support/stream_text.h"

#include <array>
#include <utility>

namespace quorel::test {
namespace {

// What the printer pushes and pops as its palette.
struct ColorState {
    std::string imageData;  // the record of ESC "*v6W", or
    std::string rasterData; // that of ESC "*g#W"
    std::array<uint32_t, 256> palette{};
};

// Six bytes: an indexed format of 4 bits per pixel gives 00 01 04 08 08 08.
std::string imageDataFor(const CRasterFormat& format)
{
    const auto bits = static_cast<char>(format.GetBitsPerPixel());
    return format.IsIndexed() ? hex("00 01") + bits + hex("08 08 08") : hex("00 03 08 08 08 08");
}

// All but the inks' numbers.
bool describes(std::string_view record, const CRasterFormat& format)
{
    const auto byte = [&](size_t at) -> uint32_t { return static_cast<uint8_t>(record[at]); };
    const auto word = [&](size_t at) { return byte(at) * 256 + byte(at + 1); };
    const size_t count = format.components.size();
    // The size is compared first, so that no byte is read past the record's end: three components
    // need 4 + 8 * 3 = 28 bytes.
    bool same = record.size() == 4 + 8 * count && byte(0) == 7 && byte(1) == count && byte(2) == format.IsPlanar();
    for (size_t i = 0; same && i < count; ++i) {
        const _TRasterComponentData& component = format.components[i];
        // The number of levels has to fit a 16-bit word: 8 bits give 256, while 16 bits give
        // 65536, which wraps to 0.
        same = word(4 + 8 * i) == component.hres && word(6 + 8 * i) == component.vres &&
               word(8 + 8 * i) == (1U << component.bits) % 65536 && byte(10 + 8 * i) == component.bitPlaneMajor;
    }
    return same;
}

class RtlReader {
public:
    RtlReader(std::string_view stream, const RasterShapes& shapes) : m_in(stream), m_shapes(shapes) {}

    std::vector<PrintedPage> read()
    {
        while (!m_in.atEnd()) {
            if (m_in.skip("@PJL ")) {
                if (m_in.takeUntil("\n") == "ENTER LANGUAGE = HPGL2 ") {
                    readPage();
                }
            } else {
                m_in.require(m_in.skip(UEL) || m_in.skip(ESC "E") || m_in.skip(hex("00")), "PJL was expected");
            }
        }
        return m_pages;
    }

private:
    void readPage()
    {
        m_pages.emplace_back();
        m_colors = {ColorState{}};
        m_in.require(m_in.skip(ESC "%1B") && m_in.startsWith("BP"), "a page that does not begin a plot");
        while (!m_in.skip("PG;")) {
            if (m_in.skip(ESC "%1A")) {
                readRtl();
            } else {
                m_in.require(m_in.take(1) != ESC, "an escape sequence inside GL/2");
            }
        }
        m_in.require(m_colors.size() == 1, "a palette is still pushed");
    }

    void readRtl()
    {
        while (!m_in.skip(ESC "%1B")) {
            for (const EscapeCommand& command : m_in.takeEscapeSequence()) {
                m_in.require(command.name[0] != '%' && !command.name.starts_with("*b") && command.name != "*rC",
                             "a command that is out of place between rasters");
                // The whole sequence has been taken by now, so readRaster() goes on behind it, and
                // parameters that follow a "*rA" in the same sequence are obeyed only after the
                // raster.
                obey(command);
            }
        }
    }

    void obey(const EscapeCommand& command)
    {
        const std::string& name = command.name;
        // A missing number reads as 0, so a bare "*pP" pushes too; other values pop.
        if (name == "*pP" && command.value == 0) {
            m_colors.push_back(m_colors.back());
        } else if (name == "*pP") {
            m_in.require(m_colors.size() > 1, "a pop without its push");
            m_colors.pop_back();
        } else if (name == "*vW") {
            // A new configuration replaces the whole entry: the palette starts again at zeros and
            // a record of the other kind is dropped.
            m_colors.back() = {std::string(command.data), "", {}};
        } else if (name == "*gW") {
            m_colors.back() = {"", std::string(command.data), {}};
        } else if (name == "*vA" || name == "*vB" || name == "*vC") {
            // A fills the low byte, B the next and C the third: 1, 2 and 3 gather to 0x00030201.
            // Storing the colour clears them, because the next values are ORed in.
            m_primaries |= static_cast<uint32_t>(command.value) << 8 * (name.back() - 'A');
        } else if (name == "*vI") {
            m_colors.back().palette.at(command.value) = std::exchange(m_primaries, 0);
        } else if (name == "*rS") {
            m_width = command.value;
        } else if (name == "*rA") {
            readRaster();
        }
    }

    void readRaster()
    {
        const RasterShape& shape = m_shapes.next();
        const CRasterFormat& format = shape.format;
        // The reference holds through the loop below, since nothing there pushes or pops.
        const ColorState& colors = m_colors.back();
        m_in.require(m_width == shape.width, "a raster of another width");
        m_in.require(format.IsChunkyRGBOrIndexed() ? colors.imageData == imageDataFor(format)
                                                   : describes(colors.rasterData, format),
                     "the printer is configured for another format");

        RasterDecoder decoder(shape, 0x00);
        while (!m_in.skip(ESC "*rC")) {
            for (const EscapeCommand& command : m_in.takeEscapeSequence()) {
                if (command.name == "*bM") {
                    decoder.setMode(command.value);
                } else {
                    m_in.require(command.name == "*bV" || command.name == "*bW", "a stray command among the rows");
                    // With four planes, a row is three "*bV" and then one "*bW".
                    decoder.addPlane(command.data, command.name == "*bW");
                }
            }
        }
        PrintedRaster& raster = m_pages.back().rasters.emplace_back(decoder.finish());
        if (format.IsIndexed()) {
            // 4 bits per pixel take the first 16 of the 256 entries.
            raster.palette.assign(colors.palette.begin(), colors.palette.begin() + (1 << format.GetBitsPerPixel()));
        }
    }

    StreamCursor m_in;
    ShapeSequence m_shapes;
    std::vector<PrintedPage> m_pages;
    std::vector<ColorState> m_colors; // the one in force is the last
    uint32_t m_primaries = 0;
    int64_t m_width = 0;
};

} // namespace

std::vector<PrintedPage> readRtl(std::string_view stream, const RasterShapes& shapes)
{
    return RtlReader(stream, shapes).read();
}

} // namespace quorel::test
