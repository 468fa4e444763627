/*
 * Reads a job back into one page that holds a raster for each ticket. readOstrel() checks the
 * frame of the job, takeImage() gathers the blocks of rows plane by plane, and takePackedRow()
 * restores the byte order within a row. They share one cursor, so each must consume exactly its
 * own bytes.
 */
#include "support/stream_parsing.h"
#include "support/stream_reader.h"

namespace quorel::test {
namespace {

uint32_t takeLittleEndian(StreamCursor& cursor, size_t count)
{
    uint32_t number = 0;
    const std::string_view bytes = cursor.take(count);
    for (size_t i = 0; i < count; ++i) {
        // The lowest byte comes first: 1B 01 gives 0x011B, or 283. Without the cast to uint8_t, a
        // char above 127 could turn negative and set the higher bits.
        number |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    }
    return number;
}

// Whole 32-bit words, then the remaining bytes at the end of one more.
void takePackedRow(StreamCursor& cursor, uint32_t width, PixelRow& row)
{
    const size_t bytes = (width + 7) / 8;
    // A width of 100 takes 13 bytes: 12 in whole words and a tail of 1. The last word then has 3
    // zero bytes first and the data byte after them.
    const size_t tail = bytes % 4;
    std::string plane(cursor.take(bytes - tail));
    if (tail != 0) {
        cursor.require(cursor.take(4 - tail) == std::string(4 - tail, '\0'), "padding that is not zero");
        plane += cursor.take(tail);
    }
    row.insert(row.end(), plane.begin(), plane.end());
}

PrintedRaster takeImage(StreamCursor& cursor, const RasterShape& shape)
{
    const uint32_t planes = shape.format.GetNumPlanes();
    PrintedRaster image;
    // A block of 27 rows begins with an escape too, but no plane has the id of the letter after it.
    while (!cursor.skip("\033IMAGE END\r\n")) {
        const size_t firstRow = image.rows.size();
        for (uint32_t plane = 0; plane < planes; ++plane) {
            const uint32_t rows = takeLittleEndian(cursor, 1);
            // Only the first plane adds rows to the image; the others must announce the same
            // number. After 32 rows, a block of 5 makes 37, and a later plane with 4 rows fails
            // the check below.
            if (plane == 0) {
                image.rows.resize(firstRow + rows);
            }
            cursor.require(rows >= 1 && rows <= 32 && firstRow + rows == image.rows.size(), "a wrong number of rows");
            // Planes are numbered from 1, but the fifth of five has the number 7: 1, 2, 3, 4, 7.
            cursor.require(takeLittleEndian(cursor, 3) == (planes == 5 && plane == 4 ? 7 : plane + 1), "a wrong plane");
            cursor.require(takeLittleEndian(cursor, 4) == firstRow, "a wrong first row");
            for (uint32_t row = 0; row < rows; ++row) {
                takePackedRow(cursor, shape.width, image.rows[firstRow + row]);
            }
        }
    }
    return image;
}

} // namespace

std::vector<PrintedPage> readOstrel(std::string_view stream, const RasterShapes& shapes)
{
    StreamCursor cursor(stream);
    ShapeSequence sequence(shapes);
    PrintedPage page;
    cursor.require(cursor.skip("\033JOB START\r\n"), "no start of job");
    while (cursor.skip("\033COMMENT ")) {
        cursor.takeUntil("\r\n");
    }
    while (cursor.skip("\033JOB TICKET START\r\n")) {
        cursor.takeUntil("\033JOB TICKET END\r\n");
        cursor.require(cursor.skip("\033IMAGE START\r\n"), "a ticket without an image");
        // Each image takes the next shape, so the shapes must be in the order of the tickets.
        page.rasters.push_back(takeImage(cursor, sequence.next()));
    }
    cursor.require(cursor.skip("\033JOB END\r\n") && cursor.atEnd(), "no end of job");
    return {page};
}

} // namespace quorel::test
