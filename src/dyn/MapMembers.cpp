/*
 * Implements the built-in members of maps as functions over a receiver and an argument span,
 * gathered in one table that is searched by name. Members that take a key go through byKey, which
 * chooses between text and whole-number access to the Dict. Members that walk the map fill an
 * array first and hand it to an Iterator. The bodies index their arguments without checking and
 * rely on the arity given in the table.
 */
#include "dyn/MapMembers.h"

#include "dyn/Dict.h"
#include "dyn/Iterator.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

using Args = std::span<const Value>;

// A const Value still yields a mutable Dict, which is how set, remove and clear change their
// receiver.
Dict& entries(const Value& self) { return self.asDict(); }

// A text key is looked up where it stands; a whole number by its number (Dict::findWhole and
// its kin), which writes no digits; anything else by its text form.
template <class ByText, class ByNumber>
Value byKey(const Value& k, ByText byText, ByNumber byNumber) {
    // Text is tested first, so the string "12" is looked up as text and only other kinds reach
    // Std::wholeNumber.
    if (k.isString()) return byText(std::string_view(k.asString()));
    if (long long n; Std::wholeNumber(k, n)) return byNumber(n);
    // This string lives until byText has returned, so a callback must not hand its view on to
    // anything that lasts longer.
    std::string text = Std::string(k);
    return byText(std::string_view(text));
}

Value get(const Value& self, Args a) {
    const Dict& d = entries(self);
    return byKey(
        a[0], [&](std::string_view k) { return d.get(k); },
        [&](long long n) {
            // A null pointer means the key is absent. The caller then gets null, just as for a key
            // stored with null; exists tells the two apart.
            const Value* v = d.findWhole(n);
            return v ? *v : Value();
        });
}

Value set(const Value& self, Args a) {
    Dict& d = entries(self);
    return byKey(
        a[0],
        [&](std::string_view k) {
            d.set(k, a[1]);
            return Value();
        },
        [&](long long n) {
            d.setWhole(n, a[1]);
            return Value();
        });
}

Value exists(const Value& self, Args a) {
    const Dict& d = entries(self);
    return byKey(
        a[0], [&](std::string_view k) { return Value(d.has(k)); },
        [&](long long n) { return Value(d.findWhole(n) != nullptr); });
}

Value remove(const Value& self, Args a) {
    Dict& d = entries(self);
    return byKey(
        a[0], [&](std::string_view k) { return Value(d.remove(k)); },
        [&](long long n) { return Value(d.removeWhole(n)); });
}

// Iterators walk a snapshot, so changing the map while walking it is safe.
Value keys(const Value& self, Args) {
    Array out;
    for (const Dict::Entry& e : entries(self).entries()) out.emplace_back(e.first);
    return Iterator::overArray(std::make_shared<Array>(std::move(out)));
}

// Answers to the name iterator in the table and takes the same kind of snapshot as keys.
Value values(const Value& self, Args) {
    Array out;
    for (const Dict::Entry& e : entries(self).entries()) out.push_back(e.second);
    return Iterator::overArray(std::make_shared<Array>(std::move(out)));
}

Value keyValues(const Value& self, Args) {
    Array out;
    for (const Dict::Entry& e : entries(self).entries()) {
        // Each entry gets a record of its own, so pairs kept from earlier steps stay as they were,
        // and setting a pair's value field leaves the map alone.
        Value pair = Value::object();
        pair.asDict().set("key", Value(e.first));
        pair.asDict().set("value", e.second);
        out.push_back(pair);
    }
    return Iterator::overArray(std::make_shared<Array>(std::move(out)));
}

// Builds a second Dict from the first, so adding or removing keys in the copy does not touch the
// receiver.
Value copy(const Value& self, Args) { return Value::map(std::make_shared<Dict>(entries(self))); }

Value clear(const Value& self, Args) {
    entries(self).clear();
    return Value();
}

Value toString(const Value& self, Args) { return Value(Std::string(self)); }

} // namespace

// The table is built on the first call and shared by later ones. The number is the arity that
// arguments are fitted to, and a trailing true marks a member that changes its receiver.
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
