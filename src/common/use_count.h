#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace quorel {

// Counts the users of something that must not go while one is left, such as a context under its jobs.
class UseCount {
public:
    // One use, for as long as it lives.
    class Use {
    public:
        Use() = default;
        explicit Use(UseCount& count) noexcept : m_count(&count) { ++count.m_uses; }
        Use(Use&& other) noexcept : m_count(std::exchange(other.m_count, nullptr)) {}
        Use& operator=(Use&& other) noexcept
        {
            Use(std::move(other)).swap(*this);
            return *this;
        }
        ~Use()
        {
            if (m_count != nullptr) {
                --m_count->m_uses;
            }
        }

    private:
        void swap(Use& other) noexcept { std::swap(m_count, other.m_count); }

        UseCount* m_count = nullptr;
    };

    UseCount() = default;
    UseCount(const UseCount&) = delete;
    UseCount& operator=(const UseCount&) = delete;

    Use use() noexcept { return Use(*this); }
    bool inUse() const noexcept { return m_uses != 0; }

private:
    std::atomic<uint32_t> m_uses = 0;
};

} // namespace quorel
