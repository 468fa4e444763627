#include "api/context/handle_table.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

class HandleTables : public testing::Test {
protected:
    // The table itself lets go of what is still in it.
    ~HandleTables() override { table.destroyAll(); }

    int* add(int value) { return table.enter(table.reserve(), std::make_unique<int>(value)); }

    HandleTable<int> table;
};

TEST_F(HandleTables, AClaimIsTheOnlyOneOnItsObjectUntilItEnds)
{
    int* object = add(1);
    {
        const HandleTable<int>::Claim held = table.claim(object);
        ASSERT_EQ(held.object(), object);
        const HandleTable<int>::Claim second = table.claim(object);
        EXPECT_TRUE(second.busy());
        EXPECT_EQ(second.object(), nullptr);
    }
    const HandleTable<int>::Claim again = table.claim(object);
    EXPECT_EQ(again.object(), object);
    EXPECT_FALSE(again.busy());
}

TEST_F(HandleTables, AnObjectTakenFromAClaimLeavesItsSlotOnlyWhenTheClaimEnds)
{
    int* object = add(1);
    {
        HandleTable<int>::Claim held = table.claim(object);
        const std::unique_ptr<int> taken = held.take();
        ASSERT_EQ(taken.get(), object);
        const HandleTable<int>::Claim late = table.claim(object);
        EXPECT_FALSE(late.busy());
        EXPECT_EQ(late.object(), nullptr);

        // The slot that is still held cannot be given to a new object, which would then be busy.
        int* added = add(2);
        EXPECT_EQ(table.claim(added).object(), added);
    }
    EXPECT_EQ(table.claim(object).object(), nullptr);
}

} // namespace
} // namespace quorel
