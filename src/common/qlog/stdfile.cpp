#include "common/qlog/stdfile.h"

#include "common/platform/code_page.h"
#include "common/platform/shared_file.h"
#include "common/text.h"

#include <cstring>
#include <new>

namespace quorel::qlog::formatters {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Where the text that a trim keeps begins: after the last line-end byte up to the cut point, else after the first
// beyond it. One at offset 0 does not count, for a trim that cut between "\r" and "\n" leaves one there. A text
// without any is kept whole; the line that is about to be appended gives the next trim its place.
size_t start_of_kept_text(std::string_view text, size_t cut_point)
{
    size_t line_end = text.find_last_of(kLineEnd, cut_point);
    if (line_end == 0 || line_end == std::string_view::npos) {
        line_end = text.find_first_of(kLineEnd, cut_point);
    }
    return line_end != std::string_view::npos ? line_end + 1 : 0;
}

} // namespace

bool stdfile::create(const char* name, const char* path, const char* pattern, uint32_t maximum_size, uint32_t kept_size)
{
    if (maximum_size != kNoSize) {
        if (kept_size == kNoSize) {
            kept_size = static_cast<uint32_t>(uint64_t{maximum_size} * 3 / 4);
        } else if (kept_size > maximum_size) {
            return false;
        }
    }

    try {
        platform::File file(orEmpty(path), platform::File::Mode::Append);
        return file.isOpen() &&
               register_formatter(std::make_unique<stdfile>(name, pattern, std::move(file), maximum_size, kept_size));
    } catch (const std::bad_alloc&) {
        return false;
    }
}

stdfile::stdfile(const char* name, const char* pattern, platform::File file, uint32_t maximum_size, uint32_t kept_size)
    : formatter(name, pattern), m_file(std::move(file)), m_maximum_size(maximum_size), m_kept_size(kept_size)
{}

bool stdfile::clear()
{
    const platform::FileLock lock(m_file);
    m_file.cutTo(0);
    return true;
}

void stdfile::write_wide(const log_params& record, std::wstring_view line)
{
    write(record, platform::toNarrow(line));
}

void stdfile::write(const log_params& /*record*/, std::string_view line)
{
    const platform::FileLock lock(m_file);
    if (is_full() && !trim()) {
        return;
    }
    m_file.write(line);
    m_file.write(kLineEnd);
    m_file.flush();
}

bool stdfile::is_full() const
{
    return m_maximum_size != kNoSize && m_file.size() >= m_maximum_size;
}

bool stdfile::trim()
{
    size_t kept = 0;
    {
        const platform::FileMapping mapping(m_file);
        const std::span<char> text = mapping.bytes();
        if (text.empty()) {
            return false;
        }
        const size_t start = start_of_kept_text({text.data(), text.size()}, m_maximum_size - m_kept_size);
        kept = text.size() - start;
        std::memmove(text.data(), text.data() + start, kept);
    }
    m_file.cutTo(kept);
    return true;
}

} // namespace quorel::qlog::formatters
