// Runs a host's steps again and again, with memory running out at each of their allocations in turn.
#pragma once

#include "robustness/heap.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorel::test {

// Whether the steps load the printer database, which reports any failure to do so as TAVRIN_E_DATABASE.
enum class Loading { NoDatabase, Database };

// Refuses the nth allocation of the calls that are made through it, and if it lasts, all later ones. Each of those
// calls must give TAVRIN_OK, as it does with memory enough, or once an allocation has been refused, the code for lack
// of memory: TAVRIN_E_NO_RESOURCES, or where the database is loaded, perhaps TAVRIN_E_DATABASE.
class Shortage final : private Heap::Gate {
public:
    // None at all.
    Shortage() = default;
    Shortage(size_t n, bool lasts, Loading loading) : m_allocationsLeft(n), m_lasts(lasts), m_loading(loading) {}

    template <typename Export, typename... Arguments>
    ApiResultCode call(Export function, Arguments... arguments)
    {
        g_heap.gate = this;
        const ApiResultCode result = function(arguments...);
        g_heap.gate = nullptr;
        checkAfterCall(result);
        return result;
    }

    bool lasts() const { return m_lasts; }
    // Who was refused first, if anyone has been.
    std::optional<Client> victim() const { return m_victim; }

private:
    bool refuses(Client client) override;
    void checkAfterCall(ApiResultCode result);

    size_t m_allocationsLeft = SIZE_MAX;
    bool m_lasts = false;
    Loading m_loading = Loading::NoDatabase;
    std::optional<Client> m_victim;
    bool m_refusedInCall = false;
};

// What the steps have produced; nothing when they were told of a failure and gave up. They leave no object behind.
using Outcome = std::optional<std::string>;
using Steps = std::function<Outcome(Shortage&)>;

// For every n, with a shortage that passes and with one that lasts: the steps have the outcome that they have with
// enough memory, at once or else when they are run again, and they leave no memory, file or lock in use.
void expectToSurviveEveryShortage(Loading loading, const Steps& steps);

} // namespace quorel::test
