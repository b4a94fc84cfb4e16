#include "modkit/util/Util.h"

#include <pugixml.hpp>

#include "modkit/format/PlainTextParseFormat.h"

namespace modkit::util {

namespace {

constexpr char DECLARATION[] = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>";

using Trim = std::string (*)(std::string);

// The list-order trims walk their list once: at the end of a CR LF line they take the LF
// and leave the CR, which stops the footer's cut short of the tag. Joins of such files
// trim until nothing is left to trim; all others trim as stripXML does.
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

Trims trimsfor(const std::string& text) {
    return text.find("\r\n") == std::string::npos ? LISTORDER : WHOLE;
}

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

std::string Util::appendXML(const std::string& base, const std::string& appended) {
    return strip(base, false, true, {}, {}, trimsfor(base)) +
           strip(appended, true, false, {}, {}, trimsfor(appended));
}

std::string Util::appendSpecialXML(const std::string& base, const std::string& appended,
                                   const std::vector<std::string>& headers,
                                   const std::vector<std::string>& footers) {
    return std::string(DECLARATION) + "<data>" +
           strip(base, true, true, headers, footers, trimsfor(base)) +
           strip(appended, true, true, headers, footers, trimsfor(appended)) + "</data>";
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
