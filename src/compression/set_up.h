#pragma once

namespace quorel {

// The frame of every Init that allocates: a stage whose set-up refuses, or runs out of memory, is left holding nothing.
// Lack of memory goes on as std::bad_alloc, since it is no fault of the format.
template <typename Stage, typename SetUp>
bool setUpOrEnd(Stage& stage, SetUp setUp)
{
    bool ready = false;
    try {
        ready = setUp();
    } catch (...) {
        stage.End();
        throw;
    }
    if (!ready) {
        stage.End();
    }
    return ready;
}

} // namespace quorel
