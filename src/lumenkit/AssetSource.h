#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumenkit {

// One place shipped files come from: the install's data folder, or (in front of it) a mod
// folder. Asset ids are relative paths spelled "data/..."; a source only ever answers for
// ids inside its own root.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // Every id the source holds, in a fixed (sorted) order.
    virtual std::vector<std::string> list() const = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> read(const std::string& id) const = 0;
    // Where platform decoders (pictures, sounds, fonts) find the file.
    virtual std::string filepath(const std::string& id) const = 0;
    // For messages: which source this is.
    virtual std::string describe() const = 0;
};

} // namespace lumenkit
