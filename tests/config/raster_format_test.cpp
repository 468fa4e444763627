/*
 * Checks the rules of raster formats, the row layout computed from them and the comparison of
 * palettes. Formats come from the helpers interleaved and bitPlanes, and a test bends one property
 * at a time to show which rule refuses it. RowGeometry::of turns a format and a width into planes
 * with offsets and sizes, or returns an empty result if the numbers cannot be handled.
 */
#include "config/model/palette.h"
#include "config/model/raster_format.h"
#include "config/model/row_geometry.h"
#include "support/raster_formats.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorel::test {
namespace {

// Takes the format by value and returns the altered copy, so a variant can be built from a
// temporary within one expression.
CRasterFormat changed(CRasterFormat format, const std::function<void(CRasterFormat&)>& change)
{
    change(format);
    return format;
}

TEST(RasterFormat, Validity)
{
    // The same change is used twice: a component may have its own horizontal resolution when the
    // components lie in separate planes, but not when they are interleaved. The vertical
    // resolution may not differ even between planes.
    const auto finerSecond = [](CRasterFormat& f) { f.components[1].hres = 1200; };
    EXPECT_TRUE(interleaved("I").IsValid());
    EXPECT_TRUE(interleaved("RGB", TCompressionMethod::Kovra2).IsValid());
    EXPECT_TRUE(changed(bitPlanes("KC"), finerSecond).IsValid());

    EXPECT_FALSE(CRasterFormat().IsValid());
    EXPECT_FALSE(interleaved("IK").IsValid());
    EXPECT_FALSE(interleaved("RGB", TCompressionMethod{10}).IsValid());
    EXPECT_FALSE(changed(interleaved("RGB"), finerSecond).IsValid());
    EXPECT_FALSE(changed(bitPlanes("KC"), [](auto& f) { f.components[1].vres = 300; }).IsValid());
    EXPECT_FALSE(changed(bitPlanes("KC"), [](auto& f) { f.components[1].bitPlaneMajor = true; }).IsValid());
    EXPECT_FALSE(changed(bitPlanes("KC"), [](auto& f) { f.planar = TPlanar::NotSet; }).IsValid());
}

// Full equality includes the compression. EqualsIgnoringCompression drops that but still tells 600
// from 300 dpi-style resolution settings apart, and HasSameComponentLayout drops the resolution
// too while keeping the component order, so RGB and BGR differ.
TEST(RasterFormat, ThreeDegreesOfEquality)
{
    const CRasterFormat rgb = interleaved("RGB");
    const CRasterFormat compressed = interleaved("RGB", TCompressionMethod::Delta);
    const CRasterFormat coarse = interleaved("RGB", TCompressionMethod::Unencoded, 300);

    EXPECT_NE(rgb, compressed);
    EXPECT_TRUE(rgb.EqualsIgnoringCompression(compressed));
    EXPECT_FALSE(rgb.EqualsIgnoringCompression(coarse));
    EXPECT_TRUE(rgb.HasSameComponentLayout(coarse));
    EXPECT_FALSE(rgb.HasSameComponentLayout(interleaved("BGR")));
}

TEST(RasterFormat, OnlyInterleavedLightAndIndexedFormatsAreBlankAtFullValue)
{
    EXPECT_EQ(interleaved("XRGB").GetBlankByte(), 0xFF);
    EXPECT_EQ(bitPlanes("I").GetBlankByte(), 0xFF);
    // The colour letters alone do not decide: RGB split into planes is blank at 0, while the
    // interleaved XRGB above is blank at 0xFF.
    EXPECT_EQ(bitPlanes("RGB").GetBlankByte(), 0);
    EXPECT_EQ(interleaved("CMYK").GetBlankByte(), 0);
}

TEST(RowGeometry, PlanesFollowTheirComponents)
{
    // K in two bit planes at twice the resolution of a 2-bit C; rows aligned to 4.
    const _TRasterComponentData components[] = {{'K', 2, true, 1200, 600}, {'C', 2, false, 600, 600}};
    // For a width of 10, K is 20 wide and gives two 1-bit planes, and C stays 10 wide in one 2-bit
    // plane. Each plane thus holds 20 bits and takes 6 bytes, so C starts at 2 * 6 = 12, the row
    // has 3 * 6 = 18 bytes and the widths add up to 20 + 20 + 10 = 50.
    const auto geometry = RowGeometry::of(CRasterFormat(components, TPlanar::Planar, 4, {}), 10);

    ASSERT_TRUE(geometry);
    ASSERT_EQ(geometry->planeCount(), 3U);
    EXPECT_EQ(geometry->plane(1).width, 20U);
    EXPECT_EQ(geometry->plane(1).bits, 1U);
    EXPECT_EQ(geometry->plane(2).bits, 2U);
    EXPECT_EQ(geometry->plane(2).bytes, 6U); // (20 + 31) / 8
    EXPECT_EQ(geometry->plane(2).offset, 12U);
    EXPECT_EQ(geometry->totalWidth(), 50U);
    EXPECT_EQ(geometry->rowBytes(), 18U);
}

TEST(RowGeometry, RefusesWhatWouldWrapOrDivideByZero)
{
    // The largest width whose triple fits: 715827882 * 3 = 2147483646, one below INT32_MAX. One
    // more gives 2147483649 and is refused.
    EXPECT_TRUE(RowGeometry::of(interleaved("RGB"), INT32_MAX / 3));
    EXPECT_FALSE(RowGeometry::of(interleaved("RGB"), INT32_MAX / 3 + 1));
    // Four planes of 2^29 make 2^31, just above INT32_MAX.
    EXPECT_FALSE(RowGeometry::of(bitPlanes("KCMY"), 1U << 29));
    EXPECT_FALSE(RowGeometry::of(interleaved("RGB"), 0));
    EXPECT_FALSE(RowGeometry::of(interleaved("RGB", TCompressionMethod::RLE, 0), 8));
    EXPECT_FALSE(RowGeometry::of(changed(interleaved("RGB"), [](auto& f) { f.alignment = 0; }), 8));
    // Alignment is given in bytes but applied in bits, and this value would wrap when converted.
    EXPECT_FALSE(RowGeometry::of(changed(interleaved("RGB"), [](auto& f) { f.alignment = UINT32_MAX; }), 8));
}

TEST(Palette, EntriesBeyondTheCountDoNotCompare)
{
    const uint32_t colours[] = {0x000000, 0xFFFFFF};
    CPalette other(colours, 2);
    // Index 2 lies outside the count of 2. Writing it neither extends the palette nor affects
    // equality, whereas index 1, changed below, does count.
    other.SetEntry(2, 0x123456);
    EXPECT_EQ(CPalette(colours, 2), other);
    other.SetEntry(1, 0x123456);
    EXPECT_NE(CPalette(colours, 2), other);
}

} // namespace
} // namespace quorel::test
