#pragma once

#include "modkit/backends/IBackend.h"

namespace modkit::backends {

// A backend that installs nothing and holds nothing; made for asset systems this program
// cannot reach, with an error saying what is missing.
class StubBackend : public IBackend {
public:
    StubBackend() = default;
    // Reports "failed_create_backend" with the message.
    explicit StubBackend(const std::string& missing);

    void init() override {}
    void destroy() override {}
    void clearCache() override {}
    bool exists(const std::string&) override { return false; }
    std::optional<std::string> getBytes(const std::string&) override { return std::nullopt; }
    std::optional<std::string> getText(const std::string&) override { return std::nullopt; }
    std::string stripAssetsPrefix(const std::string& id) override { return id; }
};

} // namespace modkit::backends
