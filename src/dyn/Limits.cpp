#include "dyn/Limits.h"

#include "dyn/LimitError.h"

namespace dyn {

void Limits::text(std::size_t bytes) {
    if (bytes > kMaxText) throw LimitError("String too long");
}

void Limits::items(std::size_t count) {
    if (count > kMaxItems) throw LimitError("Too many elements");
}

} // namespace dyn
