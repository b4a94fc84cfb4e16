#include "dyn/Dict.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "dyn/Limits.h"
#include "dyn/Std.h"

namespace dyn {

namespace {

constexpr std::size_t kIndexFrom = 8;
constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

// The number a key's text is the digits of, as Std::wholeText writes them (no sign on 0, no
// leading 0, at most fifteen digits); false for any other text.
inline bool wholeOf(std::string_view key, long long& n) {
    std::size_t from = !key.empty() && key[0] == '-' ? 1 : 0;
    std::size_t digits = key.size() - from;
    if (digits == 0 || digits > 15) return false;
    if (key[from] == '0') {
        n = 0;
        return key.size() == 1;
    }
    long long v = 0;
    for (std::size_t i = from; i < key.size(); ++i) {
        unsigned d = static_cast<unsigned char>(key[i]) - unsigned{'0'};
        if (d > 9) return false;
        v = v * 10 + d;
    }
    n = from != 0 ? -v : v;
    return true;
}

// A hash is never 0, which marks an entry not hashed yet. Its low bit is left as it is:
// the index keeps the low bits.
std::uint32_t nonZero(std::uint32_t h) { return h != 0 ? h : 1; }

// A whole number's hash, the same as its digits' hash.
std::uint32_t hashOfWhole(long long n) {
    std::uint64_t h =
        (static_cast<std::uint64_t>(n) ^ 0x2545F4914F6CDD1Dull) * 0xBF58476D1CE4E5B9ull;
    return nonZero(static_cast<std::uint32_t>(h ^ (h >> 31)));
}

// The last word of a key's bytes mixed in, with a last shift so the low bits the index
// keeps depend on them all.
std::uint32_t finish(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x94D049BB133111EBull;
    return nonZero(static_cast<std::uint32_t>(h ^ (h >> 29)));
}

// Keys are names and short texts: eight bytes at a time, each mixed in by a multiply.
std::uint32_t hashOfBytes(std::string_view key) {
    const auto* p = reinterpret_cast<const unsigned char*>(key.data());
    std::size_t n = key.size();
    std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
    for (; n >= 8; n -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
    }
    std::uint64_t w = 0;
    for (; n > 0; --n) w = (w << 8) | *p++;
    return finish(h, w);
}

// Whether each of the n low bytes of w (fewer than eight) is a digit, all at once: a byte
// at 0x80 or above, or below '0' (its subtraction sets the high bit), or above '9' (its
// addition does) shows in its high bit. A carry or borrow starts only at a byte that fails.
bool digitsOnly(std::uint64_t w, std::size_t n) {
    std::uint64_t used = (std::uint64_t{1} << (8 * n)) - 1;
    std::uint64_t over = w + (0x4646464646464646ull & used);
    std::uint64_t under = w - (0x3030303030303030ull & used);
    return ((w | over | under) & 0x8080808080808080ull & used) == 0;
}

// A key that is a whole number's digits hashes as the number. Keys of fewer than eight
// bytes (most of them) are looked at as one word for digits, which a text turns down at
// once; longer keys and signed numbers are read byte by byte, and only where they start
// like a number.
inline std::uint32_t hashOf(std::string_view key) {
    const auto* p = reinterpret_cast<const unsigned char*>(key.data());
    std::size_t n = key.size();
    long long v;
    if (n - 1 < 7) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < n; ++i) w = (w << 8) | p[i];
        if (digitsOnly(w, n) ? wholeOf(key, v) : p[0] == '-' && wholeOf(key, v))
            return hashOfWhole(v);
        return finish(n * 0x9E3779B97F4A7C15ull, w);
    }
    if (n != 0 && (p[0] == '-' || unsigned(p[0] - '0') <= 9) && wholeOf(key, v))
        return hashOfWhole(v);
    return hashOfBytes(key);
}

} // namespace

std::size_t Dict::indexOf(std::string_view key) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return kMissing;
    }
    std::size_t s = slotOf(key, hashOf(key));
    return s == kMissing ? kMissing : slots_[s] - 1;
}

// The index slot whose entry has the hash and is the key by same(entry), in an indexed table.
template <class Same>
std::size_t Dict::probe(std::uint32_t hash, Same same) const {
    std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
        std::uint32_t slot = slots_[s];
        if (slot == 0) return kMissing;
        if (slot == kGone) continue;
        const Entry& e = entries_[slot - 1];
        if (e.hash == hash && same(e)) return s;
    }
}

std::size_t Dict::slotOf(std::string_view key, std::uint32_t hash) const {
    return probe(hash, [key](const Entry& e) { return e.first == key; });
}

// An entry met by its hash has its digits read back.
std::size_t Dict::slotOfWhole(long long n, std::uint32_t hash) const {
    return probe(hash, [n](const Entry& e) {
        long long k;
        return wholeOf(e.first, k) && k == n;
    });
}

// A small table is searched by text, as any key is.
const Value* Dict::findWhole(long long n) const {
    if (slots_.empty()) {
        std::array<char, 24> digits;
        return find(Std::wholeDigits(n, digits));
    }
    std::size_t s = slotOfWhole(n, hashOfWhole(n));
    return s == kMissing ? nullptr : &entries_[slots_[s] - 1].second;
}

void Dict::setWhole(long long n, Value value) {
    std::array<char, 24> digits;
    if (slots_.empty()) return set(Std::wholeDigits(n, digits), std::move(value));
    std::uint32_t hash = hashOfWhole(n);
    if (std::size_t s = slotOfWhole(n, hash); s != kMissing) {
        entries_[slots_[s] - 1].second = std::move(value);
        return;
    }
    append(Std::wholeDigits(n, digits), std::move(value), 0, hash);
}

bool Dict::removeWhole(long long n) {
    if (slots_.empty()) {
        std::array<char, 24> digits;
        return remove(Std::wholeDigits(n, digits));
    }
    std::size_t s = slotOfWhole(n, hashOfWhole(n));
    if (s == kMissing) return false;
    removeSlot(s);
    return true;
}

const Value* Dict::find(std::string_view key) const {
    std::size_t i = indexOf(key);
    return i == kMissing ? nullptr : &entries_[i].second;
}

Value* Dict::find(std::string_view key) {
    std::size_t i = indexOf(key);
    return i == kMissing ? nullptr : &entries_[i].second;
}

Value Dict::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

// The key found by its text learns its number: the next lookup by number is one
// comparison. Numbers are never reused, so a learnt number never names another key.
const Value* Dict::findMoved(std::string_view key, std::uint32_t name, std::uint32_t& hint) const {
    std::size_t i = indexOf(key);
    if (i == kMissing) return nullptr;
    entries_[i].name = name;
    hint = static_cast<std::uint32_t>(i);
    return &entries_[i].second;
}

void Dict::setMoved(std::string_view key, std::uint32_t name, const Value& value,
                    std::uint32_t& hint) {
    if (const Value* v = findMoved(key, name, hint)) {
        *const_cast<Value*>(v) = value;
        return;
    }
    append(key, value, name);
    hint = static_cast<std::uint32_t>(entries_.size() - 1);
}

// An indexed table hashes the key once, for the lookup and for the entry a miss appends.
void Dict::set(std::string_view key, Value value) {
    if (slots_.empty()) {
        if (Value* v = find(key)) {
            *v = std::move(value);
            return;
        }
        return append(key, std::move(value), 0);
    }
    std::uint32_t hash = hashOf(key);
    if (std::size_t s = slotOf(key, hash); s != kMissing) {
        entries_[slots_[s] - 1].second = std::move(value);
        return;
    }
    append(key, std::move(value), 0, hash);
}

// hash: the key's, or 0 where the caller has not worked it out.
void Dict::append(std::string_view key, Value value, std::uint32_t name, std::uint32_t hash) {
    Limits::items(size() + 1);
    if (holes_ != 0 && entries_.size() * 2 + 2 > slots_.size()) closeHoles();
    entries_.emplace_back(std::string(key), std::move(value), name, hash);
    if (entries_.size() * 2 > slots_.size() && entries_.size() >= kIndexFrom)
        rebuildIndex();
    else if (!slots_.empty())
        indexInsert(entries_.size() - 1);
}

// A small table closes up at once; an indexed one leaves a hole, its slot marked gone, so a
// remove costs no more than a lookup.
bool Dict::remove(std::string_view key) {
    if (slots_.empty()) {
        std::size_t i = indexOf(key);
        if (i == kMissing) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    std::size_t s = slotOf(key, hashOf(key));
    if (s == kMissing) return false;
    removeSlot(s);
    return true;
}

void Dict::removeSlot(std::size_t s) {
    std::size_t i = slots_[s] - 1;
    slots_[s] = kGone;
    entries_[i].name = kHole;
    // Let go of once the table stands: the value may hold the last hold on anything.
    Value gone = std::exchange(entries_[i].second, Value());
    ++holes_;
    if (holes_ * 2 > entries_.size()) closeHoles();
}

void Dict::closeHoles() const {
    std::erase_if(entries_, [](const Entry& e) { return e.name == kHole; });
    holes_ = 0;
    rebuildIndex();
}

void Dict::clear() {
    entries_.clear();
    slots_.clear();
    holes_ = 0;
}

std::vector<std::string> Dict::keys() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (const Entry& e : entries()) out.push_back(e.first);
    return out;
}

void Dict::rebuildIndex() const {
    slots_.clear();
    if (entries_.size() < kIndexFrom) return;
    std::size_t n = 16;
    while (n < entries_.size() * 4) n *= 2;
    slots_.assign(n, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) indexInsert(i);
}

void Dict::indexInsert(std::size_t entry) const {
    std::size_t mask = slots_.size() - 1;
    const Entry& e = entries_[entry];
    if (e.hash == 0) e.hash = hashOf(e.first);
    std::size_t s = e.hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(entry + 1);
}

} // namespace dyn
