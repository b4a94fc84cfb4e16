#include "dyn/Error.h"

#include "dyn/Std.h"

namespace dyn {

Error::Error(Value payload) : payload_(std::move(payload)), text_(Std::string(payload_)) {}

Error::Error(std::string message) : payload_(message), text_(std::move(message)) {}

Error Error::invalidField(std::string_view name) {
    return Error("Invalid field:" + std::string(name));
}

} // namespace dyn
