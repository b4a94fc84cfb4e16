#include "modkit/util/Util.h"

#include <pugixml.hpp>

#include "modkit/format/PlainTextParseFormat.h"

namespace modkit::util {

namespace {

constexpr char DECLARATION[] = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>";

using Trim = std::string (*)(std::string);

// The list-order trims walk their list once, so "\r\n" at an end or a blank line can stop
// them short of the tag; the joins trim until nothing is left to trim.
std::string trimleadingall(std::string text) {
    std::string out = text, before;
    while (out != before) before = out, out = Util::trimLeadingWhiteSpace(out);
    return out;
}

std::string trimtrailingall(std::string text) {
    std::string out = text, before;
    while (out != before) before = out, out = Util::trimTrailingWhiteSpace(out);
    return out;
}

// How much whitespace the cuts of one strip trim.
struct Trims {
    Trim leading, trailing;
};
constexpr Trims LISTORDER = {Util::trimLeadingWhiteSpace, Util::trimTrailingWhiteSpace};
constexpr Trims WHOLE = {trimleadingall, trimtrailingall};

// Cuts up to and including the first '>' when the text begins with the opening.
void cutopening(std::string& text, const std::string& opening, Trim trim) {
    if (!text.starts_with(opening)) return;
    const std::size_t close = text.find('>');
    text = trim(close == std::string::npos ? "" : text.substr(close + 1));
}

void cutclosing(std::string& text, const std::string& closing, Trim trim) {
    text = trim(text);
    if (text.ends_with(closing)) text.erase(text.size() - closing.size());
}

std::string strip(std::string text, bool header, bool footer,
                  const std::vector<std::string>& headers, const std::vector<std::string>& footers,
                  Trims trims) {
    text = Util::stripComments(std::move(text));
    if (header) {
        cutopening(text, "<?xml", trims.leading);
        cutopening(text, "<data", trims.leading);
        for (const std::string& h : headers) cutopening(text, h, trims.leading);
    }
    if (footer) {
        cutclosing(text, "</data>", trims.trailing);
        for (const std::string& f : footers) cutclosing(text, f, trims.trailing);
    }
    return text;
}

// Every LF of the text not already after a CR becomes CR LF.
std::string tocrlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

} // namespace

std::string Util::appendCSVOrTSV(const std::string& base, const std::string& appended,
                                 const std::string&) {
    const std::string end = format::PlainTextParseFormat::lineend(base);
    const std::string converted =
        end == "\n" ? uSplitReplace(appended, "\r\n", "\n") : tocrlf(appended);
    return base + format::PlainTextParseFormat::separator(base) + converted;
}

std::string Util::stripComments(std::string text) {
    // The close is sought after the open, so a stray "-->" before it cannot stall the loop.
    for (;;) {
        const std::size_t open = text.find("<!--");
        if (open == std::string::npos) return text;
        const std::size_t close = text.find("-->", open + 4);
        if (close == std::string::npos) return text;
        text.erase(open, close + 3 - open);
    }
}

std::string Util::stripXML(std::string text, bool header, bool footer,
                           const std::vector<std::string>& headers,
                           const std::vector<std::string>& footers) {
    return strip(std::move(text), header, footer, headers, footers, LISTORDER);
}

// The joins cut the tags through any whitespace, so files with CR LF line ends or blank
// lines still join into one well-formed document.
std::string Util::appendXML(const std::string& base, const std::string& appended) {
    return strip(base, false, true, {}, {}, WHOLE) + strip(appended, true, false, {}, {}, WHOLE);
}

std::string Util::appendSpecialXML(const std::string& base, const std::string& appended,
                                   const std::vector<std::string>& headers,
                                   const std::vector<std::string>& footers) {
    return std::string(DECLARATION) + "<data>" + strip(base, true, true, headers, footers, WHOLE) +
           strip(appended, true, true, headers, footers, WHOLE) + "</data>";
}

pugi::xml_node Util::copyXml(const pugi::xml_node& node, pugi::xml_node parent) {
    if (node.type() != pugi::node_element && node.type() != pugi::node_document)
        return parent.append_copy(node);
    pugi::xml_node copy =
        node.type() == pugi::node_document ? parent : parent.append_child(node.name());
    if (node.type() == pugi::node_element)
        for (const pugi::xml_attribute& a : node.attributes())
            copy.append_attribute(a.name()) = a.value();
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) copyXml(child, copy);
    return copy;
}

} // namespace modkit::util
