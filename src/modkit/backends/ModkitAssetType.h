#pragma once

#include <string>

namespace modkit::backends {

// What a mod file holds, by its extension.
enum class ModkitAssetType {
    BYTES,
    TEXT,
    IMAGE,
    VIDEO,
    FONT,
    AUDIO_GENERIC,
    AUDIO_MUSIC,
    AUDIO_SOUND,
    MANIFEST,
    TEMPLATE,
    UNKNOWN
};

// The types by name and back.
class ModkitAssetTypes {
public:
    // Upper-cases the text; UNKNOWN when it names no type.
    static ModkitAssetType fromString(const std::string& text);
    static std::string name(ModkitAssetType type);
};

} // namespace modkit::backends
