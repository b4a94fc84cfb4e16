#include "modkit/format/JSONParseFormat.h"

#include "modkit/format/FormatMembers.h"

namespace modkit::format {

const dyn::Class& JSONParseFormat::reflection() {
    using T = const std::string&;
    using J = JSONParseFormat;
    static const dyn::Class& cls =
        formatmembers(dyn::ClassBuilder<J>("modkit.format.JSONParseFormat").constructor<>())
            .field("space", &J::space)
            .method("_targSigElementToString",
                    [](J&, T value) {
                        return _targSigElementToString({value, {}});
                    })
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
