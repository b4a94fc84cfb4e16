#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "dyn/Convert.h"
#include "dyn/Value.h"

namespace dyn {

namespace detail {
// Ids of list contents, never given twice.
inline std::uint64_t nextContents() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
template <class T>
struct SharedElement {
    static T from(const Value& v) { return Convert<T>::from(v); }
};
// An element a script stored that is no object of the list's class reads as one blank
// object (no name, zero fields), so C++ walking the list never meets null.
template <class T>
struct SharedElement<std::shared_ptr<T>> {
    static std::shared_ptr<T> from(const Value& v) {
        if (auto p = Convert<std::shared_ptr<T>>::from(v)) return p;
        static const std::shared_ptr<T> blank = std::make_shared<T>();
        return blank;
    }
};
} // namespace detail

// A typed C++ list whose elements live in one dynamic array, so that the list read by name
// is the list itself: a script's push, splice or sort is what C++ reads next. C++ sees
// values of T; an element a script stored of another kind reads as T's conversion of it.
// Copies are deep and assignments replace the elements in place, so the array a script
// holds stays this list's; a write by name (rebind) makes the script's array the list.
//
// C++ walks a typed copy made on demand. Until the array has been handed out by name only
// this class changes it, so the copy is kept up to date; after that each walk first checks
// that every element is still the very value the copy was made from (no conversions).
template <class T>
class SharedList {
    // One element, boxed so that a list of flags is a plain array too.
    struct Slot {
        T value;
    };
    struct Typed {
        std::vector<Slot> values;
        Array seen; // the elements the values were converted from
        std::uint64_t contents = detail::nextContents();
    };
    // The list and every walk on a copy share it: the last of them to let go frees it.
    using TypedPtr = std::shared_ptr<const Typed>;

public:
    // Walks one typed copy, which it keeps alive: a script changing the list during the
    // walk leaves the walk on the elements it started with.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        const_iterator() = default;
        const_iterator(TypedPtr typed, std::size_t at) : typed_(std::move(typed)), at_(at) {}
        const T& operator*() const { return typed_->values[at_].value; }
        const T* operator->() const { return &typed_->values[at_].value; }
        const T& operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return ++at_, *this; }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++at_;
            return was;
        }
        const_iterator& operator--() { return --at_, *this; }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --at_;
            return was;
        }
        const_iterator& operator+=(difference_type n) { return at_ += n, *this; }
        const_iterator& operator-=(difference_type n) { return at_ -= n, *this; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.at_ == b.at_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.at_ <=> b.at_;
        }
        std::size_t index() const { return at_; }

    private:
        TypedPtr typed_;
        std::size_t at_ = 0;
    };
    using iterator = const_iterator;
    using value_type = T;
    using size_type = std::size_t;

    SharedList() : items_(std::make_shared<Array>()) {}
    SharedList(std::initializer_list<T> items) : SharedList() {
        assign(items.begin(), items.end());
    }
    SharedList(const std::vector<T>& items) : SharedList() { assign(items.begin(), items.end()); }
    SharedList(const SharedList& other) : items_(std::make_shared<Array>(*other.items_)) {}
    SharedList& operator=(const SharedList& other) {
        if (this != &other) replace(Array(*other.items_));
        return *this;
    }
    SharedList& operator=(SharedList&& other) {
        if (this != &other) {
            replace(std::move(*other.items_));
            // other's array is empty now, so its typed copy is stale.
            other.retire();
        }
        return *this;
    }
    SharedList& operator=(std::initializer_list<T> items) {
        assign(items.begin(), items.end());
        return *this;
    }
    SharedList& operator=(const std::vector<T>& items) {
        assign(items.begin(), items.end());
        return *this;
    }
    ~SharedList() { retire(); }

    // The dynamic array itself, as a read by name gives it.
    const ArrayPtr& array() const {
        exposed_ = true;
        return items_;
    }
    // A write by name: an array becomes the list, anything else empties it.
    void rebind(const Value& v) {
        ArrayPtr p = v.arrayPtr();
        items_ = p ? std::move(p) : std::make_shared<Array>();
        retire();
        exposed_ = true;
    }

    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    T operator[](std::size_t i) const { return detail::SharedElement<T>::from((*items_)[i]); }
    T front() const { return (*this)[0]; }
    T back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return const_iterator(typed(), 0); }
    const_iterator end() const {
        const auto& t = typed();
        return const_iterator(t, t->values.size());
    }
    auto rbegin() const { return std::reverse_iterator<const_iterator>(end()); }
    auto rend() const { return std::reverse_iterator<const_iterator>(begin()); }
    std::vector<T> vector() const { return std::vector<T>(begin(), end()); }
    // An id of the elements as they are now: another one once any may have changed, so
    // that what C++ derives from a list can be kept until then.
    std::uint64_t contents() const { return typed()->contents; }
    operator std::vector<T>() const { return vector(); }

    void set(std::size_t i, const T& value) {
        (*items_)[i] = Convert<T>::to(value);
        retire();
    }
    void push_back(const T& value) {
        Value v = Convert<T>::to(value);
        if (Typed* t = ownTyped()) {
            t->values.push_back(Slot{detail::SharedElement<T>::from(v)});
            t->seen.push_back(v);
            t->contents = detail::nextContents();
        }
        items_->push_back(std::move(v));
    }
    void clear() { replace(Array()); }
    void reserve(std::size_t n) { items_->reserve(n); }
    void pop_back() {
        items_->pop_back();
        retire();
    }
    const_iterator erase(const_iterator at) { return erase(at, at + 1); }
    const_iterator erase(const_iterator from, const_iterator to) {
        items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(from.index()),
                      items_->begin() + static_cast<std::ptrdiff_t>(to.index()));
        retire();
        return begin() + static_cast<std::ptrdiff_t>(from.index());
    }
    template <class It>
    void insert(const_iterator at, It from, It to) {
        Array added;
        for (; from != to; ++from) added.push_back(Convert<T>::to(*from));
        items_->insert(items_->begin() + static_cast<std::ptrdiff_t>(at.index()), added.begin(),
                       added.end());
        retire();
    }
    void insert(const_iterator at, const T& value) {
        const T* first = &value;
        insert(at, first, first + 1);
    }
    template <class It>
    void assign(It from, It to) {
        Array fresh;
        for (; from != to; ++from) fresh.push_back(Convert<T>::to(*from));
        replace(std::move(fresh));
    }

    friend bool operator==(const SharedList& a, const SharedList& b) {
        return a.vector() == b.vector();
    }
    friend bool operator==(const SharedList& a, const std::vector<T>& b) { return a.vector() == b; }

private:
    // Every element replaced; the array keeps its identity.
    void replace(Array items) {
        *items_ = std::move(items);
        retire();
    }
    // The typed copy, when only this class can have changed the array since it was made
    // and no walk holds it. The lists live on one thread, so the count of holders is exact.
    Typed* ownTyped() {
        if (!typed_ || exposed_ || typed_.use_count() != 1) {
            retire();
            return nullptr;
        }
        return typed_.get();
    }
    bool current() const {
        if (!typed_) return false;
        if (!exposed_) return true;
        const Array& now = *items_;
        const Array& seen = typed_->seen;
        if (now.size() != seen.size()) return false;
        for (std::size_t i = 0; i < now.size(); ++i)
            if (!now[i].identical(seen[i])) return false;
        return true;
    }
    const std::shared_ptr<Typed>& typed() const {
        if (!current()) {
            retire();
            auto t = std::make_shared<Typed>();
            t->seen = *items_;
            t->values.reserve(t->seen.size());
            for (const Value& v : t->seen)
                t->values.push_back(Slot{detail::SharedElement<T>::from(v)});
            typed_ = std::move(t);
        }
        return typed_;
    }
    // Lets go of the typed copy; a walk still on it keeps it until the walk ends.
    void retire() const { typed_.reset(); }

    ArrayPtr items_;
    mutable std::shared_ptr<Typed> typed_;
    mutable bool exposed_ = false;
};

// Read by name the list itself; a write by name the script's array (see rebind).
template <class T>
struct Convert<SharedList<T>> {
    static SharedList<T> from(const Value& v) {
        SharedList<T> out;
        out.rebind(v);
        return out;
    }
    static Value to(const SharedList<T>& list) { return Value::array(list.array()); }
};

} // namespace dyn
