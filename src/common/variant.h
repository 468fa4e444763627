#pragma once

#include <memory>

namespace quorel {

// A bool, an unsigned number or nothing. Copies share the payload; setting a value takes a new one, so it never
// changes a copy. Reading the other type gives false or 0.
class variant_t {
public:
    struct TImplBase {
        virtual ~TImplBase() = default;
    };

    template <typename Value>
    struct TImpl final : TImplBase {
        explicit TImpl(Value value) : m_value(value) {}
        Value m_value;
    };

    void setBool(bool value) { m_pImpl = std::make_shared<TImpl<bool>>(value); }
    void setUInt(unsigned int value) { m_pImpl = std::make_shared<TImpl<unsigned int>>(value); }

    bool getBool() const { return get<bool>(); }
    unsigned int getUInt() const { return get<unsigned int>(); }
    const bool& getBoolRef() const { return get<bool>(); }

private:
    template <typename Value>
    const Value& get() const
    {
        static constexpr Value kNothing{};
        const auto* payload = dynamic_cast<const TImpl<Value>*>(m_pImpl.get());
        return payload != nullptr ? payload->m_value : kNothing;
    }

    std::shared_ptr<const TImplBase> m_pImpl;
};

} // namespace quorel
