#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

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
    // No type for no text, as a type argument given by name may be absent.
    static std::optional<ModkitAssetType> fromOptional(const std::optional<std::string>& text);
    static std::string name(ModkitAssetType type);
    // Every name, in the types' order.
    static std::span<const std::string_view> names();
};

} // namespace modkit::backends
