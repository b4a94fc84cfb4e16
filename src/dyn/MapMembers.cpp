#include "dyn/MapMembers.h"

#include "dyn/Dict.h"
#include "dyn/Iterator.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

using Args = std::span<const Value>;

Dict& entries(const Value& self) { return self.asDict(); }

// The key's text: a text key is read where it stands, a whole number's digits written here,
// anything else in its text form.
class Key {
public:
    explicit Key(const Value& k) {
        if (k.isString()) {
            view_ = k.asString();
        } else if (view_ = Std::wholeText(k, digits_); view_.empty()) {
            text_ = Std::string(k);
            view_ = text_;
        }
    }
    operator std::string_view() const { return view_; }

private:
    std::array<char, 24> digits_;
    std::string text_;
    std::string_view view_;
};

Value get(const Value& self, Args a) { return entries(self).get(Key(a[0])); }

Value set(const Value& self, Args a) {
    entries(self).set(Key(a[0]), a[1]);
    return Value();
}

Value exists(const Value& self, Args a) { return Value(entries(self).has(Key(a[0]))); }
Value remove(const Value& self, Args a) { return Value(entries(self).remove(Key(a[0]))); }

// Iterators walk a snapshot, so changing the map while walking it is safe.
Value keys(const Value& self, Args) {
    Array out;
    for (const Dict::Entry& e : entries(self).entries()) out.emplace_back(e.first);
    return Iterator::overArray(std::make_shared<Array>(std::move(out)));
}

Value values(const Value& self, Args) {
    Array out;
    for (const Dict::Entry& e : entries(self).entries()) out.push_back(e.second);
    return Iterator::overArray(std::make_shared<Array>(std::move(out)));
}

Value keyValues(const Value& self, Args) {
    Array out;
    for (const Dict::Entry& e : entries(self).entries()) {
        Value pair = Value::object();
        pair.asDict().set("key", Value(e.first));
        pair.asDict().set("value", e.second);
        out.push_back(pair);
    }
    return Iterator::overArray(std::make_shared<Array>(std::move(out)));
}

Value copy(const Value& self, Args) { return Value::map(std::make_shared<Dict>(entries(self))); }

Value clear(const Value& self, Args) {
    entries(self).clear();
    return Value();
}

Value toString(const Value& self, Args) { return Value(Std::string(self)); }

} // namespace

const MethodTable& MapMembers::table() {
    static const MethodTable t{
        {"get", 1, get},
        {"set", 2, set, true},
        {"exists", 1, exists},
        {"remove", 1, remove, true},
        {"keys", 0, keys},
        {"iterator", 0, values},
        {"keyValueIterator", 0, keyValues},
        {"copy", 0, copy},
        {"clear", 0, clear, true},
        {"toString", 0, toString},
    };
    return t;
}

} // namespace dyn
