// The architecture that the tests' system call filters check first, as each has its own call numbers.
#pragma once

#include <linux/audit.h>

namespace quorel::test {

// 0 where the tests have no filter.
#if defined(__x86_64__)
inline constexpr unsigned kFilterArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr unsigned kFilterArchitecture = AUDIT_ARCH_AARCH64;
#else
inline constexpr unsigned kFilterArchitecture = 0;
#endif

} // namespace quorel::test
