/*
 * Takes a printer stream apart and puts its rasters back together. The cursor moves a view forward
 * over the bytes and throws with the position when something unexpected comes; the data of its
 * commands are views too, so the stream must outlive them. The raster decoder keeps one row
 * decoder for each plane: it needs a compression method first, then the planes of each row in
 * turn, and gives up the finished raster at the end.
 */
#include "support/stream_parsing.h"

#include "support/stream_text.h"

#include <map>
#include <stdexcept>

namespace quorel::test {

std::vector<PixelRow> PrintedPage::rows() const
{
    std::vector<PixelRow> all;
    for (const PrintedRaster& raster : rasters) {
        all.insert(all.end(), raster.rows.begin(), raster.rows.end());
    }
    return all;
}

bool StreamCursor::skip(std::string_view text)
{
    const bool found = startsWith(text);
    m_rest.remove_prefix(found ? text.size() : 0);
    return found;
}

std::string_view StreamCursor::take(size_t count)
{
    require(count <= m_rest.size(), "the stream ends too early");
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

std::string_view StreamCursor::takeUntil(std::string_view end)
{
    // Without `end` in the stream, find() gives npos, which take() refuses as more than is left.
    const std::string_view taken = take(m_rest.find(end));
    skip(end);
    return taken;
}

std::vector<EscapeCommand> StreamCursor::takeEscapeSequence()
{
    require(skip(ESC), "an escape sequence was expected");
    std::string family(take(1));
    if (family == "*" || family == "&") {
        family += take(1);
    } else if (family != "%") {
        return {{family, 0, {}}};
    }
    std::vector<EscapeCommand> commands;
    for (bool goesOn = true; goesOn && !startsWith(ESC);) {
        EscapeCommand& command = commands.emplace_back();
        command.value = takeNumber();
        const char letter = take(1).front();
        goesOn = letter >= 'a' && letter <= 'z';
        require(goesOn || (letter >= 'A' && letter <= 'Z'), "a parameter without its letter");
        command.name = family + static_cast<char>(goesOn ? letter - 'a' + 'A' : letter);
        // For these the number counts the bytes that follow. They are taken before the next turn,
        // or they would be read as parameters; a negative count turns into a huge one, which
        // take() refuses.
        if (command.name.back() == 'W' || command.name == "*bV" || command.name == "*wJ") {
            command.data = take(static_cast<size_t>(command.value));
        }
    }
    return commands;
}

void StreamCursor::require(bool condition, std::string_view complaint) const
{
    if (!condition) {
        // With 100 bytes in the stream and 40 left, the place is byte 60.
        throw std::runtime_error(std::string(complaint) + " at byte " +
                                 std::to_string(m_stream.size() - m_rest.size()) + ", before " +
                                 readable(m_rest.substr(0, 20)));
    }
}

// Without digits the number is 0, so a parameter may be a bare letter.
int64_t StreamCursor::takeNumber()
{
    const bool negative = !skip("+") && skip("-");
    int64_t number = 0;
    while (!atEnd() && isAsciiDigit(m_rest.front())) {
        number = number * 10 + (take(1).front() - '0');
    }
    return negative ? -number : number;
}

RasterDecoder::RasterDecoder(const RasterShape& shape, uint8_t seedFill)
{
    const CRasterFormat& format = shape.format;
    std::string letters;
    for (const _TRasterComponentData& component : format.components) {
        letters += component.letter;
    }
    for (uint32_t plane = 0; plane < format.GetNumPlanes(); ++plane) {
        uint32_t hres = 0;
        uint32_t vres = 0;
        format.GetPlaneResolution(plane, hres, vres);
        // The width counts pixels at the lowest resolution: 100 of them make 200 in a plane of 600
        // when the lowest is 300. Multiplying first keeps the integer division from losing the
        // ratio.
        const size_t pixels = size_t{shape.width} * hres / format.GetMinHorizontalResolution();
        m_planes.emplace_back((pixels * format.GetPlaneBits(plane) + 8 * format.alignment - 1) / 8, seedFill, letters);
    }
}

void RasterDecoder::setMode(int64_t mode)
{
    using enum TCompressionMethod;
    static const std::map<int64_t, TCompressionMethod> kMethods = {{0, Unencoded}, {1, RLE},   {2, TIFF}, {3, Delta},
                                                                   {10, Bert},     {11, Bert}, {12, Taos}};
    if (!kMethods.contains(mode)) {
        throw std::runtime_error("no printer knows compression mode " + std::to_string(mode));
    }
    m_method = kMethods.at(mode);
}

void RasterDecoder::setMethod(TCompressionMethod method)
{
    using enum TCompressionMethod;
    // Kovra and Kovra2 rows go to the decoders that modes 10 to 12 choose, and OSTREL rows are
    // taken as unencoded.
    m_method = method == Kovra ? Bert : method == Kovra2 ? Taos : method == OSTREL ? Unencoded : method;
}

void RasterDecoder::addPlane(std::string_view encoded, bool endsRow)
{
    // Only the last plane may end the row, and it has to: with four planes, endsRow must be true
    // exactly when m_nextPlane is 3.
    if (!m_method || endsRow != (m_nextPlane + 1 == m_planes.size())) {
        throw std::runtime_error(m_method ? "a row with the wrong number of planes" : "a row before its mode");
    }
    if (m_nextPlane == 0) {
        m_raster.rows.emplace_back();
    }
    const PixelRow& plane = m_planes[m_nextPlane].decode(*m_method, PixelRow(encoded.begin(), encoded.end()));
    m_raster.rows.back().insert(m_raster.rows.back().end(), plane.begin(), plane.end());
    m_nextPlane = endsRow ? 0 : m_nextPlane + 1;
}

PrintedRaster RasterDecoder::finish()
{
    if (m_nextPlane != 0) {
        throw std::runtime_error("the raster ends inside a row");
    }
    // The rows are moved out, so a decoder serves one raster only.
    return std::move(m_raster);
}

} // namespace quorel::test
