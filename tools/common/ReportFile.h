#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// The report a simulator writes once its games are played: its path is tried before the
// first game, so that a path that cannot take it is told at once, and the text is written
// whole or the reason told.
class ReportFile {
public:
    // Why path cannot be written; empty when it can. A file the try made is removed again.
    static std::string unwritable(const std::string& path) {
        const bool existed = ::access(path.c_str(), F_OK) == 0;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) return std::strerror(errno);
        ::close(fd);
        if (!existed) ::unlink(path.c_str());
        return {};
    }
    // Why the text did not all reach the file; empty when it did. A full disk shows only
    // when the buffer goes out, so the flush and the close are checked too.
    static std::string write(const std::string& path, const std::string& text) {
        std::FILE* file = std::fopen(path.c_str(), "w");
        if (file == nullptr) return std::strerror(errno);
        int error = 0;
        if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) error = errno;
        if (std::fflush(file) != 0 && error == 0) error = errno;
        if (std::fclose(file) != 0 && error == 0) error = errno;
        return error == 0 ? std::string() : std::strerror(error);
    }
};
