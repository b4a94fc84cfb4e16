/*
 * Two ways of combining XML texts are covered here: a merge, which parses both documents and edits
 * the matching elements in place, and an append, which cuts the roots off two texts and joins what
 * is left in one data root. The merge tables compare whole output strings, so that an edit landing
 * in the wrong element shows up as well as a missing one. Failures of the merge arrive as
 * exceptions, whose text tells reading from combining.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "modkit/format/XMLMerge.h"
#include "modkit/format/XMLParseFormat.h"
#include "modkit/util/Util.h"

namespace {

using modkit::format::XMLMerge;
using modkit::format::XMLParseFormat;

const std::string ARMOURY = "<?xml version=\"1.0\"?><data><weapon id=\"sword\"><stats power=\"1\"/>"
                            "</weapon><weapon id=\"axe\"><stats power=\"2\"/></weapon></data>";

// Builds a mod element carrying a merge marker. The marker's key attribute names the attribute to
// compare and its attribute of that name gives the value, so target("axe", ...) selects the weapon
// whose id is axe. The marker itself does not reach the output.
std::string target(const std::string& id, const std::string& inside) {
    return "<weapon><merge key=\"id\" id=\"" + id + "\"/>" + inside + "</weapon>";
}

struct XmlMergeCase {
    std::string name, base, mod, expected;
};

// An element holding a marker is applied to the base elements at the same place whose key
// attribute has the same value. Its attributes overwrite or extend the match's own, so a="1" b="2"
// merged with b="3" c="4" gives a="1" b="3" c="4". An element without a match is dropped, not
// added.
TEST(XmlMerge, EachTargetMergesOnlyIntoItsOwnMatch) {
    const std::string decl = "<?xml version=\"1.0\"?>";
    // A child is merged into the match's child of the same name if the mod has one such child, and
    // copied whole if the match has none. Two children of one name cannot be paired, so both are
    // added: one rune in the base and two in the mod give three. A marker without a key matches
    // all elements of the place, and a key whose value the marker lacks matches elements that lack
    // it too.
    const std::vector<XmlMergeCase> cases = {
        {"both targets, each its own", ARMOURY,
         "<data>" + target("sword", "<stats power=\"5\"/>") +
             target("axe", "<stats power=\"7\" edge=\"1\"/>") + "</data>",
         decl + "<data><weapon id=\"sword\"><stats power=\"5\"/></weapon><weapon id=\"axe\">"
                "<stats power=\"7\" edge=\"1\"/></weapon></data>"},
        {"a missing child is copied once, its text with it",
         "<data><weapon id=\"sword\"/><weapon id=\"axe\"/></data>",
         "<data>" + target("sword", "<stats power=\"5\"><note/>text</stats>") + "</data>",
         "<data><weapon id=\"sword\"><stats power=\"5\"><note/>text</stats></weapon>"
         "<weapon id=\"axe\"/></data>"},
        {"a copied element's own text", "<data><weapon id=\"sword\"/></data>",
         "<data>" + target("sword", "<lore>Forged <b>twice</b>.</lore>") + "</data>",
         "<data><weapon id=\"sword\"><lore>Forged <b>twice</b>.</lore></weapon></data>"},
        {"target attributes set, others kept",
         "<data><weapon id=\"sword\" a=\"1\" b=\"2\"/></data>",
         "<data><weapon b=\"3\" c=\"4\"><merge key=\"id\" id=\"sword\"/></weapon></data>",
         "<data><weapon id=\"sword\" a=\"1\" b=\"3\" c=\"4\"/></data>"},
        {"no key matches every element of the place",
         "<data><weapon id=\"sword\"/><weapon id=\"axe\"/></data>",
         "<data><weapon x=\"1\"><merge/></weapon></data>",
         "<data><weapon id=\"sword\" x=\"1\"/><weapon id=\"axe\" x=\"1\"/></data>"},
        {"key attribute absent on the marker matches elements lacking it",
         "<data><weapon id=\"sword\"/><weapon/></data>",
         "<data><weapon x=\"1\"><merge key=\"id\"/></weapon></data>",
         "<data><weapon id=\"sword\"/><weapon x=\"1\"/></data>"},
        {"nothing matches", ARMOURY, "<data>" + target("bow", "<stats power=\"9\"/>") + "</data>",
         ARMOURY},
        {"other root name", ARMOURY,
         "<other>" + target("sword", "<stats power=\"9\"/>") + "</other>", ARMOURY},
        {"nested target within its parent's match",
         "<data><weapon id=\"sword\"><gem kind=\"red\"/><gem kind=\"blue\"/></weapon>"
         "<weapon id=\"axe\"><gem kind=\"red\"/></weapon></data>",
         "<data>" + target("sword", "<gem v=\"9\"><merge key=\"kind\" kind=\"red\"/></gem>") +
             "</data>",
         "<data><weapon id=\"sword\"><gem kind=\"red\" v=\"9\"/><gem kind=\"blue\"/></weapon>"
         "<weapon id=\"axe\"><gem kind=\"red\"/></weapon></data>"},
        {"several children of a name are appended",
         "<data><weapon id=\"sword\"><rune/></weapon></data>",
         "<data>" + target("sword", "<rune a=\"1\"/><rune a=\"2\"/>") + "</data>",
         "<data><weapon id=\"sword\"><rune/><rune a=\"1\"/><rune a=\"2\"/></weapon></data>"},
        {"comments and declaration kept",
         "<?xml version=\"1.0\"?><!--c--><data><weapon id=\"sword\"/></data>",
         "<data>" + target("sword", "") + "</data>",
         "<?xml version=\"1.0\"?><!--c--><data><weapon id=\"sword\"/></data>"},
    };
    // One format object serves all the cases, so a merge must leave nothing behind in it that
    // alters the next.
    XMLParseFormat xml;
    for (const auto& c : cases) EXPECT_EQ(xml.merge(c.base, c.mod, "w.xml"), c.expected) << c.name;
}

struct FailCase {
    std::string base, mod, message;
};

TEST(XmlMerge, FailsWithTheReaderOrCombiningText) {
    // Broken markup on either side is a parsing error. A text without any element, be it the bare
    // words or the empty base, is reported by the combining step instead.
    const std::vector<FailCase> cases = {
        {ARMOURY, "<data><weapon>", "Error parsing XML files during merge (data/w.xml) "},
        {"<data", ARMOURY, "Error parsing XML files during merge (data/w.xml) "},
        {ARMOURY, "just text", "Error combining XML files during merge (data/w.xml) "},
        {"", ARMOURY, "Error combining XML files during merge (data/w.xml) "},
    };
    XMLParseFormat xml;
    for (const auto& c : cases) {
        try {
            xml.merge(c.base, c.mod, "data/w.xml");
            // Without this a merge that returned normally would pass unnoticed.
            ADD_FAILURE() << "no failure for " << c.mod;
        } catch (const std::exception& e) {
            // Just the start is compared, so the detail after it may vary.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
    }
}

TEST(XmlAppend, JoinsTheContentInOneDataRoot) {
    XMLParseFormat xml;
    // The join writes its own declaration, drops the comment before the mod's content and strips
    // the break after the opening root, but keeps the one between a and b.
    EXPECT_EQ(xml.append("<?xml version=\"1.0\"?>\n<data>\n<a/>\n</data>\n",
                         "<data><!-- more --><b/></data>", "w.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?><data><a/>\n<b/></data>");
    // The given texts say which root to cut from the inputs; the result is still wrapped in data.
    XMLParseFormat custom(false, {"<root"}, {"</root>"});
    EXPECT_EQ(custom.append("<root><a/></root>", "<root><b/></root>", "w.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?><data><a/><b/></data>");
}

// Files saved with CR LF line ends, a blank line or a comment before the root: the join
// still cuts both roots and reads as one document.
TEST(XmlAppend, CrLfFilesJoinIntoOneWellFormedDocument) {
    const std::string base = "<?xml version=\"1.0\"?>\r\n<data>\r\n  <a/>\r\n</data>\r\n";
    const std::string mod =
        "<?xml version=\"1.0\"?>\r\n<!-- extra -->\r\n<data>\r\n  <b/>\r\n</data>\r\n\r\n";
    // The second format's opening text occurs in neither input and it has no closing text, yet the
    // data roots must still be cut.
    for (XMLParseFormat xml : {XMLParseFormat(), XMLParseFormat(false, {"<x"}, {})}) {
        const std::string joined = xml.append(base, mod, "w.xml");
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(joined.c_str())) << joined;
        EXPECT_TRUE(doc.child("data").child("a")) << joined;
        EXPECT_TRUE(doc.child("data").child("b")) << joined;
        // A root left uncut would give a data element inside data, which still parses, so it needs
        // a check of its own.
        EXPECT_FALSE(doc.child("data").child("data")) << joined;
    }
    const std::string plain = modkit::util::Util::appendXML(base, mod);
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(plain.c_str())) << plain;
    EXPECT_TRUE(doc.child("data").child("b")) << plain;
}

TEST(XmlMerge, SignaturesAndCounts) {
    pugi::xml_document doc;
    doc.load_string("<data><weapons><weapon/><weapon/></weapons></data>");
    // A node is a handle into the document, so doc has to outlive it.
    const pugi::xml_node weapons = doc.child("data").child("weapons");
    EXPECT_EQ(XMLMerge::getNodeSignature(weapons.first_child()), "data.weapons.weapon");
    // The document node has no name, so its path is empty and adds no leading dot to the paths of
    // the elements below it.
    EXPECT_EQ(XMLMerge::getNodeSignature(doc), "");
    EXPECT_EQ(XMLMerge::countNodes(weapons, "weapon"), 2);
    EXPECT_EQ(XMLMerge::countNodes(weapons, "shield"), 0);
}

} // namespace
