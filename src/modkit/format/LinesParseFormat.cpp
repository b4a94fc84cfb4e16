/*
 * Treats a text as lines: parse() splits it, print() joins it, and merge() works on the list
 * between the two. The endline field steers both the splitting and the joining, so changing it
 * between calls changes how later texts are read and written. append() skips the list and joins
 * the two texts directly.
 */
#include "modkit/format/LinesParseFormat.h"

#include "modkit/format/FormatMembers.h"
#include "modkit/util/Util.h"

namespace modkit::format {

using util::Util;

std::string LinesParseFormat::getEndl() const {
    switch (endline) {
    case EndLineType::CR: return "\r";
    case EndLineType::CRLF: return "\r\n";
    // LF and ANY both end here, so a text split under ANY is printed with LF.
    default: return "\n";
    }
}

std::vector<std::string> LinesParseFormat::parse(const std::string& text,
                                                 const std::string&) const {
    // An empty text is no lines, not one empty line; merge() relies on this to return an empty
    // base as it is.
    if (text.empty()) return {};
    switch (endline) {
    case EndLineType::LF: return Util::uSplit(text, "\n");
    case EndLineType::CR: return Util::uSplit(text, "\r");
    case EndLineType::CRLF: return Util::uSplit(text, "\r\n");
    case EndLineType::ANY: return Util::uSplit(Util::uSplitReplace(text, "\n", "\r"), "\r");
    }
    return {};
}

std::string LinesParseFormat::print(const std::vector<std::string>& lines) const {
    return Util::uJoin(lines, getEndl());
}

std::string LinesParseFormat::append(const std::string& base, const std::string& appended,
                                     const std::string&) {
    return base + getEndl() + appended;
}

std::string LinesParseFormat::merge(const std::string& base, const std::string& merged,
                                    const std::string& id) {
    if (merged.empty()) return base;
    const std::vector<std::string> lines = parse(base, id);
    std::vector<std::string> block = parse(merged, id);
    // A merge text with a key line alone has nothing to put in, so the base stays whole and the
    // lines matching the key are not deleted.
    if (lines.empty() || block.size() < 2) return base;
    const std::string key = block.front();
    block.erase(block.begin());
    std::vector<std::string> out;
    // With LF, the key "a=" and the block "a=1", "a=2" turn the base "a=0", "b" into "a=1", "a=2",
    // "b". The whole block goes in once for each matching line, and inserted lines are not tested
    // against the key again.
    for (const std::string& line : lines)
        if (line.starts_with(key))
            out.insert(out.end(), block.begin(), block.end());
        else
            out.push_back(line);
    return print(out);
}

const dyn::Class& LinesParseFormat::reflection() {
    using T = const std::string&;
    using L = LinesParseFormat;
    static const dyn::Class& cls =
        formatmembers(
            dyn::ClassBuilder<L>("modkit.format.LinesParseFormat").constructor<EndLineType>())
            .field("endline", &L::endline)
            .method("parse", [](L& l, T t, T id) { return l.parse(t, id); })
            .method("print", [](L& l, std::vector<std::string> v) { return l.print(v); })
            .method("getEndl", [](L& l) { return l.getEndl(); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
