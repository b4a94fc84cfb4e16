/*
 * Checks how reports are raised and labelled, and that the mod kit's classes, enumerations and
 * fields can be reached by name from the host. The report tests use a fixture that collects what
 * the callback receives. The tests by name first call Modkit::registerclasses(), then look classes
 * up in the global registry and call, read or write through what they find. The callback sits in
 * the shared Modkit::state(), so the tests that need it absent or replace it also reset that
 * state.
 */
#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumType.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "modkit/ModkitError.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/Modkit.h"
#include "support/modkit/Reports.h"

namespace {

using modkit::Modkit;
using modkit::ModkitErrorType;

using ModkitReports = Reports;

TEST_F(ModkitReports, CarrySeverityCodeAndOriginUnknownWhenNoneIsGiven) {
    // No origin is passed here, and the report is expected to say "unknown". The notice below
    // leaves it out as well.
    Modkit::error("missing_mod", "gone");
    Modkit::warning("missing_meta", "no meta", "scan");
    Modkit::notice("framework_init", "kit");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].severity, ModkitErrorType::ERROR);
    EXPECT_EQ(reports[0].code, "missing_mod");
    EXPECT_EQ(reports[0].origin, "unknown");
    EXPECT_EQ(reports[1].severity, ModkitErrorType::WARNING);
    EXPECT_EQ(reports[1].origin, "scan");
    EXPECT_EQ(reports[2].severity, ModkitErrorType::NOTICE);
    EXPECT_EQ(reports[2].message, "kit");
}

TEST_F(ModkitReports, NameTheModAndFileWhileOneIsApplied) {
    {
        // The mod and file are put in front of messages for as long as this object lives. The
        // braces end its life before the second warning, which therefore comes through bare.
        Modkit::Applying applying("alpha", "_merge/data/text/items.csv");
        Modkit::warning("merge_error", "bad row");
    }
    Modkit::warning("merge_error", "later");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Mod \"alpha\", _merge/data/text/items.csv: bad row", "later"}));
}

TEST(ModkitNoCallback, DropsEveryReportSilently) {
    // The fixture is not used because it would install a callback. Resetting clears one that an
    // earlier test may have left behind.
    Modkit::state().reset();
    Modkit::error("merge_error", "nobody listens");
    EXPECT_FALSE(Modkit::state().onError);
}

TEST(ModkitNames, AreReachableByNameButNotFromScripts) {
    Modkit::registerclasses();
    const dyn::Registry& r = dyn::Registry::global();
    for (const char* name :
         {"modkit.Modkit", "modkit.util.Util", "modkit.format.ParseRules",
          "modkit.format.CSVParseFormat", "modkit.format.TSVParseFormat", "modkit.format.CSV",
          "modkit.format.TSV", "modkit.format.XMLParseFormat", "modkit.format.JSONParseFormat",
          "modkit.format.LinesParseFormat", "modkit.format.PlainTextParseFormat",
          "modkit.format.XMLMerge", "modkit.format.JsonHelp", "modkit.ModkitError",
          "modkit.ModMetadata"}) {
        EXPECT_NE(r.find(name, dyn::Access::Host), nullptr) << name;
        // The lookup without an access argument must find nothing, which keeps these classes out
        // of reach of scripts.
        EXPECT_EQ(r.find(name), nullptr) << name;
    }
    for (const char* name :
         {"modkit.ModkitErrorType", "modkit.format.TextFileFormat", "modkit.format.EndLineType",
          "modkit.Framework", "modkit.backends.ModkitAssetType"})
        EXPECT_NE(r.findEnum(name, dyn::Access::Host), nullptr) << name;
}

TEST(ModkitNames, ReachTheXmlMergeOperationsAndReportFields) {
    Modkit::registerclasses();
    const dyn::Class& x =
        *dyn::Registry::global().find("modkit.format.XMLMerge", dyn::Access::Host);
    using V = dyn::Value;
    const V base("<data><item id=\"a\"><n>1</n></item><item id=\"b\"/></data>");
    // The merge tag picks the base item whose id is b. Its sibling n is added to that item, and
    // the tag itself is not part of the result.
    const V mod("<data><item><merge key=\"id\" id=\"b\"/><n v=\"2\"/></item></data>");
    const std::string merged =
        x.callStatic("mergeXMLNodes", {{base, mod}}, dyn::Access::Host).toString();
    EXPECT_NE(merged.find("<item id=\"b\"><n v=\"2\"/></item>"), std::string::npos) << merged;
    // The signature starts at the root element, so the path item/n is reported as data.item.n.
    EXPECT_EQ(x.callStatic("getNodeSignature", {{base, V("item/n")}}, dyn::Access::Host).toString(),
              "data.item.n");
    EXPECT_EQ(x.callStatic("countNodes", {{base, V(""), V("item")}}, dyn::Access::Host).asInt(), 2);

    auto report = std::make_shared<modkit::ModkitError>(modkit::ModkitErrorType::WARNING, "c", "m",
                                                        "scan", "mod");
    const auto host = dyn::Access::HostProperty;
    EXPECT_EQ(dyn::Reflect::get(report->self(), "severity", host).toString(), "WARNING");
    EXPECT_EQ(dyn::Reflect::get(report->self(), "mod", host).toString(), "mod");
}

TEST(ModkitNames, ReachTheCsvRuleSettingsAsSpelt) {
    Modkit::registerclasses();
    auto rules = modkit::format::ParseRules::getDefault();
    const dyn::Value csv = rules->get("csv")->self();
    const auto host = dyn::Access::HostProperty;
    // The field is registered under this spelling, so a lookup has to use it letter for letter.
    EXPECT_EQ(dyn::Reflect::get(csv, "delimeter", host).toString(), ",");
    EXPECT_FALSE(dyn::Reflect::get(csv, "isSimpleMode", host).asBool());
    // Simple mode is worked out from the other settings: turning quoted cells off is enough to
    // make it read true.
    dyn::Reflect::set(csv, "quotedCells", dyn::Value(false), host);
    EXPECT_TRUE(dyn::Reflect::get(csv, "isSimpleMode", host).asBool());
}

// Enumerations cross by name as their values, not their numbers, and come back whole.
TEST(ModkitNames, EnumerationsReadAsTheirNames) {
    Modkit::registerclasses();
    const auto host = dyn::Access::HostProperty;
    const dyn::Registry& r = dyn::Registry::global();
    auto rules = modkit::format::ParseRules::getDefault();
    const dyn::Value format = dyn::Reflect::get(rules->get("csv")->self(), "format", host);
    ASSERT_TRUE(format.isEnum());
    EXPECT_EQ(format.toString(), "CSV");
    // The value is made from its name through the registry and handed to a constructor. Reading it
    // back as CRLF, and getting the matching characters from getEndl, shows that it arrived as an
    // enumeration value.
    const dyn::Value crlf =
        r.findEnum("modkit.format.EndLineType", dyn::Access::Host)->make("CRLF");
    const dyn::Class& lines = *r.find("modkit.format.LinesParseFormat", dyn::Access::Host);
    const dyn::Value made = lines.create(std::vector<dyn::Value>{crlf});
    EXPECT_EQ(dyn::Reflect::get(made, "endline", host).toString(), "CRLF");
    EXPECT_EQ(lines.call(made, "getEndl", {}, dyn::Access::Host).toString(), "\r\n");
    // A constructor's arguments by name are kept.
    const dyn::Class& xml = *r.find("modkit.format.XMLParseFormat", dyn::Access::Host);
    // The arguments go by position: pretty printing, headers to strip, footers to strip. A null
    // for the footers becomes an empty list.
    const dyn::Value pretty = xml.create(std::vector<dyn::Value>{
        dyn::Value(true), dyn::Value::array({dyn::Value("<root")}), dyn::Value()});
    EXPECT_TRUE(dyn::Reflect::get(pretty, "prettyPrint", host).asBool());
    EXPECT_EQ(dyn::Reflect::get(pretty, "stripHeaders", host).asArray().size(), 1u);
    EXPECT_TRUE(dyn::Reflect::get(pretty, "stripFooters", host).asArray().empty());
    auto report = std::make_shared<modkit::ModkitError>(ModkitErrorType::ERROR, "c", "m", "", "");
    EXPECT_TRUE(dyn::Reflect::get(report->self(), "severity", host).isEnum());
}

TEST(ModkitNames, TextOperationsAndTheCallbackAnswerByName) {
    Modkit::registerclasses();
    const dyn::Class& util = *dyn::Registry::global().find("modkit.util.Util", dyn::Access::Host);
    using V = dyn::Value;
    auto call = [&](const char* name, std::vector<V> args) {
        return util.callStatic(name, args, dyn::Access::Host);
    };
    // The last argument of uSubstr is a length and that of uSubstring is an end index, so (2, 2)
    // gives "cd" and (1, 3) gives "bc".
    EXPECT_EQ(call("uSubstr", {V("abcdef"), V(2)}).toString(), "cdef");
    EXPECT_EQ(call("uSubstr", {V("abcdef"), V(2), V(2)}).toString(), "cd");
    EXPECT_EQ(call("uSubstring", {V("abcdef"), V(1), V(3)}).toString(), "bc");
    EXPECT_EQ(call("uLastIndexOf", {V("abcabc"), V("b")}).asInt(), 4);
    // The search runs backwards from index 3, so it passes over the b at 4 and finds the one at 1.
    EXPECT_EQ(call("uLastIndexOf", {V("abcabc"), V("b"), V(3)}).asInt(), 1);
    // By default the declaration and both root tags are removed. With false the opening tag stays
    // while the closing one still goes.
    EXPECT_EQ(call("stripXML", {V("<?xml?><data><a/></data>")}).toString(), "<a/>");
    EXPECT_EQ(call("stripXML", {V("<data><a/></data>"), V(false)}).toString(), "<data><a/>");
    // Elements and attributes are copied, but the text between them is dropped.
    EXPECT_EQ(call("copyXml", {V("<w id=\"s\">text<s/></w>")}).toString(), "<w id=\"s\"><s/></w>");
    const dyn::Class& json =
        *dyn::Registry::global().find("modkit.format.JsonHelp", dyn::Access::Host);
    V object = V::object();
    V extra = V::object();
    extra.asDict().set("n", V(3));
    object.asDict().set("metadata", extra);
    const V map =
        json.callStatic("mapStr", std::vector<V>{object, V("metadata")}, dyn::Access::Host);
    ASSERT_TRUE(map.isMap());
    // The number 3 was put in, and the map holds it as text.
    EXPECT_EQ(map.asDict().get("n").toString(), "3");

    const dyn::Class& modkit = *dyn::Registry::global().find("modkit.Modkit", dyn::Access::Host);
    std::vector<std::string> heard;
    // The callback refers to the local list above, so the state is reset at the end of the test
    // before that list goes away.
    Modkit::state().onError = [&](const modkit::ModkitError& e) { heard.push_back(e.code); };
    // The callback is read out as a value, cleared by writing null, and written back. The warning
    // raised afterwards shows that the value still leads to the original function.
    const V callback = modkit.getStatic("onError", dyn::Access::Host);
    modkit.setStatic("onError", V(), dyn::Access::Host);
    EXPECT_FALSE(Modkit::state().onError);
    modkit.setStatic("onError", callback, dyn::Access::Host);
    Modkit::warning("by_name", "x");
    EXPECT_EQ(heard, std::vector<std::string>{"by_name"});
    EXPECT_TRUE(modkit.getStatic("library", dyn::Access::Host).isNull());
    Modkit::state().reset();
}

} // namespace
