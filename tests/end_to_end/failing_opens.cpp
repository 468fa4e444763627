// A shared object of its own, so that its fopen is exported and comes before the C library's.
#include "end_to_end/failing_opens.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace quorel::test {
namespace {

std::string g_fileName;
int g_error = 0;

bool isRefused(std::string_view path)
{
    return g_error != 0 && path.size() > g_fileName.size() && path.ends_with(g_fileName) &&
           path[path.size() - g_fileName.size() - 1] == '/';
}

} // namespace

void failOpening(std::string_view fileName, int error)
{
    g_fileName = fileName;
    g_error = error;
}

} // namespace quorel::test

extern "C" [[gnu::visibility("default")]] std::FILE* fopen(const char* path, const char* mode)
{
    using Open = std::FILE* (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    if (path != nullptr && quorel::test::isRefused(path)) {
        errno = quorel::test::g_error;
        return nullptr;
    }
    return next(path, mode);
}
