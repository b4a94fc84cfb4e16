#pragma once
#include <utility>

namespace rmscript {

// An intrusive reference for the interpreter's small pooled records (cells and local
// maps): T has retain() and release().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    [[gnu::always_inline]] explicit Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    [[gnu::always_inline]] Ref(const Ref& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    [[gnu::always_inline]] ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ref& o) const { return p_ == o.p_; }

private:
    T* p_ = nullptr;
};

} // namespace rmscript
