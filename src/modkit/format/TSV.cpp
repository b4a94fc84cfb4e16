/*
 * Parses tab-separated text by handing the inherited fill() the lines and two splitters, one that
 * keeps trailing tabs and one that drops them first.
 */
#include "modkit/format/TSV.h"

#include "dyn/ClassBuilder.h"
#include "modkit/util/Util.h"

namespace modkit::format {

namespace {

std::vector<std::string> tabs(const std::string& line) { return util::Util::uSplit(line, "\t"); }

// Only the end is cut: a line of a, two tabs, b and two tabs is split as a, two tabs and b, so the
// inner gap still holds its column.
std::vector<std::string> tabsuntrailed(const std::string& line) {
    std::string text = line;
    while (!text.empty() && text.back() == '\t') text.pop_back();
    return tabs(text);
}

} // namespace

std::shared_ptr<TSV> TSV::parse(const std::string& text) {
    auto tsv = std::make_shared<TSV>();
    tsv->fill(lines(text), tabs, tabsuntrailed);
    return tsv;
}

const dyn::Class& TSV::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<TSV>("modkit.format.TSV", &CSV::reflection())
            .constructor<>()
            .staticMethod("parse", [](const std::string& t) { return parse(t); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
