#pragma once

#include <string>

namespace kit::log {

// The program's log file: every line of every channel, in order. The terminal keeps what
// the user should read (log lines, warnings and errors); the trace is in the file only.
class LogFile {
public:
    // Starts the file afresh and makes it the log's sink. False, with the log left as it
    // was, when the file cannot be written.
    static bool open(const std::string& path, std::string* error = nullptr);
    // Back to the default destinations; the file is closed.
    static void close();
};

} // namespace kit::log
