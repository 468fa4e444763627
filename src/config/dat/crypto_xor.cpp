#include "config/dat/crypto_xor.h"

namespace quorel {

void CCryptoXOR::Encrypt(std::span<uint8_t> bytes)
{
    // A linear congruential sequence of full period, whose high bits vary the most.
    constexpr uint32_t kMultiplier = 1664525;
    constexpr uint32_t kIncrement = 1013904223;
    for (uint8_t& byte : bytes) {
        m_state = m_state * kMultiplier + kIncrement;
        byte ^= static_cast<uint8_t>(m_state >> 24);
    }
}

} // namespace quorel
