/*
 * Joins plain texts with a line end that follows the base's own style, and answers a merge with a
 * warning and the unchanged base. append() asks separator() for the joint, which turns to
 * lineend() only when the base does not already end in LF.
 */
#include "modkit/format/PlainTextParseFormat.h"

#include "modkit/format/FormatMembers.h"
#include "modkit/Modkit.h"

namespace modkit::format {

std::string PlainTextParseFormat::lineend(const std::string& base) {
    const std::size_t cr = base.find('\r');
    const std::size_t lf = base.find('\n');
    // The npos test is needed because npos + 1 wraps to 0, which would match a base that starts
    // with LF and has no CR.
    return cr != std::string::npos && lf == cr + 1 ? "\r\n" : "\n";
}

std::string PlainTextParseFormat::separator(const std::string& base) {
    // The emptiness test must come first, as back() needs a character. An empty base takes the
    // other branch and gets LF.
    return !base.empty() && base.back() == '\n' ? "" : lineend(base);
}

std::string PlainTextParseFormat::append(const std::string& base, const std::string& appended,
                                         const std::string&) {
    return base + separator(base) + appended;
}

std::string PlainTextParseFormat::merge(const std::string& base, const std::string&,
                                        const std::string& id) {
    Modkit::warning("merge_error", "(" + id + ") Plain text does not support merging!");
    return base;
}

const dyn::Class& PlainTextParseFormat::reflection() {
    using T = const std::string&;
    using P = PlainTextParseFormat;
    static const dyn::Class& cls =
        formatmembers(dyn::ClassBuilder<P>("modkit.format.PlainTextParseFormat").constructor<>())
            .method("parse", [](P& p, T t) { return p.parse(t); })
            .method("print", [](P& p, T t) { return p.print(t); })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
