// The parts of which the stream readers are built.
#pragma once

#include "support/row_decoder.h"
#include "support/stream_reader.h"

#include <optional>

namespace quorel::test {

// A parameter of an escape sequence. ESC "*b2m5W" and five bytes gives {"*bM", 2} and {"*bW", 5, the bytes};
// ESC "E" gives {"E"}, and the universal exit {"%X", -12345}.
struct EscapeCommand {
    std::string name;
    int64_t value = 0;
    std::string_view data;
};

class StreamCursor {
public:
    explicit StreamCursor(std::string_view stream) : m_stream(stream), m_rest(stream) {}

    bool atEnd() const { return m_rest.empty(); }
    bool startsWith(std::string_view text) const { return m_rest.starts_with(text); }
    // Passes over the text if it comes next.
    bool skip(std::string_view text);
    std::string_view take(size_t count);
    // What comes before `end`, which is passed over too.
    std::string_view takeUntil(std::string_view end);
    // Up to its capital letter, or to the next escape.
    std::vector<EscapeCommand> takeEscapeSequence();

    // Throws, naming the place in the stream.
    void require(bool condition, std::string_view complaint) const;

private:
    int64_t takeNumber();

    std::string_view m_stream;
    std::string_view m_rest;
};

// Hands out the shapes, raster by raster.
class ShapeSequence {
public:
    explicit ShapeSequence(const RasterShapes& shapes) : m_shapes(shapes) {}
    const RasterShape& next() { return m_shapes.at(std::min(m_count++, m_shapes.size() - 1)); }

private:
    const RasterShapes& m_shapes;
    size_t m_count = 0;
};

// Puts the encoded plane rows of one PCL3GUI or RTL raster together.
class RasterDecoder {
public:
    RasterDecoder(const RasterShape& shape, uint8_t seedFill);

    // By the number that the stream gives it.
    void setMode(int64_t mode);
    // For a stream that does not say.
    void setMethod(TCompressionMethod method);
    void addPlane(std::string_view encoded, bool endsRow);
    PrintedRaster finish();

private:
    std::vector<RowDecoder> m_planes;
    std::optional<TCompressionMethod> m_method;
    size_t m_nextPlane = 0;
    PrintedRaster m_raster;
};

} // namespace quorel::test
