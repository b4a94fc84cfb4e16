#include "modkit/format/JSONParseFormat.h"

#include "dyn/ClassBuilder.h"

namespace modkit::format {

const dyn::Class& JSONParseFormat::reflection() {
    using T = const std::string&;
    using J = JSONParseFormat;
    static const dyn::Class& cls =
        dyn::ClassBuilder<J>("modkit.format.JSONParseFormat")
            .constructor<>()
            .field("format", [](J& j) { return j.format; })
            .field("space", &J::space)
            .method("append", [](J& j, T b, T a, T id) { return j.append(b, a, id); })
            .method("merge", [](J& j, T b, T m, T id) { return j.merge(b, m, id); })
            .method("_targSigElementToString",
                    [](J&, T value) {
                        return _targSigElementToString({value, {}});
                    })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
