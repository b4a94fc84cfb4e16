#pragma once

#include "kit/log/Log.h"

#include <utility>

namespace kit::log {

// Hears every line of the log for as long as it lives, beside whatever sink holds the log
// then: a program that opens its log file meanwhile does not take the lines away from it.
class LogListener {
public:
    explicit LogListener(Log::LineCallback listener) : id_(Log::listen(std::move(listener))) {}
    ~LogListener() { Log::unlisten(id_); }
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Log::ListenerId id_;
};

} // namespace kit::log
