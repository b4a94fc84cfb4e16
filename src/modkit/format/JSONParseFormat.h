#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "modkit/format/BaseParseFormat.h"

namespace dyn {
class Class;
}

namespace modkit::format {

// JSON: append adds the mod object's members to the base object's text; merge applies the
// entries of the mod's "merge" array, each a payload folded into the value at its target.
class JSONParseFormat : public BaseParseFormat {
public:
    using Json = nlohmann::ordered_json;

    // One part of a target: a member name and the array indices after it.
    struct SignatureElement {
        std::string value;
        std::vector<int> arrayIndeces;
    };
    // Where a descent stands: the value reached, what holds it and how it was reached.
    struct Descent {
        Json* next = nullptr;
        Json* parent = nullptr;
        std::string target;
        int arrIndex = -1;
    };

    // What print writes in place of a value, given its member name (an element's index as
    // text, "" for the whole document) and the value.
    using Replacer = std::function<Json(const std::string& key, const Json& value)>;

    explicit JSONParseFormat(std::optional<std::string> space = std::nullopt,
                             Replacer replacer = nullptr)
        : BaseParseFormat(TextFileFormat::JSON), space(std::move(space)),
          replacer(std::move(replacer)) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    // Throws when the text is no JSON.
    static Json parse(const std::string& text);
    std::string print(const Json& value) const;

    // Quiet: the same signature without the index warnings.
    std::vector<SignatureElement> _getTargetSignature(const std::string& target,
                                                      bool quiet = false) const;
    static std::string _targSigElementToString(const SignatureElement& element);
    void _mergeJson(Json& base, const Json& entry, const std::string& id) const;
    // The member, then its indices; null when the target cannot be reached.
    Descent* _descend(Json* value, const SignatureElement& element, const std::string& path,
                      Descent& state) const;
    void _inject(Json* parent, const std::string& member, int index, const Json& payload,
                 const std::string& path) const;
    // Folds the payload into the base in place.
    void _mergeObjects(Json& base, const Json& payload, const std::string& path) const;
    static bool isPrimitive(const Json& value);

    // The indentation of print; compact on one line when absent.
    std::optional<std::string> space;
    Replacer replacer;
    // Merge builds only the parts of the base its entries reach (and prints the rest from
    // the text); off, it parses the whole base. Both give the same text.
    bool skim = true;

    static const dyn::Class& reflection();

private:
    std::string mergeWhole(const std::string& base, const std::string& merged,
                           const std::string& id) const;
    void applyEntries(Json& base, const Json& merged, const std::string& id) const;
    // The target text of a merge entry, when it has one.
    static std::optional<std::string> targetText(const Json& entry);
    static Json replaced(const Replacer& replacer, const std::string& key, const Json& value);
};

} // namespace modkit::format
