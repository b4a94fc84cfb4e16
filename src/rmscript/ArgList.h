#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "dyn/Value.h"
#include "rmscript/ListArena.h"

namespace rmscript {

// A list of T without a heap allocation: inline while it holds at most eight.
template <class T>
class InlineList {
public:
    explicit InlineList(size_t n) : InlineList(n, 0) {}
    // The first given left raw for the caller to construct in place at data(),
    // before anything can throw; the rest value-initialised. A call's arguments go straight
    // into its locals so.
    InlineList(size_t n, size_t given)
        : n_(n), data_(n > kInline ? ListArena<T>::takeRoom(n) : local()) {
        std::uninitialized_value_construct_n(data_ + given, n - given);
    }
    ~InlineList() {
        // Most frames hold only numbers by their end: their kinds are looked at four at a
        // time, then two.
        T* x = data_;
        for (T* fours = data_ + (n_ & ~size_t{3}); x != fours; x += 4) {
            // All four kinds are read, without a branch between them.
            if ((int{shared(x[0])} | int{shared(x[1])} | int{shared(x[2])} | int{shared(x[3])}) !=
                0) [[unlikely]] {
                drop(x[0]);
                drop(x[1]);
                drop(x[2]);
                drop(x[3]);
            }
        }
        if (n_ & 2) {
            if ((int{shared(x[0])} | int{shared(x[1])}) != 0) [[unlikely]] {
                drop(x[0]);
                drop(x[1]);
            }
            x += 2;
        }
        if (n_ & 1) drop(*x);
        if (n_ > kInline) [[unlikely]]
            ListArena<T>::giveRoom(data_);
    }
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    T& operator[](size_t i) { return data_[i]; }
    T* data() { return data_; }
    std::span<const T> span() { return {data(), n_}; }
    std::span<const T> first(size_t n) { return {data(), n}; }
    size_t size() const { return n_; }

    // A copy of v made in the raw room at to: a number's (or anything else holding no
    // shared part) as its bytes, which is all it is.
    [[gnu::always_inline]] static void copyInto(T* to, const T& v) {
        if (shared(v)) [[unlikely]]
            new (to) T(v);
        else
            std::memcpy(static_cast<void*>(to), static_cast<const void*>(&v), sizeof(T));
    }
    // v moved into the raw room at to, its bytes as they are; v is null after.
    [[gnu::always_inline]] static void moveInto(T* to, T& v) {
        std::memcpy(static_cast<void*>(to), static_cast<const void*>(&v), sizeof(T));
        new (&v) T();
    }

private:
    static constexpr size_t kInline = 8;
    // Numbers and truth values hold nothing to let go of; the rest is let go of out of
    // line, which keeps a call's own code short.
    [[gnu::always_inline]] static bool shared(const T& x) {
        if constexpr (std::is_same_v<T, dyn::Value>) return x.kind() > dyn::Kind::Float;
        return true;
    }
    [[gnu::always_inline]] static void drop(T& x) {
        if (shared(x)) dropShared(x);
    }
    [[gnu::noinline]] static void dropShared(T& x) { std::destroy_at(&x); }
    T* local() { return std::launder(reinterpret_cast<T*>(inline_)); }
    size_t n_;
    T* data_;
    alignas(T) unsigned char inline_[kInline * sizeof(T)];
};

// Call arguments (or a call's local slots).
using ArgList = InlineList<dyn::Value>;

} // namespace rmscript
