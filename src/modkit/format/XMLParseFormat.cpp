/*
 * Turns XML text into pugixml trees, has XMLMerge fold the second into the first, and prints the
 * first back as text. Appending takes another route: it builds no tree here and hands both texts
 * to Util with the two strip lists.
 */
#include "modkit/format/XMLParseFormat.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "modkit/format/FormatMembers.h"
#include "modkit/format/XMLMerge.h"
#include "modkit/util/Util.h"

namespace modkit::format {

std::string XMLParseFormat::append(const std::string& base, const std::string& appended,
                                   const std::string&) {
    // The lists are always there, so the special join with its fresh root is the one used.
    return util::Util::appendSpecialXML(base, appended, stripHeaders, stripFooters);
}

void XMLParseFormat::parse(const std::string& text, pugi::xml_document& into) {
    // parse_full keeps comments, declarations and doctype in the tree, and parse_ws_pcdata keeps
    // text made of whitespace alone, so a raw print still has the document's line breaks and
    // indents.
    const pugi::xml_parse_result r =
        into.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata);
    // A text without elements reads as an empty document; the merge refuses it.
    if (!r && r.status != pugi::status_no_document_element)
        throw std::runtime_error(std::string(r.description()) + " at offset " +
                                 std::to_string(r.offset));
}

std::string XMLParseFormat::print(const pugi::xml_document& doc) const {
    std::ostringstream out;
    // The flag only stops pugixml from adding a declaration of its own; one that was parsed into
    // the tree is still printed.
    const unsigned flags =
        (prettyPrint ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration;
    doc.save(out, "\t", flags);
    return out.str();
}

std::string XMLParseFormat::merge(const std::string& base, const std::string& merged,
                                  const std::string& id) {
    pugi::xml_document basedoc, moddoc;
    // Reading and merging have separate try blocks so that the message tells which step failed;
    // both name the id.
    try {
        parse(base, basedoc);
        parse(merged, moddoc);
    } catch (const std::exception& e) {
        throw std::runtime_error("Error parsing XML files during merge (" + id + ") " + e.what());
    }
    try {
        XMLMerge::mergeXMLNodes(basedoc, moddoc);
    } catch (const std::exception& e) {
        throw std::runtime_error("Error combining XML files during merge (" + id + ") " + e.what());
    }
    return print(basedoc);
}

const dyn::Class& XMLParseFormat::reflection() {
    using X = XMLParseFormat;
    // Built on the first call and shared by later ones.
    static const dyn::Class& cls =
        formatmembers(dyn::ClassBuilder<X>("modkit.format.XMLParseFormat")
                          .constructor<bool, std::vector<std::string>, std::vector<std::string>>())
            .field("prettyPrint", &X::prettyPrint)
            .field("stripHeaders", &X::stripHeaders)
            .field("stripFooters", &X::stripFooters)
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
