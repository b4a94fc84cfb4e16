#pragma once

#include <source_location>
#include <string>

namespace lumenkit {

// Where the data and utility classes send their "ERROR: " lines: the debug log, with the
// position of the code that called them.
class ErrorLog {
public:
    static void line(const std::string& message, std::source_location loc);
};

}  // namespace lumenkit
