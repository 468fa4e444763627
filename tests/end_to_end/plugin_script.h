#pragma once

#include <quorel/quorel.h>

#include <string>
#include <vector>

namespace quorel::test {

// How a test directs forwarding_plugin.cpp, and hears from it. The job description carries its address, in decimal,
// as <Script>.
struct PluginScript {
    std::string innerJobInfo; // of the job to which the plug-in passes every call
    std::string throwIn;      // an operation that throws once it has done its work

    std::vector<std::string> calls;
    ContextHandle context = nullptr;
};

} // namespace quorel::test
