/*
 * Describes Util's static functions to the dyn layer, so that they can be called by name with
 * dynamic values. The description is built on the first call of reflection and shared after that.
 * Its entries are small lambdas that forward to C++ functions. Where the argument types differ,
 * the helpers adapt them: loaderof wraps a script function as a text loader, optionalint turns
 * null into an absent number, rulesof supplies default rules, and copyxmltext carries nodes as
 * text.
 */
#include "modkit/util/Util.h"

#include <array>
#include <pugixml.hpp>
#include <sstream>

#include "dyn/ClassBuilder.h"
#include "modkit/format/ParseRules.h"

namespace modkit::util {

namespace {

using T = const std::string&;
using Texts = std::vector<std::string>;

// A script-side loader: a function of (path, mod folder) giving the text or null.
Util::TextLoader loaderof(const dyn::FunctionPtr& f) {
    // The lambda holds its own copy of f, so the loader does not depend on the caller's argument
    // staying around.
    return [f](T path, T mod) -> std::optional<std::string> {
        // With no function given, every read reports no text, and mergeText and appendText then
        // hand back their base.
        if (!f) return std::nullopt;
        const std::array<dyn::Value, 2> args = {dyn::Value(path), dyn::Value(mod)};
        const dyn::Value v = f->call(args);
        // Null from the script means that there is no text to apply. An empty string is not null
        // and goes on as text.
        if (v.isNull()) return std::nullopt;
        return dyn::Convert<std::string>::from(v);
    };
}

std::optional<int> optionalint(const dyn::Value& v) {
    // Null and 0 stay apart: null leaves the number out, while 0 is passed on as a real value.
    if (v.isNull()) return std::nullopt;
    return v.toInt();
}

// By name a node travels as XML text: the copy of the text's first element (or of the
// whole document when it has none) is written back as text.
std::string copyxmltext(T text) {
    pugi::xml_document source, copy;
    source.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_ws_pcdata);
    const pugi::xml_node element = source.document_element();
    // copyXml takes over elements with their attributes and descends into element children only,
    // so an element holding a comment and one child element comes back with the child alone. A
    // text without an element takes the document branch, finds nothing to copy and gives an empty
    // string.
    Util::copyXml(element ? element : pugi::xml_node(source), copy);
    std::ostringstream out;
    // Raw output adds no indentation or line breaks. Without the no_declaration flag pugixml would
    // write an XML declaration ahead of the element.
    copy.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

const format::ParseRules& rulesof(const std::shared_ptr<format::ParseRules>& r) {
    // Kept for the life of the program, so a reference to the fallback stays valid. A reference to
    // *r is good only while something owns r; the lambdas below hold it by value for the whole
    // call.
    static const std::shared_ptr<format::ParseRules> fallback = format::ParseRules::getDefault();
    return r ? *r : *fallback;
}

} // namespace

const dyn::Class& Util::reflection() {
    using Rules = std::shared_ptr<format::ParseRules>;
    using F = dyn::FunctionPtr;
    // The quoted names are what a lookup by name has to match, separate from the C++ names, so
    // changing one breaks callers that use the old name. The static is initialised once even if
    // several threads arrive together.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Util>("modkit.util.Util")
            .staticMethod("mergeAndAppendText",
                          [](T text, T id, Texts mods, F load, Rules r) {
                              // No exists argument is passed, so a script supplies the text of the
                              // files but has no say in which mods are asked for them.
                              return mergeAndAppendText(text, id, mods, loaderof(load), rulesof(r));
                          })
            .staticMethod("mergeText",
                          [](T b, T id, T mod, F load, Rules r) {
                              return mergeText(b, id, mod, loaderof(load), rulesof(r));
                          })
            .staticMethod("appendText",
                          [](T b, T id, T mod, F load, Rules r) {
                              return appendText(b, id, mod, loaderof(load), rulesof(r));
                          })
            .staticMethod("hasSpecial", [](T id, T s, T mod) { return hasSpecial(id, s, mod); })
            .staticMethod("hasAppend", [](T id, T mod) { return hasAppend(id, mod); })
            .staticMethod("hasMerge", [](T id, T mod) { return hasMerge(id, mod); })
            .staticMethod("appendCSVOrTSV", [](T b, T a, T id) { return appendCSVOrTSV(b, a, id); })
            .staticMethod("appendXML", [](T b, T a) { return appendXML(b, a); })
            .staticMethod("appendSpecialXML",
                          [](T b, T a, Texts h, Texts f) { return appendSpecialXML(b, a, h, f); })
            .staticMethod("stripXML", [](T t, bool header, bool footer, Texts h,
                                         Texts f) { return stripXML(t, header, footer, h, f); })
            .defaults({dyn::Value(), dyn::Value(true), dyn::Value(true)})
            .staticMethod("stripComments", [](T t) { return stripComments(t); })
            .staticMethod("copyXml", [](T node) { return copyxmltext(node); })
            .staticMethod("trimLeadingWhiteSpace", [](T t) { return trimLeadingWhiteSpace(t); })
            .staticMethod("trimTrailingWhiteSpace", [](T t) { return trimTrailingWhiteSpace(t); })
            .staticMethod("pathJoin", [](T a, T b) { return pathJoin(a, b); })
            .staticMethod("cleanSlashes", [](T p) { return cleanSlashes(p); })
            .staticMethod("sl", [] { return sl(); })
            .staticMethod("stripAssetsPrefix", [](T id) { return stripAssetsPrefix(id); })
            .staticMethod("uPathPop", [](T p) { return uPathPop(p); })
            .staticMethod("uExtension", [](T p, bool lower) { return uExtension(p, lower); })
            .staticMethod("uCat", [](T a, T b) { return uCat(a, b); })
            .staticMethod("uCharAt", [](T t, int i) { return uCharAt(t, i); })
            .staticMethod("uCombine", [](Texts l) { return uCombine(l); })
            .staticMethod("uIndexOf", [](T t, T s, int from) { return uIndexOf(t, s, from); })
            .staticMethod("uJoin", [](Texts l, T sep) { return uJoin(l, sep); })
            .staticMethod("uLastIndexOf",
                          [](T t, T s, const dyn::Value& start) {
                              // start arrives as a raw value because a plain int could not tell a
                              // null start from 0.
                              return uLastIndexOf(t, s, optionalint(start));
                          })
            .staticMethod("uLength", [](T t) { return uLength(t); })
            .staticMethod("uSplit", [](T t, T sep) { return uSplit(t, sep); })
            .staticMethod("uSplitReplace", [](T t, T s, T r) { return uSplitReplace(t, s, r); })
            .staticMethod("uSubstr",
                          [](T t, int at, const dyn::Value& length) {
                              return uSubstr(t, at, optionalint(length));
                          })
            .staticMethod("uSubstring",
                          [](T t, int start, const dyn::Value& end) {
                              return uSubstring(t, start, optionalint(end));
                          })
            .staticMethod("uTrimFinalCharIf", [](T t, T c) { return uTrimFinalCharIf(t, c); })
            .staticMethod("uTrimFirstCharIf", [](T t, T c) { return uTrimFirstCharIf(t, c); })
            .staticMethod("uTrimFinalEndlines", [](T t) { return uTrimFinalEndlines(t); })
            .staticMethod("uTrimFirstEndlines", [](T t) { return uTrimFirstEndlines(t); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::util
