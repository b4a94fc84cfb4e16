#pragma once

// GCC 12 at -O3 reports overlapping or oversized copies (-Wrestrict, -Wstringop-overflow)
// inside the inlined insert, replace and assign of std::string where none can happen. The
// pair silences the two around the one statement that trips them; other compilers see only
// the statement.
#if defined(__GNUC__) && !defined(__clang__)
#define KIT_STRING_FALSE_POSITIVE_BEGIN                                                            \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")                \
        _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")
#define KIT_STRING_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define KIT_STRING_FALSE_POSITIVE_BEGIN
#define KIT_STRING_FALSE_POSITIVE_END
#endif
