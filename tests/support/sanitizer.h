#pragma once

// UNDER_SANITIZER is defined when AddressSanitizer instruments this build (GCC or Clang), so that
// long tests can run fewer rounds there.
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_SANITIZER 1
#endif
#endif
