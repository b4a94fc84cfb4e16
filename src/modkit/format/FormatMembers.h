#pragma once

#include <memory>
#include <string>

#include "dyn/ClassBuilder.h"
#include "modkit/format/CSV.h"

namespace modkit::format {

// The by-name members every format shares: its kind, append and merge.
template <class F>
dyn::ClassBuilder<F>& formatmembers(dyn::ClassBuilder<F>& builder) {
    using T = const std::string&;
    return builder.field("format", [](F& f) { return f.format; })
        .method("append", [](F& f, T b, T a, T id) { return f.append(b, a, id); })
        .method("merge", [](F& f, T b, T m, T id) { return f.merge(b, m, id); });
}

// The table formats' parse to a grid and print of one.
template <class F>
dyn::ClassBuilder<F>& tablemembers(dyn::ClassBuilder<F>& builder) {
    using T = const std::string&;
    return formatmembers(builder)
        .method("parse", [](F& f, T text, T id) { return f.parse(text, id); })
        .method("print",
                [](F& f, std::shared_ptr<CSV> g) { return g ? f.print(*g) : std::string(); });
}

} // namespace modkit::format
