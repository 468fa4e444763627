#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace quorel::test {

// A new, empty folder that goes, with all it holds, when the object does.
class TempFolder {
public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return m_path.string(); }
    std::string pathOf(std::string_view name) const { return (m_path / name).string(); }

    bool has(std::string_view name) const { return std::filesystem::exists(m_path / name); }
    // Returns the file's path.
    std::string write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;

private:
    std::filesystem::path m_path;
};

// The whole file; empty when there is none.
std::string contentOf(const std::string& path);

using Owner = std::pair<uid_t, gid_t>;

// Of the file that the name leads to; root's when it cannot be told.
Owner ownerOf(const std::string& path);

} // namespace quorel::test
