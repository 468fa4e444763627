#pragma once

#include <cstdint>

namespace quorel {

inline constexpr uint32_t kVersionMajor = 4;
inline constexpr uint32_t kVersionMinor = 6;
inline constexpr uint32_t kVersionBuild = 26;
inline constexpr const char* kVersionText = "v.04.06.0026";

} // namespace quorel
