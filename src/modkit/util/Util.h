#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dyn {
class Class;
}

namespace pugi {
class xml_node;
}

namespace modkit::format {
class ParseRules;
}

namespace modkit::util {

// The mod loader's static text, path and XML helpers, and the combining of a base text
// with the append and merge files of the enabled mods.
class Util {
public:
    // (path inside the mod folder, mod folder) -> the file's text, nothing when unreadable.
    using TextLoader =
        std::function<std::optional<std::string>(const std::string&, const std::string&)>;
    // (path inside the mod folder, mod folder) -> whether a file or folder is there.
    using FileExists = std::function<bool(const std::string&, const std::string&)>;

    // Every mod's merge file and then its append file for the id, first mod to last.
    // Without an existence test the file system answers.
    static std::string mergeAndAppendText(const std::string& text, const std::string& id,
                                          const std::vector<std::string>& mods,
                                          const TextLoader& loader, const format::ParseRules& rules,
                                          const FileExists& exists = {});
    static std::string mergeText(const std::string& base, const std::string& id,
                                 const std::string& mod, const TextLoader& loader,
                                 const format::ParseRules& rules);
    static std::string appendText(const std::string& base, const std::string& id,
                                  const std::string& mod, const TextLoader& loader,
                                  const format::ParseRules& rules);
    static bool hasSpecial(const std::string& id, const std::string& special = "",
                           const std::string& mod = "");
    static bool hasAppend(const std::string& id, const std::string& mod = "");
    static bool hasMerge(const std::string& id, const std::string& mod = "");
    // The path of the id under a mod's special folder; empty for an id that would leave it.
    static std::string specialpath(const std::string& id, const std::string& special);

    static std::string appendCSVOrTSV(const std::string& base, const std::string& appended,
                                      const std::string& id = "");
    static std::string appendXML(const std::string& base, const std::string& appended);
    static std::string appendSpecialXML(const std::string& base, const std::string& appended,
                                        const std::vector<std::string>& headers,
                                        const std::vector<std::string>& footers);
    static std::string stripXML(std::string text, bool header = true, bool footer = true,
                                const std::vector<std::string>& headers = {},
                                const std::vector<std::string>& footers = {});
    static std::string stripComments(std::string text);
    // Appends to parent a copy of node that keeps elements and attributes only.
    static pugi::xml_node copyXml(const pugi::xml_node& node, pugi::xml_node parent);

    static std::string trimLeadingWhiteSpace(std::string text);
    static std::string trimTrailingWhiteSpace(std::string text);

    static std::string pathJoin(const std::string& first, const std::string& second);
    static std::string cleanSlashes(const std::string& path);
    static std::string sl() { return "/"; }
    static std::string stripAssetsPrefix(const std::string& id);
    static std::string uPathPop(const std::string& path);
    static std::string uExtension(const std::string& path, bool lower = false);

    static std::string uCat(const std::string& a, const std::string& b) { return a + b; }
    static std::string uCharAt(const std::string& text, int position);
    static std::string uCombine(const std::vector<std::string>& items);
    static int uIndexOf(const std::string& text, const std::string& sought, int start = 0);
    static std::string uJoin(const std::vector<std::string>& items, const std::string& sep);
    static int uLastIndexOf(const std::string& text, const std::string& sought,
                            std::optional<int> start = std::nullopt);
    static int uLength(const std::string& text) { return static_cast<int>(text.size()); }
    static std::vector<std::string> uSplit(const std::string& text, const std::string& sep);
    static std::string uSplitReplace(const std::string& text, const std::string& sought,
                                     const std::string& replacement);
    static std::string uSubstr(const std::string& text, int position,
                               std::optional<int> length = std::nullopt);
    static std::string uSubstring(const std::string& text, int start,
                                  std::optional<int> end = std::nullopt);
    static std::string uTrimFinalCharIf(const std::string& text, const std::string& c);
    static std::string uTrimFirstCharIf(const std::string& text, const std::string& c);
    static std::string uTrimFinalEndlines(std::string text);
    static std::string uTrimFirstEndlines(std::string text);

    static const dyn::Class& reflection();
};

} // namespace modkit::util
