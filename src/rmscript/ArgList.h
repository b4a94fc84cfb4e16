#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <span>

#include "dyn/Value.h"

namespace rmscript {

// A short list of T without a heap allocation while it holds at most four.
template <class T>
class InlineList {
public:
    explicit InlineList(size_t n) : n_(n) {
        if (n > kInline) {
            data_ = new T[n];
        } else {
            data_ = local();
            std::uninitialized_value_construct_n(data_, n);
        }
    }
    ~InlineList() {
        if (n_ > kInline)
            delete[] data_;
        else
            std::destroy_n(data_, n_);
    }
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    T& operator[](size_t i) { return data_[i]; }
    T* data() { return data_; }
    std::span<const T> span() { return {data(), n_}; }
    std::span<const T> first(size_t n) { return {data(), n}; }
    size_t size() const { return n_; }

private:
    static constexpr size_t kInline = 4;
    T* local() { return std::launder(reinterpret_cast<T*>(inline_)); }
    size_t n_;
    T* data_;
    alignas(T) unsigned char inline_[kInline * sizeof(T)];
};

// Call arguments (or a call's local slots).
using ArgList = InlineList<dyn::Value>;

} // namespace rmscript
