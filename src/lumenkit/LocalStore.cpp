/*
 * Keeps one JSON file per named store and hands out a single shared LocalStore for each name.
 * getLocal loads a store once and remembers it; after that reads and changes happen in memory, and
 * flush writes the whole record back. blocked_ links loading to saving: once it holds a reason,
 * flush and clear leave the file alone.
 */
#include "lumenkit/LocalStore.h"

#include "dyn/Dict.h"
#include "dyn/Json.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Debug.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace lumenkit {

namespace {

using kit::sys::AtomicFile;

bool keptasis(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::uint64_t fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : text) {
        // Without the cast, bytes above 127 could be sign-extended and change the upper bits of
        // the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Lower-case letters, digits, '_' and '-' stay; every other byte becomes %XX, so upper
// and lower case never meet on case-blind file systems. Long names keep a prefix and a
// hash of the whole name.
std::string safefilename(std::string_view name) {
    std::string out = "kv_";
    for (char c : name) {
        if (keptasis(c)) {
            out += c;
        } else {
            // Room for the percent sign, two digits and the terminator. The name "Save 1" ends up
            // as "kv_%53ave%201.json".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        }
    }
    // The limit counts the "kv_" prefix and the escapes: 50 capital letters make 3 + 150 = 153
    // characters. The result is 100 characters, '~' and 16 hash digits, 117 before the extension.
    // A '~' in a name is escaped as %7E, so a shortened name cannot equal an unshortened one.
    if (out.size() > 120) {
        char hash[20];
        std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(fnv1a(name)));
        out = out.substr(0, 100) + hash;
    }
    return out + ".json";
}

} // namespace

LocalStore::State& LocalStore::state() {
    static State s;
    return s;
}

// Starts as an empty record, so data and clear work even when no file could be loaded.
LocalStore::LocalStore(std::string name) : name_(std::move(name)), data_(dyn::Value::object()) {}

std::shared_ptr<LocalStore> LocalStore::getLocal(std::string_view name) {
    auto& open = state().open;
    auto at = open.find(name);
    if (at != open.end()) return at->second;
    auto store = std::make_shared<LocalStore>(std::string(name));
    store->load();
    // Remembered even when loading failed, so later callers share the same store and its blocked_
    // reason.
    open.emplace(std::string(name), store);
    return store;
}

std::string LocalStore::filepath(std::string_view name) {
    const std::string folder = kit::sys::Storage::folder();
    if (folder.empty()) return "";
    return folder + "stores/" + safefilename(name);
}

void LocalStore::load() {
    const std::string path = filepath(name_);
    std::string text, problem;
    if (path.empty()) return;
    if (!AtomicFile::read(path, text, &problem, MAXBYTES)) {
        // An empty problem tells a file that does not exist from one that could not be read.
        if (problem.empty()) return; // nothing saved yet
        blocked_ = problem;
        Debug::log("ERROR: The store \"" + name_ + "\" could not be read (" + problem +
                   "); it is left as it is and will not be written over.");
        return;
    }
    try {
        dyn::Value read = dyn::Json::parse(text, path);
        if (read.isObject()) {
            data_ = read;
            return;
        }
        // Text that parses but is no record, such as a bare number, is treated like a parse error.
        problem = "not a record";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    setAside(path, problem);
}

// A damaged store is kept aside instead of being overwritten by the next flush.
void LocalStore::setAside(const std::string& path, const std::string& problem) {
    std::string aside, error;
    const std::string what =
        "ERROR: The store \"" + name_ + "\" could not be read (" + problem + ")";
    // After a successful move blocked_ stays empty: the store goes on with an empty record and the
    // next flush writes a new file at the old path.
    if (AtomicFile::moveAside(path, ".unreadable", aside, error)) {
        Debug::log(what + "; it was moved to " + aside + ".");
        return;
    }
    blocked_ = problem + "; it could not be moved aside: " + error;
    Debug::log(what + "; moving it aside failed (" + error +
               "), so it is left as it is and will not be written over.");
}

bool LocalStore::flush(std::string* error) {
    auto failed = [error](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    const std::string path = filepath(name_);
    if (path.empty()) return failed("no storage folder");
    if (!blocked_.empty()) {
        return failed("the file could not be read (" + blocked_ + "), so it is not written over");
    }
    std::string why;
    if (!kit::sys::Storage::lock(&why)) return failed(why);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string text;
    try {
        // Turned into text before the file is touched, so a value that makes dump throw leaves the
        // saved file as it was.
        text = dyn::Json::dump(data_, 1);
    } catch (const std::exception& e) {
        return failed(e.what());
    }
    return AtomicFile::write(path, text, error);
}

int LocalStore::cleartemporaries() {
    const std::string folder = kit::sys::Storage::folder();
    if (folder.empty() || !kit::sys::Storage::lock()) return 0;
    return AtomicFile::clearTemporaries(folder) + AtomicFile::clearTemporaries(folder + "stores/");
}

void LocalStore::clear() {
    // The values in memory go in every case; the conditions below concern the file alone.
    data_.asDict().clear();
    const std::string path = filepath(name_);
    // A file that could not be read, or that another copy of the game owns, stays.
    if (!path.empty() && blocked_.empty() && kit::sys::Storage::lock()) AtomicFile::remove(path);
}

} // namespace lumenkit
