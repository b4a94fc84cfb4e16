#pragma once

#include <string>

namespace kit::sys {

// A folder that is either set explicitly or found once on first use; always spelled with
// a trailing '/' (unless empty).
class FolderChoice {
public:
    template <class Find>
    const std::string& get(Find find) {
        if (!chosen_.empty()) return chosen_;
        if (found_.empty()) found_ = withslash(find());
        return found_;
    }
    // The empty text goes back to finding the folder.
    void set(const std::string& folder) {
        chosen_ = withslash(folder);
        found_.clear();
    }
    void reset() { *this = FolderChoice(); }

    static std::string withslash(std::string folder) {
        if (!folder.empty() && folder.back() != '/') folder += '/';
        return folder;
    }

private:
    std::string chosen_;
    std::string found_;
};

} // namespace kit::sys
