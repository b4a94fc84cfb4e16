/*
 * Keeps a list of field addresses that is searched linearly; no list means the same as an empty
 * one.
 */
#include "dyn/NullTexts.h"

#include <algorithm>

namespace dyn {

NullTexts::NullTexts(const NullTexts& other)
    : fields_(other.fields_ ? std::make_unique<std::vector<const void*>>(*other.fields_)
                            : nullptr) {}

NullTexts& NullTexts::operator=(const NullTexts& other) {
    // The copy is made before anything is replaced, so a failed allocation leaves this object
    // unchanged.
    if (this != &other) *this = NullTexts(other);
    return *this;
}

bool NullTexts::has(const void* field) const {
    return fields_ && std::find(fields_->begin(), fields_->end(), field) != fields_->end();
}

void NullTexts::set(const void* field, bool isNull) {
    if (isNull) {
        // Keeps a field from being listed twice.
        if (has(field)) return;
        if (!fields_) fields_ = std::make_unique<std::vector<const void*>>();
        fields_->push_back(field);
    } else if (fields_) {
        std::erase(*fields_, field);
    }
}

} // namespace dyn
