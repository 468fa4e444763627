// A shared object of its own, so that its fopen and open are exported and come before the C library's.
#include "end_to_end/failing_opens.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace quorel::test {
namespace {

// The one request that isRefused checks against, set by failOpening. An error of 0 means that
// nothing is refused, whatever the name.
std::string g_fileName;
int g_error = 0;

bool isRefused(std::string_view path)
{
    // The path must be longer than the name and have a slash right before it: for "a.dat",
    // "/tmp/a.dat" is refused, but "/tmp/ba.dat" and a bare "a.dat" are not. The length check also
    // keeps the index below from wrapping around.
    return g_error != 0 && path.size() > g_fileName.size() && path.ends_with(g_fileName) &&
           path[path.size() - g_fileName.size() - 1] == '/';
}

using Open = int (*)(const char*, int, ...);

// The mode is there only when the flags create a file.
int openUnlessRefused(Open next, const char* path, int flags, va_list arguments)
{
    if (path != nullptr && isRefused(path)) {
        errno = g_error;
        return -1;
    }
    // O_TMPFILE consists of several bits, one of them shared with O_DIRECTORY, so the whole mask
    // is compared. Reading a mode that the caller did not pass would be undefined.
    const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return creates ? next(path, flags, va_arg(arguments, mode_t)) : next(path, flags);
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
    // RTLD_NEXT looks up the definition that follows this object's own. A plain call of fopen
    // would come back here without end.
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    if (path != nullptr && quorel::test::isRefused(path)) {
        errno = quorel::test::g_error;
        return nullptr;
    }
    return next(path, mode);
}

extern "C" [[gnu::visibility("default")]] int open(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<quorel::test::Open>(dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = quorel::test::openUnlessRefused(next, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

extern "C" [[gnu::visibility("default")]] int open64(const char* path, int flags, ...)
{
    // Looked up under its own name, so that a caller of open64 gets the C library's open64 and not
    // its open.
    static const auto next = reinterpret_cast<quorel::test::Open>(dlsym(RTLD_NEXT, "open64"));
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = quorel::test::openUnlessRefused(next, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}
