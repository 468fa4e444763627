#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace quorel {

// The objects whose addresses the host holds as handles, so that a stale or a made-up handle is never followed.
//
// It is a list of slots that only grows, to the most objects that were ever live at once. A look-up, which every
// raster row needs, takes no lock, and yet is not disturbed by another thread's start or end of another job.
template <typename Object>
class HandleTable {
    struct Slot {
        std::atomic<bool> taken = true;
        std::atomic<bool> held = false;
        std::atomic<Object*> object = nullptr;
        Slot* next = nullptr;
    };
    struct Vacate {
        void operator()(Slot* slot) const { slot->taken = false; }
    };

public:
    // A slot taken before its object is made: a job that has started can then be entered without fail.
    using Reservation = std::unique_ptr<Slot, Vacate>;

    // A live object held for the length of one call. While it is held, every other claim on its handle finds it busy,
    // whichever thread makes it, so that one call cannot take the object from under another. An object taken from a
    // claim leaves its slot only when the claim ends: until then no new object can come to be held there.
    class Claim {
    public:
        Claim() = default;
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim()
        {
            if (m_slot != nullptr) {
                m_slot->held = false;
                if (m_taken) {
                    m_slot->taken = false;
                }
            }
        }

        // Null unless the object is held by this claim.
        Object* object() const { return m_object; }
        // The handle is live, but another claim holds it.
        bool busy() const { return m_busy; }
        // No other call can reach the object from now on.
        std::unique_ptr<Object> take() noexcept
        {
            m_taken = m_slot != nullptr;
            return std::unique_ptr<Object>(m_slot != nullptr ? m_slot->object.exchange(nullptr) : nullptr);
        }

    private:
        friend HandleTable;
        explicit Claim(bool busy) : m_busy(busy) {}
        Claim(Slot* slot, Object* object) : m_slot(slot), m_object(object) {}

        Slot* m_slot = nullptr;
        Object* m_object = nullptr;
        bool m_busy = false;
        bool m_taken = false;
    };

    constexpr HandleTable() = default;
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Objects that are still live are let go of, not destroyed.
    ~HandleTable()
    {
        for (Slot* slot = m_first.exchange(nullptr); slot != nullptr;) {
            const std::unique_ptr<Slot> owned(std::exchange(slot, slot->next));
        }
    }

    Reservation reserve()
    {
        for (Slot* slot = m_first; slot != nullptr; slot = slot->next) {
            if (!slot->taken.exchange(true)) {
                return Reservation(slot);
            }
        }
        Slot* added = std::make_unique<Slot>().release();
        while (!m_first.compare_exchange_weak(added->next, added)) {
        }
        return Reservation(added);
    }

    static Object* enter(Reservation reservation, std::unique_ptr<Object> object) noexcept
    {
        return reservation.release()->object = object.release();
    }

    // Both give null for a handle that is not live.
    Object* find(const void* handle) const noexcept
    {
        const Slot* slot = slotOf(handle);
        return slot != nullptr ? slot->object.load() : nullptr;
    }

    std::unique_ptr<Object> take(const void* handle) noexcept { return empty(slotOf(handle)); }

    Claim claim(const void* handle) noexcept
    {
        Slot* slot = slotOf(handle);
        if (slot == nullptr) {
            return {};
        }
        if (slot->held.exchange(true)) {
            return Claim(true);
        }
        // It may have been taken, and its slot even given to another, since it was found.
        Object* object = slot->object;
        if (object != handle) {
            slot->held = false;
            return {};
        }
        return {slot, object};
    }

    void destroyAll() noexcept
    {
        for (Slot* slot = m_first; slot != nullptr; slot = slot->next) {
            empty(slot);
        }
    }

private:
    Slot* slotOf(const void* handle) const noexcept
    {
        Slot* slot = handle != nullptr ? m_first.load() : nullptr;
        while (slot != nullptr && slot->object != handle) {
            slot = slot->next;
        }
        return slot;
    }

    static std::unique_ptr<Object> empty(Slot* slot) noexcept
    {
        const Reservation vacated(slot);
        return std::unique_ptr<Object>(slot != nullptr ? slot->object.exchange(nullptr) : nullptr);
    }

    std::atomic<Slot*> m_first = nullptr;
};

} // namespace quorel
