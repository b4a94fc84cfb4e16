/*
 * Turns a dyn value into run-save text, appended to one string by a recursion through value(),
 * which picks the form by the value's kind. On the way strings_ numbers each distinct text and
 * count_ numbers the reference values, so that a repeat shrinks to a letter and an index.
 * RunSaveReader rebuilds the same numbering from the order of the text, which makes the moment
 * when a value takes its index part of the format. write() clears the text and all tables, so no
 * index carries over from one call to the next.
 */
#include "game/saves/RunSaveWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumType.h"
#include "dyn/EnumValue.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"
#include "game/saves/RecordFields.h"

namespace utils {

namespace {

// "+" and "%" must stay out of this set, since RunSaveReader::decodetext gives both a meaning of
// their own.
bool plainbyte(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '!':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '-':
    case '.':
    case '_': return true;
    default: return false;
    }
}

} // namespace

std::string RunSaveWriter::encodetext(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Taken as unsigned so that bytes above 127 index the hex digits correctly; a negative char
    // would give a negative index. Escapes are per byte: a space becomes "%20" and a UTF-8 "é"
    // becomes "%C3%A9".
    for (unsigned char c : text) {
        if (plainbyte(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out;
}

std::string RunSaveWriter::write(const dyn::Value& v) {
    out_.clear();
    strings_.clear();
    objects_.clear();
    enums_.clear();
    enumindex_.clear();
    count_ = 0;
    value(v);
    return out_;
}

void RunSaveWriter::number(double f) {
    if (std::isnan(f)) {
        out_ += 'k';
    } else if (std::isinf(f)) {
        out_ += f < 0 ? 'm' : 'p';
    } else if (f >= -1 && f <= 255 && std::trunc(f) == f) {
        value(dyn::Value(static_cast<std::int32_t>(f)));
    } else {
        out_ += 'd';
        out_ += dyn::Std::formatFloat(f);
    }
}

void RunSaveWriter::text(const std::string& s) {
    // The size is taken before the insertion, so the first text gets index 0. The key is the raw
    // text, while the length written is that of the encoded one: "a b" gives "y5:a%20b" and, met
    // again, "R0". This sharing works even with references off.
    auto [it, fresh] = strings_.try_emplace(s, static_cast<std::int32_t>(strings_.size()));
    if (!fresh) {
        out_ += 'R' + std::to_string(it->second);
        return;
    }
    const std::string encoded = encodetext(s);
    out_ += 'y' + std::to_string(encoded.size()) + ':' + encoded;
}

// A reference value met again is written by index; a new one takes the next index.
bool RunSaveWriter::reference(const dyn::Value& v) {
    // With references off nothing is numbered and repeats are written in full, so the value must
    // not contain itself or the recursion would not end.
    if (!references_) return false;
    // The index is given out before the contents are written, so a list whose only element is
    // itself ends up as "ar0h".
    auto [it, fresh] = objects_.try_emplace(v.identity(), count_);
    if (fresh) {
        ++count_;
        return false;
    }
    out_ += 'r' + std::to_string(it->second);
    return true;
}

void RunSaveWriter::list(const dyn::Array& items) {
    out_ += 'a';
    std::size_t nulls = 0;
    // Nulls are held back and written as one run: two nulls and a 5 give "au2i5h", and a single
    // null stays "n".
    auto flush = [&] {
        if (nulls == 1) out_ += 'n';
        if (nulls > 1) out_ += 'u' + std::to_string(nulls);
        nulls = 0;
    };
    for (const dyn::Value& item : items) {
        if (item.isNull()) {
            ++nulls;
            continue;
        }
        flush();
        value(item);
    }
    // Without this last call, nulls at the end would be lost and the list would come back shorter.
    flush();
    out_ += 'h';
}

void RunSaveWriter::field(const dyn::Dict::Entry& entry) {
    text(entry.first);
    value(entry.second);
}

void RunSaveWriter::fields(const dyn::Value& record) {
    for (const auto& entry : record.asDict().entries()) field(entry);
}

// An open record is written in ascending order of its fields' name hash, whatever order
// they were added in.
void RunSaveWriter::hashorderedfields(const dyn::Value& record) {
    std::vector<const dyn::Dict::Entry*> sorted;
    for (const auto& entry : record.asDict().entries()) sorted.push_back(&entry);
    // Sorting pointers leaves the record's own order alone, and the stable sort keeps names with
    // equal hashes in the order they were added.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return RecordFields::hash(a->first) < RecordFields::hash(b->first);
    });
    for (const auto* entry : sorted) field(*entry);
}

void RunSaveWriter::instance(const dyn::Value& v) {
    const dyn::Class& cls = *v.asClass();
    out_ += 'c';
    text(cls.name());
    // Every listed field is written, null ones too, each with its name, which the reader looks up
    // in the class.
    for (const std::string& name : cls.instanceFields()) {
        text(name);
        value(cls.get(v, name));
    }
    out_ += 'g';
}

void RunSaveWriter::enumvalue(const dyn::Value& v) {
    const dyn::EnumValue& e = v.asEnum();
    // Enumeration values are matched by content, not identity, so two equal ones share an index.
    // The search walks the whole list, so its cost grows with the number of distinct values
    // already written.
    if (references_)
        for (std::size_t i = 0; i < enums_.size(); ++i)
            if (enums_[i].asEnum().equals(e)) {
                out_ += 'r' + std::to_string(enumindex_[i]);
                return;
            }
    out_ += 'w';
    text(e.type().name());
    text(e.name());
    out_ += ':' + std::to_string(e.params().size());
    for (const dyn::Value& p : e.params()) value(p);
    if (!references_) return;
    // The index is taken only after the parameters are written. If the one parameter is a new
    // list, the list gets index 0 and the enumeration value 1.
    enums_.push_back(v);
    enumindex_.push_back(count_++);
}

void RunSaveWriter::value(const dyn::Value& v) {
    switch (v.kind()) {
    case dyn::Kind::Null: out_ += 'n'; return;
    case dyn::Kind::Bool: out_ += v.asBool() ? 't' : 'f'; return;
    case dyn::Kind::Int:
        out_ += v.asInt() == 0 ? std::string("z") : 'i' + std::to_string(v.asInt());
        return;
    case dyn::Kind::Float: number(v.asFloat()); return;
    case dyn::Kind::String: text(v.asString()); return;
    case dyn::Kind::Enum: enumvalue(v); return;
    default: break;
    }
    // Enumeration values have returned by now, as they keep a table of their own and would
    // otherwise use up two indexes.
    if (reference(v)) return;
    switch (v.kind()) {
    case dyn::Kind::Array: list(v.asArray()); return;
    case dyn::Kind::Object:
        out_ += 'o';
        hashorderedfields(v);
        out_ += 'g';
        return;
    case dyn::Kind::Map:
        out_ += 'b';
        fields(v);
        out_ += 'h';
        return;
    case dyn::Kind::Instance: instance(v); return;
    default: out_ += 'n'; return; // functions and classes have no saved form
    }
}

} // namespace utils
