/*
 * Merges a mod document into a base document in place, guided by "merge" marker elements in the
 * mod. visit() walks down the mod together with the base elements found at the same path, narrows
 * them by the marker's key, and hands each marked element to mergeXMLWork() once its children are
 * done. That method writes attributes and children into the base, copying whole elements where
 * there is no single counterpart. The mod is only read. reflection() offers the same operations on
 * texts.
 */
#include "modkit/format/XMLMerge.h"

#include <memory>
#include <stdexcept>

#include "dyn/ClassBuilder.h"
#include "modkit/format/XMLParseFormat.h"
#include "modkit/util/Util.h"

namespace modkit::format {

namespace {

constexpr char MARKER[] = "merge";

bool ismarker(const pugi::xml_node& n) { return std::string(n.name()) == MARKER; }

// Only a marker directly below the element makes it a target; one deeper down belongs to a nested
// element.
bool istarget(const pugi::xml_node& n) { return static_cast<bool>(n.child(MARKER)); }

// Mod content that is copied whole, its text included (copyXml would drop it), without
// the markers inside it.
void copywithoutmarkers(const pugi::xml_node& mod, pugi::xml_node parent) {
    // The markers are taken out of the copy, not the mod, because the same mod element may be
    // merged into several base elements.
    pugi::xml_node copy = parent.append_copy(mod);
    std::vector<pugi::xml_node> markers;
    // The leading dot limits the search to the copy. The path spells out the name held in MARKER,
    // so the two must change together.
    for (const pugi::xpath_node& n : copy.select_nodes(".//merge")) markers.push_back(n.node());
    for (pugi::xml_node n : markers) n.parent().remove_child(n);
}

} // namespace

std::string XMLMerge::getNodeSignature(const pugi::xml_node& node) {
    std::string signature;
    // The walk ends at the document node, which is no element: c inside b inside the root a gives
    // "a.b.c", and a null node gives the empty text.
    for (pugi::xml_node n = node; n.type() == pugi::node_element; n = n.parent())
        signature = signature.empty() ? n.name() : std::string(n.name()) + "." + signature;
    return signature;
}

int XMLMerge::countNodes(const pugi::xml_node& node, const std::string& name) {
    int count = 0;
    for (pugi::xml_node c = node.child(name.c_str()); c; c = c.next_sibling(name.c_str())) ++count;
    return count;
}

// The marker's key attribute names the attribute to compare: a marker with key "id" and id "x"
// matches a base element whose id is "x". If neither side has the attribute they match, so a
// marker without a key accepts each element it is compared with. If just one side has it, they do
// not.
bool XMLMerge::matches(const pugi::xml_node& base, const pugi::xml_node& marker) {
    const std::string key = marker.attribute("key").value();
    const pugi::xml_attribute wanted = marker.attribute(key.c_str());
    const pugi::xml_attribute have = base.attribute(key.c_str());
    if (!wanted || !have) return !wanted && !have;
    return std::string(wanted.value()) == have.value();
}

void XMLMerge::mergeXMLNodes(pugi::xml_document& base, const pugi::xml_document& mod) {
    const pugi::xml_node baseroot = base.document_element();
    const pugi::xml_node modroot = mod.document_element();
    if (!baseroot || !modroot) throw std::runtime_error("a document holds no element");
    // Differing root names leave the base unchanged without an error, unlike a missing root, which
    // throws.
    if (std::string(baseroot.name()) == modroot.name()) visit(modroot, {baseroot});
}

void XMLMerge::visit(const pugi::xml_node& mod, const std::vector<pugi::xml_node>& bases) {
    std::vector<pugi::xml_node> matched;
    const pugi::xml_node marker = mod.child(MARKER);
    // Without a marker the element is only a step on the path, and all its base elements go on to
    // the next level.
    for (const pugi::xml_node& b : bases)
        if (!marker || matches(b, marker)) matched.push_back(b);
    // Children are visited before this element is merged, so nested targets are matched against
    // the base before this element's own additions. In the other order they could also match
    // elements just copied in.
    for (const pugi::xml_node& child : mod.children()) {
        if (child.type() != pugi::node_element || ismarker(child)) continue;
        std::vector<pugi::xml_node> below;
        for (const pugi::xml_node& b : matched)
            for (pugi::xml_node c = b.child(child.name()); c; c = c.next_sibling(child.name()))
                below.push_back(c);
        visit(child, below);
    }
    if (marker)
        for (const pugi::xml_node& b : matched) mergeXMLWork(b, mod);
}

// Merges one mod element into one base element. Text directly inside the mod element is passed
// over; text reaches the base only within elements that are copied whole.
void XMLMerge::mergeXMLWork(pugi::xml_node base, const pugi::xml_node& mod) {
    if (base.type() != pugi::node_element || mod.type() != pugi::node_element) return;
    if (ismarker(base) || ismarker(mod)) return;
    for (const pugi::xml_node& child : mod.children()) {
        // Nested targets found their own base elements.
        if (child.type() != pugi::node_element || ismarker(child) || istarget(child)) continue;
        const std::string name = child.name();
        // A name found once on both sides is taken as the same element and merged in depth;
        // otherwise the child is added. With two such elements in the base, one from the mod
        // becomes the third.
        if (countNodes(base, name) == 1 && countNodes(mod, name) == 1)
            mergeXMLWork(base.child(name.c_str()), child);
        else
            copywithoutmarkers(child, base);
    }
    for (const pugi::xml_attribute& a : mod.attributes()) {
        pugi::xml_attribute have = base.attribute(a.name());
        (have ? have : base.append_attribute(a.name())) = a.value();
    }
}

namespace {

// By name the operations take XML texts; a text that is no XML reads as an empty document.
std::unique_ptr<pugi::xml_document> document(const std::string& text) {
    // The document is kept on the heap because nodes are mere handles into it and it must outlive
    // them.
    auto doc = std::make_unique<pugi::xml_document>();
    doc->load_string(text.c_str());
    return doc;
}

// The text's first element at the slash-separated path of element names ("" the root).
pugi::xml_node element(const pugi::xml_document& doc, const std::string& path) {
    pugi::xml_node node = doc.document_element();
    // Names count from below the root, so "a/b" is the first b in the root's first a. Empty pieces
    // are skipped, and a missing step gives a null node, which stays null for the remaining names.
    for (const std::string& name : util::Util::uSplit(path, "/"))
        if (!name.empty()) node = node.child(name.c_str());
    return node;
}

} // namespace

const dyn::Class& XMLMerge::reflection() {
    using T = const std::string&;
    static const dyn::Class& cls =
        dyn::ClassBuilder<XMLMerge>("modkit.format.XMLMerge")
            .staticMethod("mergeXMLNodes",
                          [](T base, T mod) {
                              XMLParseFormat format;
                              auto doc = document(base);
                              // This throws when either text yields no element.
                              mergeXMLNodes(*doc, *document(mod));
                              return format.print(*doc);
                          })
            .staticMethod(
                "getNodeSignature",
                [](T text, T path) { return getNodeSignature(element(*document(text), path)); })
            .staticMethod("countNodes",
                          [](T text, T path, T name) {
                              return countNodes(element(*document(text), path), name);
                          })
            .staticMethod("matches",
                          [](T base, T basepath, T marker, T markerpath) {
                              // The temporary documents last until the end of the full return
                              // expression, so the nodes are still valid while matches() compares
                              // them.
                              return matches(element(*document(base), basepath),
                                             element(*document(marker), markerpath));
                          })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
