/*
 * Implements the members that arrays offer by name, gathered in one method table. Each function
 * gets the array as self and its arguments as a span, which it indexes without checking the
 * length, so a caller must supply as many values as the table states. Those that change the array
 * work on it in place through items(); the others build a new value. Positions mostly go through
 * position(), callbacks through call(), and growth is checked against Limits beforehand.
 */
#include "dyn/ArrayMembers.h"

#include <algorithm>

#include "dyn/Function.h"
#include "dyn/Iterator.h"
#include "dyn/Limits.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

using Args = std::span<const Value>;

// Gives a reference to the array itself, so writing through it changes what self holds.
Array& items(const Value& self) { return self.asArray(); }
// Signed, so that negative positions can be added to it.
std::int64_t size(const Value& self) { return static_cast<std::int64_t>(items(self).size()); }

// A position counted from the end when negative, clamped to 0 .. size.
std::int64_t position(const Value& v, std::int64_t size, std::int64_t absent) {
    // A missing position means whatever the caller chooses: 0 for a start, the size for the end of
    // a slice.
    if (v.isNull()) return absent;
    std::int64_t p = Std::toInt(v);
    // With size 5, -2 becomes 3 and -9 becomes 0; a position of 9 is cut to 5 below.
    if (p < 0) p = std::max<std::int64_t>(0, size + p);
    return std::min(p, size);
}

Value call(const Value& fn, std::initializer_list<Value> args) {
    // Anything but a function answers null, so map() without a callback gives an array of nulls.
    if (!fn.isFunction()) return Value();
    return fn.asFunction().call(std::span<const Value>(args.begin(), args.size()));
}

Value length(const Value& self, Args) { return Value(static_cast<std::int32_t>(size(self))); }

// Before the array gets more elements.
void grow(const Value& self, std::size_t more) { Limits::items(items(self).size() + more); }

Value push(const Value& self, Args a) {
    // Checked before the insertion, so a refused push leaves the array as it was.
    grow(self, 1);
    items(self).push_back(a[0]);
    return length(self, a);
}

Value pop(const Value& self, Args) {
    Array& v = items(self);
    if (v.empty()) return Value();
    Value last = std::move(v.back());
    v.pop_back();
    return last;
}

// The elements behind the first all move down one place, so the cost grows with the length, unlike
// pop().
Value shift(const Value& self, Args) {
    Array& v = items(self);
    if (v.empty()) return Value();
    Value first = std::move(v.front());
    v.erase(v.begin());
    return first;
}

Value unshift(const Value& self, Args a) {
    grow(self, 1);
    items(self).insert(items(self).begin(), a[0]);
    return Value();
}

Value insert(const Value& self, Args a) {
    // Inserting at -1 in [1, 2, 3] gives position 2, so the new value lands before the 3. A
    // position past the end appends.
    std::int64_t p = position(a[0], size(self), 0);
    grow(self, 1);
    items(self).insert(items(self).begin() + p, a[1]);
    return Value();
}

// Expects from to be at least 0; a start at or past the end gives -1.
std::int64_t find(const Array& v, const Value& x, std::int64_t from) {
    for (std::int64_t i = from; i < static_cast<std::int64_t>(v.size()); ++i)
        if (Std::equals(v[static_cast<std::size_t>(i)], x)) return i;
    return -1;
}

// Takes out the first match only: removing 1 from [1, 2, 1] leaves [2, 1].
Value remove(const Value& self, Args a) {
    std::int64_t i = find(items(self), a[0], 0);
    if (i < 0) return Value(false);
    items(self).erase(items(self).begin() + i);
    return Value(true);
}

Value indexOf(const Value& self, Args a) {
    return Value(static_cast<std::int32_t>(find(items(self), a[0], position(a[1], size(self), 0))));
}

Value lastIndexOf(const Value& self, Args a) {
    const Array& v = items(self);
    std::int64_t from = a[1].isNull() ? size(self) - 1 : Std::toInt(a[1]);
    // With size 5, -2 starts at 3. A start of -9 stays negative at -4, so the loop does not run
    // and the answer is -1; position() would have clamped it to 0.
    if (from < 0) from += size(self);
    for (std::int64_t i = std::min(from, size(self) - 1); i >= 0; --i)
        if (Std::equals(v[static_cast<std::size_t>(i)], a[0]))
            return Value(static_cast<std::int32_t>(i));
    return Value(-1);
}

Value contains(const Value& self, Args a) { return Value(find(items(self), a[0], 0) >= 0); }

Value join(const Value& self, Args a) {
    std::string sep = Std::string(a[0]);
    std::string out;
    const Array& v = items(self);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += sep;
        out += Std::string(v[i]);
        // Checked after each element, so an oversized text is caught while it grows, not once it
        // is complete.
        Limits::text(out.size());
    }
    return Value(std::move(out));
}

Value concat(const Value& self, Args a) {
    // An argument that is not an array adds nothing, and the result is a plain copy.
    if (a[0].isArray()) grow(self, a[0].asArray().size());
    Array out = items(self);
    if (a[0].isArray()) out.insert(out.end(), a[0].asArray().begin(), a[0].asArray().end());
    return Value::array(std::move(out));
}

Value copy(const Value& self, Args) { return Value::array(items(self)); }

Value slice(const Value& self, Args a) {
    std::int64_t n = size(self);
    // slice(1, -1) of five elements runs from 1 up to but not including 4, giving three. Crossed
    // or equal bounds give an empty array.
    std::int64_t from = position(a[0], n, 0), to = position(a[1], n, n);
    if (to <= from) return Value::array();
    const Array& v = items(self);
    return Value::array(Array(v.begin() + from, v.begin() + to));
}

Value splice(const Value& self, Args a) {
    std::int64_t n = size(self);
    std::int64_t from = position(a[0], n, 0);
    // Cut to what lies behind the start: with size 5, start 3 and count 10, two elements go. A
    // zero or negative count removes nothing.
    std::int64_t count = std::min<std::int64_t>(Std::toInt(a[1]), n - from);
    if (count <= 0) return Value::array();
    Array& v = items(self);
    Array removed(v.begin() + from, v.begin() + from + count);
    v.erase(v.begin() + from, v.begin() + from + count);
    return Value::array(std::move(removed));
}

Value reverse(const Value& self, Args) {
    std::reverse(items(self).begin(), items(self).end());
    return Value();
}

// A merge sort: stable, and safe with a comparison that is not consistent.
void mergeSort(Array& v, const Value& cmp) {
    Array tmp(v.size());
    // Runs of 1, 2, 4 and so on are merged in pairs. Five elements take three passes, the last
    // merging a run of four with a run of one.
    for (std::size_t width = 1; width < v.size(); width *= 2) {
        for (std::size_t lo = 0; lo < v.size(); lo += 2 * width) {
            // Both bounds are clamped, since the last pair of runs may be short or lack its second
            // half.
            std::size_t mid = std::min(lo + width, v.size()),
                        hi = std::min(lo + 2 * width, v.size());
            std::size_t i = lo, j = mid, k = lo;
            // A result of zero or less takes the left element, which keeps equal ones in order.
            // The index tests, not the comparison, end the loop.
            while (i < mid && j < hi)
                tmp[k++] = Std::toInt(call(cmp, {v[i], v[j]})) <= 0 ? v[i++] : v[j++];
            while (i < mid) tmp[k++] = v[i++];
            while (j < hi) tmp[k++] = v[j++];
        }
        // Each pass leaves its merged runs in v, so the result is there whatever the number of
        // passes.
        v.swap(tmp);
    }
}

Value sort(const Value& self, Args a) {
    // Sorting a copy keeps the array whole if the comparison changes or throws.
    Array v = items(self);
    mergeSort(v, a[0]);
    // Fills the same array again, so whoever shares it sees the new order; changes the comparison
    // made to it meanwhile are overwritten.
    items(self) = std::move(v);
    return Value();
}

Value iterator(const Value& self, Args) { return Iterator::overArray(self.arrayPtr()); }

Value toString(const Value& self, Args) { return Value(Std::string(self)); }

Value map(const Value& self, Args a) {
    Array out;
    // Walks a copy, because the callback may change the array and invalidate a running iteration.
    for (const Value& x : Array(items(self))) out.push_back(call(a[0], {x}));
    return Value::array(std::move(out));
}

Value filter(const Value& self, Args a) {
    Array out;
    // Also walks a copy; the result holds the elements themselves, not what the callback returned.
    for (const Value& x : Array(items(self)))
        if (Std::truth(call(a[0], {x}))) out.push_back(x);
    return Value::array(std::move(out));
}

} // namespace

const MethodTable& ArrayMembers::table() {
    // An entry gives the name, the argument count, the function and, for those that change the
    // array, a final true. A new function that changes the array needs that flag too.
    static const MethodTable t{
        {"length", -1, length},
        {"push", 1, push, true},
        {"pop", 0, pop, true},
        {"shift", 0, shift, true},
        {"unshift", 1, unshift, true},
        {"insert", 2, insert, true},
        {"remove", 1, remove, true},
        {"indexOf", 2, indexOf},
        {"lastIndexOf", 2, lastIndexOf},
        {"contains", 1, contains},
        {"join", 1, join},
        {"concat", 1, concat},
        {"copy", 0, copy},
        {"slice", 2, slice},
        {"splice", 2, splice, true},
        {"reverse", 0, reverse, true},
        {"sort", 1, sort, true},
        {"iterator", 0, iterator},
        {"toString", 0, toString},
        {"map", 1, map},
        {"filter", 1, filter},
    };
    return t;
}

} // namespace dyn
