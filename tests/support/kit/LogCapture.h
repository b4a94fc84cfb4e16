#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/log/Log.h"

namespace testsupport {

// Collects every line written to the log, on every channel, while it lives; the previous
// sink returns after.
class LogCapture {
public:
    using Channel = kit::log::Log::Channel;

    LogCapture()
        : old_(kit::log::Log::setCallback([this](Channel c, std::string_view line) {
              lines_.emplace_back(line);
              channels_.push_back(c);
          })) {}
    ~LogCapture() { kit::log::Log::setCallback(std::move(old_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines of one channel, in order.
    std::vector<std::string> lines(Channel channel) const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (channels_[i] == channel) out.push_back(lines_[i]);
        return out;
    }
    // The lines as the terminal would have shown them, each ended by a newline.
    std::string text() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }
    void clear() {
        lines_.clear();
        channels_.clear();
    }

private:
    std::vector<std::string> lines_;
    std::vector<Channel> channels_;
    kit::log::Log::Callback old_;
};

} // namespace testsupport
