#pragma once

#include <memory>
#include <string>

namespace utils {

class ContinueSave;

// What loading the run save gives: no save, a save that cannot be used (with why), or
// the record.
struct LoadResult {
    enum class Kind { NoFile, Error, Success };
    Kind kind = Kind::NoFile;
    std::string message;
    std::shared_ptr<ContinueSave> record;

    static LoadResult nofile() { return {}; }
    static LoadResult error(std::string why) { return {Kind::Error, std::move(why), nullptr}; }
    static LoadResult success(std::shared_ptr<ContinueSave> r) {
        return {Kind::Success, "", std::move(r)};
    }
};

} // namespace utils
