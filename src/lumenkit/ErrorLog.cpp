#include "lumenkit/ErrorLog.h"

#if __has_include("lumenkit/Debug.h")
#include "lumenkit/Debug.h"
#define LUMENKIT_HAS_DEBUG 1
#else
#include <cstdio>
#endif

namespace lumenkit {

void ErrorLog::line(const std::string& message, std::source_location loc) {
#ifdef LUMENKIT_HAS_DEBUG
    Debug::log(message, loc);
#else
    // Until the debug log exists: its standard-output line, file named from src/ on.
    std::string file = loc.file_name();
    auto p = file.rfind("/src/");
    if (p != std::string::npos) file = file.substr(p + 5);
    std::printf("%s:%u: %s\n", file.c_str(), static_cast<unsigned>(loc.line()), message.c_str());
    std::fflush(stdout);
#endif
}

}  // namespace lumenkit
