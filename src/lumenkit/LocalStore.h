#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "dyn/Value.h"

namespace lumenkit {

// A named record of values kept in the storage folder as one JSON file, loaded when the
// store is first asked for and written whole on flush. The same name always gives the
// same store. Values keep their JSON form: null, booleans, numbers, texts, lists and
// records (maps and objects are stored as records). A file that is there but cannot be
// read is never written over or removed: a damaged one is moved aside (numbered, never
// replacing an earlier copy) and one that cannot be opened or moved is left alone, and
// every flush of that store then fails saying why, as for one past MAXBYTES.
class LocalStore {
public:
    // The largest store file read: a record of values, not a data dump.
    static constexpr std::uint64_t MAXBYTES = 16u << 20;

    struct State {
        std::map<std::string, std::shared_ptr<LocalStore>, std::less<>> open;
        void reset() { *this = State(); }
    };
    static State& state();

    static std::shared_ptr<LocalStore> getLocal(std::string_view name);
    // The file of a store: any name maps to its own safe file name.
    static std::string filepath(std::string_view name);
    // At start-up: removes the temporaries saves left in the storage folder and its stores
    // when the program was killed mid-write; the number removed. Nothing without the lock.
    static int cleartemporaries();

    const std::string& name() const { return name_; }
    // The record of values (a dyn object).
    const dyn::Value& data() const { return data_; }
    // Writes the whole store now; false with error filled when it cannot.
    bool flush(std::string* error = nullptr);
    // Removes every value, in memory and on disk (unless the file could not be read).
    void clear();
    // Why the store's file must not be written, or empty.
    const std::string& blocked() const { return blocked_; }

    explicit LocalStore(std::string name);

private:
    void load();
    void setAside(const std::string& path, const std::string& problem);
    std::string name_;
    dyn::Value data_;
    std::string blocked_;
};

} // namespace lumenkit
