/*
 * Expansion is recursive: the first brace's choices are each joined to the text before it and to
 * every expansion of the text after it, so the last brace varies fastest, and a name without a
 * full pair of braces comes back unchanged.
 */
#include "Expand.h"

#include <cstdio>

namespace art {

namespace {

std::vector<std::string> choices(const std::string& body) {
    std::vector<std::string> out;
    const auto dots = body.find("..");
    if (dots != std::string::npos) {
        const std::string lo = body.substr(0, dots);
        const int a = std::stoi(lo), b = std::stoi(body.substr(dots + 2));
        // A range that runs downwards, such as 3..1, yields no choices and therefore no names.
        for (int i = a; i <= b; ++i) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(lo.size()), i);
            out.emplace_back(buf);
        }
        return out;
    }
    std::size_t start = 0;
    for (;;) {
        const auto comma = body.find(',', start);
        out.push_back(body.substr(start, comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

} // namespace

std::vector<std::string> expand(const std::string& name) {
    const auto open = name.find('{');
    if (open == std::string::npos) return {name};
    const auto close = name.find('}', open);
    if (close == std::string::npos) return {name};
    std::vector<std::string> out;
    for (const auto& c : choices(name.substr(open + 1, close - open - 1))) {
        std::string tail = name.substr(close + 1);
        // Done before the tail is expanded, so a % may stand inside a later brace: {1,2}{0..%}
        // gives 10, 11, 20, 21, 22.
        for (auto at = tail.find('%'); at != std::string::npos; at = tail.find('%', at))
            tail.replace(at, 1, c);
        for (const auto& rest : expand(tail)) out.push_back(name.substr(0, open) + c + rest);
    }
    return out;
}

} // namespace art
