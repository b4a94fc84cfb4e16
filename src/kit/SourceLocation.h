#pragma once

// The call site of a function, taken as a default argument. Some compilers we build
// with (clang with the system's C++ library, for fuzzing) lack std::source_location, so
// the same interface is built there from the compiler's builtins.

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace kit {
using SourceLocation = std::source_location;
}
#else
#include <cstdint>
namespace kit {
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            std::uint_least32_t line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        SourceLocation loc;
        loc.file_ = file;
        loc.line_ = line;
        loc.function_ = function;
        return loc;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
};
} // namespace kit
#endif
