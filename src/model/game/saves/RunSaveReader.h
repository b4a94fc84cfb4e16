#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dyn/Value.h"

namespace utils {

// Reads one value of run-save text. Outside input: every fault (an unknown code, a length
// or index past the end, a class or enumeration that is not registered, a field the class
// lacks, nesting deeper than MAXDEPTH, text left over) raises dyn::Error with a message.
class RunSaveReader {
public:
    static constexpr int MAXDEPTH = 64;
    RunSaveReader(std::string_view text, std::vector<std::string> classes)
        : in_(text), classes_(std::move(classes)) {}
    dyn::Value read();

    static std::string decodetext(std::string_view encoded);

private:
    dyn::Value value(int depth);
    char next();
    [[noreturn]] void fail(const std::string& problem) const;
    std::size_t count();
    std::int32_t integer();
    double floating();
    std::string text();
    std::string newtext();
    dyn::Value list(int depth);
    dyn::Value record(int depth, bool map);
    dyn::Value instance(int depth);
    dyn::Value enumvalue(int depth);
    const dyn::Value& referenced();
    std::size_t reserve();

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<std::string> strings_;
    std::vector<dyn::Value> objects_;
    std::vector<std::string> classes_;
    std::size_t nulls_ = 0; // missing list elements read so far
};

} // namespace utils
