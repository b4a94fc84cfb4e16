/*
 * Converts asset types to their names and back through one table indexed by the enum's numeric
 * value.
 */
#include "modkit/backends/ModkitAssetType.h"

#include <array>
#include <cctype>

namespace modkit::backends {

namespace {

// The order must match the enumerators of ModkitAssetType: a name inserted in the middle would
// shift both directions of the conversion.
constexpr std::array<std::string_view, 11> NAMES = {
    "BYTES",       "TEXT",        "IMAGE",    "VIDEO",    "FONT",   "AUDIO_GENERIC",
    "AUDIO_MUSIC", "AUDIO_SOUND", "MANIFEST", "TEMPLATE", "UNKNOWN"};

} // namespace

ModkitAssetType ModkitAssetTypes::fromString(const std::string& text) {
    std::string upper = text;
    // toupper takes an int in unsigned char range, so a negative char must be cast first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (upper == NAMES[i]) return static_cast<ModkitAssetType>(i);
    return ModkitAssetType::UNKNOWN;
}

std::optional<ModkitAssetType>
ModkitAssetTypes::fromOptional(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return fromString(*text);
}

std::string ModkitAssetTypes::name(ModkitAssetType type) {
    return std::string(NAMES[static_cast<std::size_t>(type)]);
}

std::span<const std::string_view> ModkitAssetTypes::names() { return NAMES; }

} // namespace modkit::backends
