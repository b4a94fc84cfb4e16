#pragma once

#include <string>
#include <vector>

// The start-up checks of names that point from one table to another or to a file: an
// episode's generator scripts and cards, a generator file's script, a credit's enemy, and
// the sound events cards name and the sound files events play. Each name that points
// nowhere is one warning; the checks change no data.
class ReferenceChecks {
public:
    static std::vector<std::string> collect();
};
