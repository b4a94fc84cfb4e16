#pragma once

#include <string>
#include <vector>

namespace utils {

// The lines of the translation coverage report: where each text was found, the text, and
// the separator written between the two.
class Reportclass {
public:
    std::vector<std::string> location;
    std::vector<std::string> str;
    std::vector<std::string> divider;

    void add(const std::string& location, const std::string& str, const std::string& divider = ";");
    // Every line as location, divider, text and a line feed.
    std::string text() const;
    // Writes text() to the desktop; false with error filled when it could not.
    bool exportfile(const std::string& filename, std::string& error) const;
};

} // namespace utils
