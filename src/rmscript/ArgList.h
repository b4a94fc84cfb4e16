#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <span>

#include "dyn/Value.h"

namespace rmscript {

// Call arguments (or a call's local slots) without a heap allocation for short lists.
class ArgList {
public:
    explicit ArgList(size_t n) : n_(n) {
        if (n > kInline)
            heap_.reset(new dyn::Value[n]);
        else
            std::uninitialized_value_construct_n(local(), n);
    }
    ~ArgList() {
        if (n_ <= kInline) std::destroy_n(local(), n_);
    }
    ArgList(const ArgList&) = delete;
    ArgList& operator=(const ArgList&) = delete;
    dyn::Value& operator[](size_t i) { return data()[i]; }
    dyn::Value* data() { return n_ > kInline ? heap_.get() : local(); }
    std::span<const dyn::Value> span() { return {data(), n_}; }
    std::span<const dyn::Value> first(size_t n) { return {data(), n}; }

private:
    static constexpr size_t kInline = 4;
    dyn::Value* local() { return std::launder(reinterpret_cast<dyn::Value*>(inline_)); }
    size_t n_;
    alignas(dyn::Value) unsigned char inline_[kInline * sizeof(dyn::Value)];
    std::unique_ptr<dyn::Value[]> heap_;
};

} // namespace rmscript
