#pragma once
#include <cstdio>
#include <cstdlib>

// VG_ASSERT(condition, "what the caller did wrong and what to call instead")
// guards the engine's contract against misuse by game code. It is compiled
// in whenever VELGRAD_ASSERTS is defined (Debug and the sanitizer test
// build), independently of NDEBUG, so the tests exercise every check.
// Bad data in asset files is never asserted: it is logged and skipped.

namespace vg_assert_detail {
[[noreturn]] inline void Fail(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: VG_ASSERT(%s) failed: %s\n", file, line, condition, message);
  std::fflush(stderr);
  std::abort();
}
}  // namespace vg_assert_detail

#if defined(VELGRAD_ASSERTS)
#define VG_ASSERT(condition, message)                                                \
  do {                                                                               \
    if (!(condition)) ::vg_assert_detail::Fail(#condition, message, __FILE__, __LINE__); \
  } while (false)
#else
// Still "uses" the condition so a variable kept only for a check does not
// warn in a release build; it is never evaluated.
#define VG_ASSERT(condition, message) \
  do {                                \
    (void)sizeof(!(condition));       \
  } while (false)
#endif
