/*
 * Walks two texts in step and settles their order at the first part that differs. Outside digit
 * runs single bytes are compared, in upper case if asked; where both cursors stand on digits,
 * whole runs are compared by one of two rules, chosen by whether either run starts with a zero.
 * The cursors are passed by reference, so runs that compare equal leave both just past them and
 * the walk goes on from there.
 */
#include "utils/NatCmp.h"

#include <cctype>

#include "dyn/ClassBuilder.h"

namespace utils {

namespace {

// A position at or past the end reads as the empty text, neither digit nor space.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;
    std::string_view ch() const { return at < text.size() ? text.substr(at, 1) : ""; }
    std::string_view next() const { return at + 1 < text.size() ? text.substr(at + 1, 1) : ""; }
    bool done() const { return at >= text.size(); }
    bool digit() const { return NatCmp::isDigit(ch()); }
};

// 2 while both texts have characters left, else the end rule's -1, 0 or 1.
int ends(const Cursor& a, const Cursor& b) {
    if (a.done() && b.done()) return 0;
    return a.done() ? -1 : b.done() ? 1 : 2;
}

// Runs without leading zeros: the longer wins, else the first difference.
int compareright(Cursor& a, Cursor& b) {
    // Holds the first difference until the lengths are known: for 123 and 45 it becomes -1 at
    // once, but the third digit has no partner and 1 is returned.
    int bias = 0;
    for (;; ++a.at, ++b.at) {
        const bool da = a.digit(), db = b.digit();
        if (!da && !db) return bias;
        if (!da) return -1;
        if (!db) return 1;
        if (bias == 0 && a.ch() != b.ch()) bias = a.ch() < b.ch() ? -1 : 1;
    }
}

// A run with a leading zero reads as a decimal fraction.
int compareleft(Cursor& a, Cursor& b) {
    for (;; ++a.at, ++b.at) {
        const bool da = a.digit(), db = b.digit();
        if (!da && !db) return 0;
        if (!da) return -1;
        if (!db) return 1;
        // The first difference decides without waiting for the lengths: 05 against 1 gives -1.
        // With none, the run that ends first is smaller, so 05 comes before 050.
        if (a.ch() != b.ch()) return a.ch() < b.ch() ? -1 : 1;
    }
}

// The last digit of a run stays even when it is zero, so 007 is read from the 7 and 0 remains 0.
// natCmpImpl calls this only at the start of each text; later runs keep their zeros and go to
// compareleft.
void skipleadingzeros(Cursor& c) {
    while (c.ch() == "0" && NatCmp::isDigit(c.next())) ++c.at;
}

void skipspaces(Cursor& c) {
    while (!c.done() && NatCmp::isSpace(c.ch())) ++c.at;
}

char fold(std::string_view c, bool foldcase) {
    if (c.empty()) return '\0';
    // toupper needs a value that fits unsigned char, and a plain char above 127 may be negative.
    return foldcase ? static_cast<char>(std::toupper(static_cast<unsigned char>(c[0]))) : c[0];
}

} // namespace

int NatCmp::natCmp(std::string_view a, std::string_view b) { return natCmpImpl(a, b, false); }

int NatCmp::natCaseCmp(std::string_view a, std::string_view b) { return natCmpImpl(a, b, true); }

int NatCmp::natCmpImpl(std::string_view a, std::string_view b, bool foldcase) {
    if (a.empty() || b.empty()) return a.empty() && b.empty() ? 0 : a.empty() ? -1 : 1;
    Cursor ca{a}, cb{b};
    skipleadingzeros(ca);
    skipleadingzeros(cb);
    for (;;) {
        skipspaces(ca);
        skipspaces(cb);
        if (ca.digit() && cb.digit()) {
            const bool right = ca.ch() != "0" && cb.ch() != "0";
            if (int c = right ? compareright(ca, cb) : compareleft(ca, cb); c != 0) return c;
            // The equal runs are behind both cursors now, so a text may be finished here: a1
            // against a1b gives -1.
            if (int e = ends(ca, cb); e != 2) return e;
        }
        // Unsigned, so bytes above 127 sort after ASCII. A cursor that skipspaces moved to the end
        // gives 0 and sorts before other bytes.
        const auto x = static_cast<unsigned char>(fold(ca.ch(), foldcase));
        const auto y = static_cast<unsigned char>(fold(cb.ch(), foldcase));
        if (x != y) return x < y ? -1 : 1;
        ++ca.at;
        ++cb.at;
        if (int e = ends(ca, cb); e != 2) return e;
    }
}

std::string NatCmp::safeCharAt(std::string_view text, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) return "";
    return std::string(text.substr(static_cast<std::size_t>(position), 1));
}

bool NatCmp::isDigit(std::string_view text) { return text >= "0" && text <= "9"; }

bool NatCmp::isSpace(std::string_view text) {
    return text.size() == 1 &&
           std::string_view(" \t\n\r\v\f").find(text[0]) != std::string_view::npos;
}

const dyn::Class& NatCmp::reflection() {
    using T = std::string;
    static const dyn::Class& cls =
        dyn::ClassBuilder<NatCmp>("utils.NatCmp")
            .staticMethod("natCmp", [](const T& a, const T& b) { return natCmp(a, b); })
            .staticMethod("natCaseCmp", [](const T& a, const T& b) { return natCaseCmp(a, b); })
            .staticMethod("natCmpImpl",
                          [](const T& a, const T& b, bool f) { return natCmpImpl(a, b, f); })
            .staticMethod("safeCharAt", [](const T& t, int p) { return safeCharAt(t, p); })
            .staticMethod("isDigit", [](const dyn::Value& v) { return isDigit(v.toString()); })
            .staticMethod("isSpace", [](const T& t) { return isSpace(t); })
            .build();
    return cls;
}

} // namespace utils
