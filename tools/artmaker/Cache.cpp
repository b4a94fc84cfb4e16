/*
 * Skips work already done by comparing keys built from the program's size, its write time and the
 * recipe line.
 */
#include "Cache.h"

#include <fstream>
#include <system_error>

namespace art {

Cache::Cache(std::filesystem::path file, const std::filesystem::path& program)
    : file_(std::move(file)) {
    // With the error code given, an unreadable program file yields fixed failure values instead of
    // an exception.
    std::error_code e;
    const auto size = std::filesystem::file_size(program, e);
    const auto time = std::filesystem::last_write_time(program, e).time_since_epoch().count();
    program_ = std::to_string(size) + ":" + std::to_string(time);
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) before_.insert(line);
}

std::string Cache::key(const std::string& line) const { return program_ + " " + line; }

bool Cache::fresh(const std::string& line,
                  const std::vector<std::filesystem::path>& outputs) const {
    if (!before_.count(key(line))) return false;
    for (const auto& o : outputs)
        if (!std::filesystem::exists(o)) return false;
    return true;
}

void Cache::made(const std::string& line) {
    const std::lock_guard<std::mutex> hold(made_);
    now_.insert(key(line));
}

// Writes this run's lines only, so a line skipped as fresh must also go through made() or the next
// run forgets it.
void Cache::save() const {
    std::ofstream out(file_);
    for (const auto& k : now_) out << k << "\n";
}

} // namespace art
