#include "common/platform/module.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorel::test {
namespace {

using namespace platform;

TEST(Module, TheHookHandsOutTheModuleThatHoldsTheLibrary)
{
    ModuleHandle attached = nullptr;
    const ModuleAttachHook hook([&](ModuleHandle module, uint32_t reason, void*) {
        EXPECT_EQ(reason, 1U);
        attached = module;
    });

    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(modulePath(attached), std::filesystem::canonical("/proc/self/exe"));
}

TEST(Module, ALoadedModuleOffersItsSymbols)
{
    ModuleHandle module = loadModule("libm.so.6");
    const auto roundDown = reinterpret_cast<double (*)(double)>(findSymbol(module, "floor"));

    ASSERT_NE(roundDown, nullptr);
    EXPECT_EQ(roundDown(2.5), 2.0);
    EXPECT_EQ(findSymbol(module, "absent"), nullptr);
    releaseModule(module);
}

TEST(Module, NoModuleIsNotTakenForTheRunningProgram)
{
    EXPECT_EQ(loadModule("/absent/plug-in.so"), nullptr);
    EXPECT_EQ(loadModule(""), nullptr);
    EXPECT_EQ(loadModule(nullptr), nullptr);
    EXPECT_EQ(findSymbol(nullptr, "malloc"), nullptr);
}

} // namespace
} // namespace quorel::test
