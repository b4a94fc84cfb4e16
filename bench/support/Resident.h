#pragma once

#include <cstdio>

namespace benchsupport {

// The process's resident memory in kilobytes, from /proc; 0 where it cannot be read.
inline long residentkb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

} // namespace benchsupport
