#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace art {

// What an earlier run drew: the recipe lines it made, keyed with the drawing program itself,
// so a run redraws only lines that are new or changed, or whose pictures went missing.
class Cache {
public:
    // The cache file, and the program whose change makes every line stale.
    Cache(std::filesystem::path file, const std::filesystem::path& program);
    // Whether this line was made by the same program and its outputs are all there.
    bool fresh(const std::string& line, const std::vector<std::filesystem::path>& outputs) const;
    void made(const std::string& line); // thread-safe
    void save() const;

private:
    std::string key(const std::string& line) const;

    std::filesystem::path file_;
    std::string program_;
    std::set<std::string> before_, now_;
    std::mutex made_; // lines are made on several threads
};

} // namespace art
