#pragma once

#include <new>

namespace quorel {

// The frame of every Init that allocates: a stage whose set-up refuses, or runs out of memory, is left holding nothing.
template <typename Stage, typename SetUp>
bool setUpOrEnd(Stage& stage, SetUp setUp)
{
    bool ready = false;
    try {
        ready = setUp();
    } catch (const std::bad_alloc&) {
        ready = false;
    }
    if (!ready) {
        stage.End();
    }
    return ready;
}

} // namespace quorel
