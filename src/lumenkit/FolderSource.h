#pragma once

#include <cstdint>

#include "lumenkit/AssetSource.h"

namespace lumenkit {

// The files under root/data/, listed as "data/..." ids. Symbolic links to folders are not
// followed, and no symbolic link that leads outside root/data/ is used: the resolved path
// of every file it lists, reads or names stays inside that folder.
class FolderSource : public AssetSource {
public:
    // A file past this is logged naming it and reads as missing, as a mod's does.
    static constexpr std::uint64_t MAXBYTES = 16u << 20;

    explicit FolderSource(std::string root);
    std::vector<std::string> list() const override;
    std::optional<std::string> read(const std::string& id) const override;
    std::string filepath(const std::string& id) const override;
    std::string describe() const override { return root_; }

    // False for ids that would leave their root: empty, absolute, with a drive letter or
    // with a ".." segment.
    static bool safeid(const std::string& id);

private:
    // True when the resolved path of root_ + id stays inside the root's data/ folder.
    bool inside(const std::string& id) const;
    std::string root_;
};

} // namespace lumenkit
