#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/log/Log.h"

namespace testsupport {

// Collects every line written to the log while it lives; the previous sink returns after.
class LogCapture {
public:
    LogCapture()
        : old_(kit::log::Log::setCallback(
              [this](std::string_view line) { lines_.emplace_back(line); })) {}
    ~LogCapture() { kit::log::Log::setCallback(std::move(old_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines as standard output would have shown them, each ended by a newline.
    std::string text() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    kit::log::Log::Callback old_;
};

} // namespace testsupport
