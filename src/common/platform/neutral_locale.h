#pragma once

#include <locale.h>

#include <new>

namespace quorel::platform {

// The "C" locale, for the runtime's functions that would otherwise follow the host's.
class NeutralLocale {
public:
    NeutralLocale() : m_locale(newlocale(LC_ALL_MASK, "C", nullptr))
    {
        if (m_locale == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~NeutralLocale() { freelocale(m_locale); }
    NeutralLocale(const NeutralLocale&) = delete;
    NeutralLocale& operator=(const NeutralLocale&) = delete;

    locale_t get() const { return m_locale; }

private:
    locale_t m_locale;
};

} // namespace quorel::platform
