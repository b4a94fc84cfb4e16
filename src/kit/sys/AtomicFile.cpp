#include "kit/sys/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace kit::sys {

namespace {

bool fail(std::string* error, const std::string& what, const std::string& path) {
    if (error != nullptr) *error = what + " " + path + ": " + std::strerror(errno);
    return false;
}

// Writes, flushes and closes; the file is closed in every case.
bool writeAll(std::FILE* f, std::string_view bytes) {
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

} // namespace

std::string AtomicFile::temporaryName(const std::string& path) { return path + ".tmp"; }

bool AtomicFile::write(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string temp = temporaryName(path);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return fail(error, "cannot create", temp);
    if (!writeAll(f, bytes)) {
        fail(error, "cannot write", temp);
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        fail(error, "cannot replace", path);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool AtomicFile::read(const std::string& path, std::string& out) {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool AtomicFile::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool AtomicFile::remove(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !exists(path);
}

} // namespace kit::sys
