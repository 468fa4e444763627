/*
 * Gives a test a folder of its own, made by the constructor and removed by the destructor, and
 * reads back files and their owners.
 */
#include "support/temp_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorel::test {

TempFolder::TempFolder(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "quorel-test-XXXXXX").string();
    // mkdtemp() puts the new name over the six X in place, so the pattern becomes the path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create " + pattern);
    }
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const
{
    // The temporary closes at the end of the statement, so the content is written out before the
    // path is returned.
    std::ofstream(m_path / name, std::ios::binary) << content;
    return pathOf(name);
}

std::string TempFolder::read(std::string_view name) const
{
    return contentOf(pathOf(name));
}

std::string contentOf(const std::string& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

Owner ownerOf(const std::string& path)
{
    struct stat status = {};
    stat(path.c_str(), &status);
    return {status.st_uid, status.st_gid};
}

} // namespace quorel::test
