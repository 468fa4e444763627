/*
 * Reads a stream into pages with their rasters and previews, choosing each step by what comes next
 * at the cursor. A page opens when something first needs it and closes at a form feed or UEL. The
 * page commands must describe a raster before it starts; its rows then go through a RasterDecoder.
 */
#include "support/stream_parsing.h"
#include "support/stream_text.h"

#include <utility>

namespace quorel::test {
namespace {

class Pcl3guiReader {
public:
    Pcl3guiReader(std::string_view stream, const RasterShapes& shapes) : m_in(stream), m_shapes(shapes) {}

    std::vector<PrintedPage> read()
    {
        while (!m_in.atEnd()) {
            if (m_in.skip(FORM_FEED) || m_in.skip(UEL)) {
                // Closing only clears the flag, so a UEL right after a form feed makes no empty
                // page.
                m_pageOpen = false;
            } else if (m_in.skip("@PJL ")) {
                // The space before the line end is part of the match. Other PJL lines are consumed
                // without opening a page.
                if (m_in.takeUntil("\n") == "ENTER LANGUAGE = PCL3GUI ") {
                    page();
                }
            } else if (m_in.skip(ESC "*r1A")) {
                readRaster();
            } else if (!m_in.skip(hex("00")) && !m_in.skip(ESC "E")) {
                readPageCommands();
            }
        }
        return m_pages;
    }

private:
    PrintedPage& page()
    {
        if (!std::exchange(m_pageOpen, true)) {
            m_pages.emplace_back();
        }
        return m_pages.back();
    }

    void readPageCommands()
    {
        PrintedPage& current = page();
        for (const EscapeCommand& command : m_in.takeEscapeSequence()) {
            m_in.require(!command.name.starts_with("*b") && command.name != "*rC", "a raster command outside a raster");
            // The flag outlasts this sequence, as the raster may start in a later one.
            m_described = m_described || command.name == "*gW";
            if (command.name == "*wJ") {
                current.previews.emplace_back(command.data);
            }
        }
    }

    // All the rows are one escape sequence.
    void readRaster()
    {
        // Each raster uses up its description, so the next one needs its own.
        m_in.require(std::exchange(m_described, false), "a raster without its description");
        const RasterShape& shape = m_shapes.next();
        RasterDecoder raster(shape, shape.format.IsChunkyRGBOrIndexed() ? 0xFF : 0x00);
        if (!shape.format.IsPlanar()) {
            raster.setMethod(shape.format.compression.method);
        }
        bool ended = false;
        for (const EscapeCommand& command : m_in.takeEscapeSequence()) {
            // Set anew for each command, so "*bY" must be the last: a command after it makes this
            // false again and the check below fails.
            ended = command.name == "*bY";
            if (command.name == "*bM") {
                raster.setMode(command.value);
            } else if (!ended) {
                m_in.require(command.name == "*bV" || command.name == "*bW", "a stray command among the rows");
                // In PCL, "*bV" brings a plane with more of the row to follow, and "*bW" the last
                // plane of the row.
                raster.addPlane(command.data, command.name == "*bW");
            }
        }
        m_in.require(ended && m_in.skip(ESC "*rC"), "the raster is not closed");
        page().rasters.push_back(raster.finish());
    }

    StreamCursor m_in;
    ShapeSequence m_shapes;
    std::vector<PrintedPage> m_pages;
    bool m_pageOpen = false;
    bool m_described = false;
};

} // namespace

std::vector<PrintedPage> readPcl3gui(std::string_view stream, const RasterShapes& shapes)
{
    return Pcl3guiReader(stream, shapes).read();
}

} // namespace quorel::test
