#pragma once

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

    explicit JSONParseFormat(std::optional<std::string> space = std::nullopt)
        : BaseParseFormat(TextFileFormat::JSON), space(std::move(space)) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    // Throws when the text is no JSON.
    static Json parse(const std::string& text);
    std::string print(const Json& value) const;

    std::vector<SignatureElement> _getTargetSignature(const std::string& target) const;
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

    static const dyn::Class& reflection();
};

} // namespace modkit::format
