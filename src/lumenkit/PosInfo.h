#pragma once

#include "kit/SourceLocation.h"
#include <string>

namespace lumenkit {

// The source position of a call into the debug log.
struct PosInfo {
    std::string fileName;
    int lineNumber = 0;
    std::string className;
    std::string methodName;

    // The position of a call site, with its file named from the source root on.
    static PosInfo here(kit::SourceLocation loc = kit::SourceLocation::current()) {
        std::string file = loc.file_name();
        for (const char* root : {"/src/", "/tests/"}) {
            const auto p = file.rfind(root);
            if (p != std::string::npos) {
                file = file.substr(p + std::char_traits<char>::length(root));
                break;
            }
        }
        return {file, static_cast<int>(loc.line()), "", loc.function_name()};
    }

    bool operator==(const PosInfo&) const = default;
};

} // namespace lumenkit
