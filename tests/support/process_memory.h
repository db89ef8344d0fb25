#pragma once

namespace dorvent::test {

/// Built with the address sanitizer, which keeps a heap of its own and holds freed memory back.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace dorvent::test
