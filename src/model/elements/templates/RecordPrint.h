#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dyn {
class Reflected;
}

namespace elements::templates {

// The shared print of every template record: its members in class order (methods, then
// fields), less the excluded names, each as name: "value", joined by the separator.
class RecordPrint {
public:
    static std::string print(const dyn::Reflected& record,
                             std::initializer_list<std::string_view> excluded,
                             std::string_view separator = ", ");
};

} // namespace elements::templates
