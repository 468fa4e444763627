#pragma once

#include <array>
#include <string>

namespace quorel {

// A print mode as plain texts. The library itself keeps print modes as CPrintMode.
class CPrintModeStructure {
public:
    virtual ~CPrintModeStructure();

    std::array<std::string, 40> fields;
};

} // namespace quorel
