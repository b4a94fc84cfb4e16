#include "modkit/util/Util.h"

#include <array>

#include "dyn/ClassBuilder.h"
#include "modkit/format/ParseRules.h"

namespace modkit::util {

namespace {

using T = const std::string&;
using Texts = std::vector<std::string>;

// A script-side loader: a function of (path, mod folder) giving the text or null.
Util::TextLoader loaderof(const dyn::FunctionPtr& f) {
    return [f](T path, T mod) -> std::optional<std::string> {
        if (!f) return std::nullopt;
        const std::array<dyn::Value, 2> args = {dyn::Value(path), dyn::Value(mod)};
        const dyn::Value v = f->call(args);
        if (v.isNull()) return std::nullopt;
        return dyn::Convert<std::string>::from(v);
    };
}

const format::ParseRules& rulesof(const std::shared_ptr<format::ParseRules>& r) {
    static const std::shared_ptr<format::ParseRules> fallback = format::ParseRules::getDefault();
    return r ? *r : *fallback;
}

} // namespace

const dyn::Class& Util::reflection() {
    using Rules = std::shared_ptr<format::ParseRules>;
    using F = dyn::FunctionPtr;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Util>("modkit.util.Util")
            .staticMethod("mergeAndAppendText",
                          [](T text, T id, Texts mods, F load, Rules r) {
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
            .staticMethod("stripComments", [](T t) { return stripComments(t); })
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
            .staticMethod("uLength", [](T t) { return uLength(t); })
            .staticMethod("uSplit", [](T t, T sep) { return uSplit(t, sep); })
            .staticMethod("uSplitReplace", [](T t, T s, T r) { return uSplitReplace(t, s, r); })
            .staticMethod("uTrimFinalCharIf", [](T t, T c) { return uTrimFinalCharIf(t, c); })
            .staticMethod("uTrimFirstCharIf", [](T t, T c) { return uTrimFirstCharIf(t, c); })
            .staticMethod("uTrimFinalEndlines", [](T t) { return uTrimFinalEndlines(t); })
            .staticMethod("uTrimFirstEndlines", [](T t) { return uTrimFirstEndlines(t); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::util
