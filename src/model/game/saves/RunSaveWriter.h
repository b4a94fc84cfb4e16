#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dyn/Dict.h"
#include "dyn/Value.h"

namespace utils {

// Writes a value as run-save text: one code letter per value, texts percent-encoded and
// written once (later "R" and the first index), records, lists and maps written once when
// references are on (later "r" and the index). Class instances are written with their
// fields in declaration order.
class RunSaveWriter {
public:
    explicit RunSaveWriter(bool references = true) : references_(references) {}
    std::string write(const dyn::Value& value);

    // The text's bytes as the format encodes them.
    static std::string encodetext(const std::string& text);

private:
    void value(const dyn::Value& v);
    void number(double f);
    void text(const std::string& s);
    bool reference(const dyn::Value& v);
    void list(const dyn::Array& items);
    void field(const dyn::Dict::Entry& entry);
    // A map's entries in their own order; a record's in its fields' name-hash order.
    void fields(const dyn::Value& record);
    void hashorderedfields(const dyn::Value& record);
    void instance(const dyn::Value& v);
    void enumvalue(const dyn::Value& v);

    bool references_;
    std::string out_;
    std::map<std::string, std::int32_t> strings_;
    std::map<const void*, std::int32_t> objects_;
    std::vector<dyn::Value> enums_; // with their reference-table index
    std::vector<std::int32_t> enumindex_;
    std::int32_t count_ = 0;
};

} // namespace utils
