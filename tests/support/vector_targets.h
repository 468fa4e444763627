#pragma once

#include <gtest/gtest.h>
#include <hwy/targets.h>

namespace quorel::test {

// Runs the body once with each Highway target that this processor has, down to the one without vector instructions.
template <class Body>
void forEachVectorTarget(Body body)
{
    struct Restore {
        ~Restore() { hwy::SetSupportedTargetsForTest(0); }
    } const restore;

    const std::vector<int64_t> targets = hwy::SupportedAndGeneratedTargets();
    EXPECT_NE(targets.back() & (HWY_SCALAR | HWY_EMU128), 0) << "the plain target is not built";
    for (const int64_t target : targets) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        body();
    }
}

} // namespace quorel::test
