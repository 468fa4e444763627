#include "common/variant.h"

#include <gtest/gtest.h>

namespace quorel::test {
namespace {

TEST(Variant, ReadsOnlyAsTheKindItHolds)
{
    variant_t value;
    EXPECT_FALSE(value.getBoolRef());
    EXPECT_EQ(value.getUInt(), 0U);

    value.setBool(true);
    EXPECT_TRUE(value.getBool());
    EXPECT_EQ(value.getUInt(), 0U);

    value.setUInt(7);
    EXPECT_FALSE(value.getBool());
    EXPECT_EQ(value.getUInt(), 7U);
}

TEST(Variant, CopiesShareAPayloadThatNoneOfThemCanChange)
{
    variant_t first;
    first.setBool(true);
    const variant_t copy = first;
    EXPECT_EQ(&copy.getBoolRef(), &first.getBoolRef());

    first.setBool(false);
    EXPECT_TRUE(copy.getBool());
}

} // namespace
} // namespace quorel::test
