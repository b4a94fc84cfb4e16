/*
 * Installs a callback that copies log lines to one open file and passes all but trace lines on to
 * the default streams.
 */
#include "kit/log/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "kit/log/Log.h"

namespace kit::log {

namespace {

std::FILE*& file() {
    static std::FILE* f = nullptr;
    return f;
}

// Flushed line by line: a crash must not lose the trace that led to it.
void sink(Log::Channel channel, std::string_view line) {
    std::FILE* f = file();
    std::fwrite(line.data(), 1, line.size(), f);
    std::fputc('\n', f);
    std::fflush(f);
    if (channel != Log::Channel::Trace) Log::writeDefault(channel, line);
}

} // namespace

bool LogFile::open(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Only after the new file has opened, so a failure leaves the current one in use.
    close();
    file() = f;
    Log::setCallback(sink);
    return true;
}

void LogFile::close() {
    if (!file()) return;
    // The callback goes first, as sink() needs an open file.
    Log::reset();
    std::fclose(file());
    file() = nullptr;
}

} // namespace kit::log
