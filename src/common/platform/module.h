// Shared objects: the library's own, and the plug-ins that it loads.
#pragma once

#include <cstdint>
#include <string>

namespace quorel::platform {

using ModuleHandle = void*;

inline constexpr uint32_t kProcessAttach = 1;

// The loader here calls no entry point, so a static object of this class does: its construction calls the function
// with the handle of the module that holds the library, and kProcessAttach. Whatever the function writes to must
// have been constructed by then.
class ModuleAttachHook {
public:
    template <typename EntryPoint>
    explicit ModuleAttachHook(EntryPoint entryPoint) noexcept
    {
        entryPoint(attach(), kProcessAttach, nullptr);
    }

private:
    static ModuleHandle attach() noexcept;
};

// The full path of the library's module for the handle that the hook gave out, and of the running program for null.
// Empty for any other handle, and when the path cannot be told.
std::string modulePath(ModuleHandle module);

// By the loader's usual search. Null on failure; each success needs its own releaseModule.
ModuleHandle loadModule(const char* path);
// Null when the module is null or lacks the symbol.
void* findSymbol(ModuleHandle module, const char* name);
void releaseModule(ModuleHandle module);

} // namespace quorel::platform
