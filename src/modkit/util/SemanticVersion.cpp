/*
 * Parses version texts and orders them. fromString cuts off the build part, separates the
 * pre-release text, then runs parseNumbers before parsePreRelease, because the latter judges by
 * the numbers already stored. Comparing works on the parsed numbers and identifiers, not on the
 * text, and a wildcard on either side agrees with any number. Bad input ends in an Error.
 */
#include "modkit/util/SemanticVersion.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace modkit::util {

namespace {

// Keeps empty pieces and returns at least one: "1..2" gives "1", "" and "2", and an empty text
// gives one empty piece.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

[[noreturn]] void fail(const std::string& problem, const std::string& main) {
    throw SemanticVersion::Error("SemanticVersion: " + problem + " :\"" + main + "\"");
}

// The leading decimal number of a text (an optional sign, then digits); none when there
// is none or it does not fit 32 bits.
std::optional<std::int32_t> leadingNumber(const std::string& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return {};
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > INT32_MAX) return {};
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

const char* const POSITION[] = {"major", "minor", "patch"};

// A lone "0" passes while "01" is refused. An empty part passes too, and is refused in
// parseNumbers when no number is found in it.
void checkPart(const std::string& part, std::size_t index, const std::string& main) {
    if (part.size() > 1 && part[0] == '0') fail("no leading zeroes allowed!", main);
    for (char c : part) {
        if (c != '*' && !std::isdigit(static_cast<unsigned char>(c))) {
            fail(std::string("couldn't parse ") + (index < 3 ? POSITION[index] : "") + " version!",
                 main);
        }
    }
}

bool differ(std::int32_t a, std::int32_t b) {
    return a != SemanticVersion::WILDCARD && b != SemanticVersion::WILDCARD && a != b;
}

bool above(std::int32_t a, std::int32_t b) {
    return a != SemanticVersion::WILDCARD && b != SemanticVersion::WILDCARD && a > b;
}

// -1 when a is the newer identifier, 1 when b is, 0 when equal.
int compareIdentifier(const std::string& a, const std::string& b) {
    // An identifier that is absent arrives as an empty text and counts as newer, which puts 1.0.0
    // above 1.0.0-beta.
    if (a.empty() != b.empty()) return a.empty() ? -1 : 1;
    const auto na = leadingNumber(a), nb = leadingNumber(b);
    // Two numbers compare by value, so 10 is newer than 9; as text "9" would win.
    if (na && nb) return *na == *nb ? 0 : (*na > *nb ? -1 : 1);
    return a == b ? 0 : (a > b ? -1 : 1);
}

} // namespace

SemanticVersion SemanticVersion::fromString(const std::string& text) {
    SemanticVersion v;
    v.original = text;
    if (text.empty()) throw Error("SemanticVersion: string is empty!");
    std::string main = text.substr(0, text.find('+'));
    std::string pre;
    if (main.find('-') != std::string::npos) {
        const auto pieces = split(main, '-');
        main = pieces[0];
        pre = pieces[1];
    }
    v.parseNumbers(main);
    // Must come before parsePreRelease: a version with a wildcard loses its pre-release part
    // without being checked, so "*.*.*-beta" does not throw.
    if (v.major == WILDCARD || v.minor == WILDCARD || v.patch == WILDCARD) pre.clear();
    if (!pre.empty()) v.parsePreRelease(pre, main);
    v.effective =
        std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
    std::string joined;
    for (const auto& id : v.preRelease) joined += (joined.empty() ? "" : ".") + id;
    if (!v.preRelease.empty()) v.effective += "-" + joined;
    return v;
}

void SemanticVersion::parseNumbers(const std::string& main) {
    const auto parts = split(main, '.');
    if (parts.size() < 3) fail("needs major, minor, and patch versions!", main);
    // Parts past the third are checked as well, though only three are stored.
    for (std::size_t i = 0; i < parts.size(); ++i) checkPart(parts[i], i, main);
    std::int32_t numbers[3];
    for (std::size_t i = 0; i < 3; ++i) {
        if (parts[i] == "*") {
            numbers[i] = WILDCARD;
            continue;
        }
        const auto n = leadingNumber(parts[i]);
        if (!n) fail(std::string("couldn't parse ") + POSITION[i] + " version!", main);
        numbers[i] = *n;
    }
    // The order matters, as the second line relies on the first: "*.2.3" becomes wildcards in all
    // three places, and "1.*.3" keeps only its 1.
    if (numbers[0] == WILDCARD) numbers[1] = WILDCARD;
    if (numbers[1] == WILDCARD) numbers[2] = WILDCARD;
    major = numbers[0];
    minor = numbers[1];
    patch = numbers[2];
}

void SemanticVersion::parsePreRelease(const std::string& text, const std::string& main) {
    // 1.0.0 itself may still carry a pre-release part: "0.9.5-beta" and "1.0.0-rc" are accepted,
    // "1.0.1-rc" throws.
    if (major > 1 || (major == 1 && (minor > 0 || patch > 0)))
        fail("pre-release version not allowed post 1.0.0!", main);
    for (const auto& id : split(text, '.')) {
        if (!id.empty() && id[0] == '0') fail("no leading zeroes allowed!", main);
        preRelease.push_back(id);
    }
}

// This version is the requirement and other the one on offer. The majors must be equal, while a
// minor or patch fails only when the required one is higher: 2.0.0 against 1.9.9 gives 0, and
// 1.4.0 against 1.3.9 gives 1.
int SemanticVersion::checkCompatibility(const SemanticVersion& other) const {
    if (differ(major, other.major)) return 0;
    if (above(minor, other.minor)) return 1;
    if (above(patch, other.patch)) return 2;
    return 3;
}

// The first pair of numbers that differ decides: 1.2.0 against 1.10.0 gives 1, since 2 is below
// 10. With wildcards equality does not carry over: 1.*.* equals both 1.2.0 and 1.3.0, which
// differ, so do not sort a list that holds wildcards by this.
int SemanticVersion::compare(const SemanticVersion& other) const {
    const std::int32_t mine[] = {major, minor, patch};
    const std::int32_t theirs[] = {other.major, other.minor, other.patch};
    for (int i = 0; i < 3; ++i)
        if (differ(mine[i], theirs[i])) return mine[i] > theirs[i] ? -1 : 1;
    // The shorter list is padded with empty identifiers up to the length of the longer.
    const std::size_t n = std::max(preRelease.size(), other.preRelease.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string a = i < preRelease.size() ? preRelease[i] : "";
        const std::string b = i < other.preRelease.size() ? other.preRelease[i] : "";
        if (const int c = compareIdentifier(a, b); c != 0) return c;
    }
    return 0;
}

} // namespace modkit::util
