#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace modkit::util {

// A version major.minor.patch with an optional pre-release part, where a number may be
// the wildcard "*" (kept as -1, spreading to the right). Build parts after "+" are dropped.
class SemanticVersion {
public:
    static constexpr std::int32_t WILDCARD = -1;

    // What fromString throws; what() is the message the mod loader shows.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::string original;
    std::string effective;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;
    std::vector<std::string> preRelease;

    static SemanticVersion fromString(const std::string& text);
    // The first level that other fails to satisfy: 0 major, 1 minor, 2 patch, 3 none.
    int checkCompatibility(const SemanticVersion& other) const;
    // -1 when this is newer than other, 1 when other is newer, 0 when equal.
    int compare(const SemanticVersion& other) const;
    bool isNewerThan(const SemanticVersion& other) const { return compare(other) == -1; }
    bool isEqualTo(const SemanticVersion& other) const { return compare(other) == 0; }
    const std::string& toString() const { return effective; }

private:
    void parseNumbers(const std::string& main);
    void parsePreRelease(const std::string& text, const std::string& main);
};

} // namespace modkit::util
