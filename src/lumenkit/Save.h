#pragma once

#include <memory>
#include <optional>
#include "kit/SourceLocation.h"
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace lumenkit {

class LocalStore;

// The framework's key-value store: named values in one current store (by default
// "lumenkitgame"), written through to the storage folder on every save. A null value
// counts as absent.
class Save {
public:
    static inline const std::string DEFAULTSTORE = "lumenkitgame";

    struct State {
        std::string _filename;
        std::shared_ptr<LocalStore> so;
        std::optional<std::vector<std::string>> keylist;
        bool keylistdirty = true;
        void reset() { *this = State(); }
    };
    static State& state();

    static void changesavefile(std::string_view filename);
    static bool exists(std::string_view key);
    static bool fileexists(std::string_view filename);
    static dyn::Value loadvalue(std::string_view key, const dyn::Value& defaultvalue);
    // A failed write is logged as "Error: Unable to save "key" in FILE: REASON."; the value
    // stays in memory.
    static void savevalue(std::string_view key, const dyn::Value& value,
                          kit::SourceLocation loc = kit::SourceLocation::current());
    // Clears the named store (the current one when it is its name) in memory and on disk.
    static void delete_(std::string_view filename = DEFAULTSTORE);
    static const std::vector<std::string>& get_keys();
    static const std::string& get_filename();
    static const std::string& set_filename(std::string_view filename);

    // "lumenkit.Save": every operation, "filename" and "keys" by name.
    static const dyn::Class& reflection();

private:
    static LocalStore& current();
};

} // namespace lumenkit
