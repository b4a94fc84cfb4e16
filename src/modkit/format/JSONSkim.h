#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace modkit::format {

// Reads a large JSON document building values only where a merge will look: the members
// and elements on the way to each target, and each target whole. Every other container is
// kept as a placeholder for its text, checked as JSON but not built, and written back in
// the form the JSON writer gives its value; the result is the text that parsing the whole
// document, merging and printing it would give.
class JSONSkim {
public:
    using Json = nlohmann::ordered_json;

    // The parts of the document to build: a node is built whole, or built one level with
    // the named members and indexed elements below it built as their nodes say.
    struct Plan {
        bool whole = false;
        std::map<std::string, Plan> members;
        std::map<std::size_t, Plan> items;
    };

    // The document, or nothing when the text is not JSON (or nests too deep to skim), so
    // that the caller's own reader can report it.
    std::optional<Json> read(std::string_view text, const Plan& plan);
    // The document as the JSON writer prints it with indent blanks of ch per level (compact
    // when indent is negative), placeholders included.
    std::string write(const Json& doc, int indent, char ch) const;

    // Nesting deeper than this is left to the whole reader.
    static constexpr int MAXDEPTH = 512;

private:
    class Reader;
    class Writer;
    // The text a placeholder stands for, and whether the compact writer would print it so.
    struct Span {
        std::string_view text;
        bool plain;
    };
    // The placeholders' texts, by their number.
    std::vector<Span> spans_;
    // The length of the text read, which the written text comes close to.
    std::size_t size_ = 0;
};

} // namespace modkit::format
