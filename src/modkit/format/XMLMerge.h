#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace dyn {
class Class;
}

namespace modkit::format {

// Folds a mod document into a base document. A mod element holding a "merge" marker is a
// target: it merges once into each base element at the same place in the tree whose
// attribute named by the marker's "key" has the marker's value for it.
class XMLMerge {
public:
    // Throws when either document holds no element.
    static void mergeXMLNodes(pugi::xml_document& base, const pugi::xml_document& mod);
    // The names of the element and its element ancestors, outermost first, joined by ".".
    static std::string getNodeSignature(const pugi::xml_node& node);
    // The mod element's attributes and child elements into the base element.
    static void mergeXMLWork(pugi::xml_node base, const pugi::xml_node& mod);
    static int countNodes(const pugi::xml_node& node, const std::string& name);
    // Whether the base element has the value that the marker names; absent matches absent.
    static bool matches(const pugi::xml_node& base, const pugi::xml_node& marker);

    static const dyn::Class& reflection();

private:
    // Visits mod element and its descendants against the base elements at its place.
    static void visit(const pugi::xml_node& mod, const std::vector<pugi::xml_node>& bases);
};

} // namespace modkit::format
