#pragma once

#include <memory>
#include <vector>

namespace dyn {

// The text fields of one object that answer null by name: an object made empty by name
// has null texts (C++ sees them empty) until each is written. Most objects have none, so
// the list is made on first need; copies of the object copy it.
class NullTexts {
public:
    NullTexts() = default;
    NullTexts(const NullTexts& other);
    NullTexts& operator=(const NullTexts& other);
    NullTexts(NullTexts&&) noexcept = default;
    NullTexts& operator=(NullTexts&&) noexcept = default;

    bool has(const void* field) const;
    void set(const void* field, bool isNull);

private:
    std::unique_ptr<std::vector<const void*>> fields_;
};

} // namespace dyn
