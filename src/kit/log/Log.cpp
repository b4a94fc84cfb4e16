#include "kit/log/Log.h"

#include <cstdio>

namespace kit::log {

namespace {
Log::Callback& callback() {
    static Log::Callback c;
    return c;
}
} // namespace

void Log::write(std::string_view line) {
    if (callback()) {
        callback()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Log::Callback Log::setCallback(Callback c) {
    Callback old = std::move(callback());
    callback() = std::move(c);
    return old;
}

void Log::reset() { callback() = nullptr; }

} // namespace kit::log
