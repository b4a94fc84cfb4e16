/*
 * Implements the asset source interface over one public string, which its owner may replace
 * between reads while the list of ids stays as constructed.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lumenkit/AssetSource.h"

// One file held in memory, answering under every id it lists.
class MemorySource : public lumenkit::AssetSource {
public:
    explicit MemorySource(std::vector<std::string> ids) : ids_(std::move(ids)) {}
    std::string bytes;
    std::vector<std::string> list() const override { return ids_; }
    // The id is ignored, so one that list() lacks is answered too, and empty bytes still count as
    // a file found.
    std::optional<std::string> read(const std::string&) const override { return bytes; }
    std::string filepath(const std::string& id) const override { return id; }
    std::string describe() const override { return "memory"; }

private:
    std::vector<std::string> ids_;
};
