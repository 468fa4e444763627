#pragma once

#include <cstdint>
#include <span>

namespace quorel {

// Scrambles a message in place, in as many pieces as the caller likes. No .dat image is scrambled.
class ICrypto {
public:
    virtual ~ICrypto() = default;
    virtual void BeginEncrypt() = 0;
    virtual void Encrypt(std::span<uint8_t> bytes) = 0;
    virtual void Decrypt(std::span<uint8_t> bytes) = 0;
    virtual void BeginDecrypt() = 0;
};

// Combines each byte with a running state. It hides a text from a glance and from nothing more.
class CCryptoXOR : public ICrypto {
public:
    void BeginEncrypt() override { m_state = kInitialState; }
    void Encrypt(std::span<uint8_t> bytes) override;
    void Decrypt(std::span<uint8_t> bytes) override { Encrypt(bytes); }
    void BeginDecrypt() override { BeginEncrypt(); }

private:
    static constexpr uint32_t kInitialState = 1;

    uint32_t m_state = kInitialState;
};

} // namespace quorel
