#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "dyn/Value.h"

namespace lumenkit {

// A named record of values kept in the storage folder as one JSON file, loaded when the
// store is first asked for and written whole on flush. The same name always gives the
// same store. Values keep their JSON form: null, booleans, numbers, texts, lists and
// records (maps and objects are stored as records).
class LocalStore {
public:
    struct State {
        std::map<std::string, std::shared_ptr<LocalStore>, std::less<>> open;
        void reset() { *this = State(); }
    };
    static State& state();

    static std::shared_ptr<LocalStore> getLocal(std::string_view name);
    // The file of a store: any name maps to its own safe file name.
    static std::string filepath(std::string_view name);

    const std::string& name() const { return name_; }
    // The record of values (a dyn object).
    const dyn::Value& data() const { return data_; }
    // Writes the whole store now; false with error filled when it cannot.
    bool flush(std::string* error = nullptr);
    // Removes every value, in memory and on disk.
    void clear();

    explicit LocalStore(std::string name);

private:
    void load();
    std::string name_;
    dyn::Value data_;
};

} // namespace lumenkit
