#pragma once

#include <string>

namespace openfl::media {

// A sound's tags. Our sounds carry none, so every read is an empty record.
struct ID3Info {
    std::string album;
    std::string artist;
    std::string comment;
    std::string genre;
    std::string songName;
    std::string track;
    std::string year;
};

} // namespace openfl::media
