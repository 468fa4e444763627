#include "common/platform/module.h"

#include "common/text.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace quorel::platform {
namespace {

using PathBuffer = std::array<char, 5119>;

constinit ModuleHandle g_ownModule = nullptr;
constinit PathBuffer g_ownPath{};

// Each of these two leaves the path empty rather than cut.

void findProgramPath(PathBuffer& path)
{
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path[length > 0 && static_cast<size_t>(length) < path.size() ? length : 0] = '\0';
}

void findFullPath(const char* name, PathBuffer& path)
{
    const bool relative = name[0] != '/';
    PathBuffer folder{};
    if (relative && getcwd(folder.data(), folder.size()) == nullptr) {
        path[0] = '\0';
        return;
    }
    const int length = std::snprintf(path.data(), path.size(), "%s%s%s", folder.data(), relative ? "/" : "", name);
    if (length < 0 || static_cast<size_t>(length) >= path.size()) {
        path[0] = '\0';
    }
}

} // namespace

// The path is settled now, because the host may have given a relative one and may change its directory later.
ModuleHandle ModuleAttachHook::attach() noexcept
{
    Dl_info symbol{};
    if (dladdr1(&g_ownModule, &symbol, &g_ownModule, RTLD_DL_LINKMAP) == 0) {
        return nullptr;
    }
    const char* name = static_cast<const link_map*>(g_ownModule)->l_name;
    if (isNullOrEmpty(name)) {
        findProgramPath(g_ownPath);
    } else {
        findFullPath(name, g_ownPath);
    }
    return g_ownModule;
}

std::string modulePath(ModuleHandle module)
{
    if (module == nullptr) {
        PathBuffer path;
        findProgramPath(path);
        return path.data();
    }
    return module == g_ownModule ? g_ownPath.data() : "";
}

ModuleHandle loadModule(const char* path)
{
    // To the loader an empty path means the running program.
    return isNullOrEmpty(path) ? nullptr : dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

void* findSymbol(ModuleHandle module, const char* name)
{
    return module != nullptr ? dlsym(module, name) : nullptr;
}

void releaseModule(ModuleHandle module)
{
    if (module != nullptr) {
        dlclose(module);
    }
}

} // namespace quorel::platform
