/*
 * Parses run-save text by recursive descent: value() takes one code letter and hands the rest to
 * the method for that form, which calls value() again for whatever is nested. All of them share
 * one cursor, pos_, and two tables that fill up in reading order, decoded texts for "R" and
 * reference values for "r". An index in the text is a position in one of these tables, so entries
 * have to be added at the same moments at which RunSaveWriter counts them. read() resets the
 * cursor and tables first, so the same reader can run again.
 */
#include "game/saves/RunSaveReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/EnumType.h"
#include "dyn/Error.h"
#include "dyn/Registry.h"

namespace utils {

namespace {

// The -1 lets decodetext tell a real escape from a plain percent sign.
int hexdigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// No code letter that value() or the container loops look for is in this set, so a floating number
// ends by itself where the next code begins.
bool floatchar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

} // namespace

// "+" becomes a space, and "%" with two hexadecimal digits becomes one byte: "%41" gives 4 * 16 +
// 1 = 65, the letter "A". A percent sign without two such digits behind it is kept as it stands,
// so this step refuses no input.
std::string RunSaveReader::decodetext(std::string_view encoded) {
    std::string out;
    out.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < encoded.size() && hexdigit(encoded[i + 1]) >= 0 &&
                   hexdigit(encoded[i + 2]) >= 0) {
            out += static_cast<char>(hexdigit(encoded[i + 1]) * 16 + hexdigit(encoded[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The position counts from 0 and is pos_ at the moment of the call, which is why value() steps
// back before it reports an unknown code.
void RunSaveReader::fail(const std::string& problem) const {
    throw dyn::Error("Run save text, character " + std::to_string(pos_) + ": " + problem);
}

char RunSaveReader::next() {
    if (pos_ >= in_.size()) fail("the text ends too early");
    return in_[pos_++];
}

dyn::Value RunSaveReader::read() {
    pos_ = 0;
    strings_.clear();
    objects_.clear();
    nulls_ = 0;
    dyn::Value v = value(0);
    if (pos_ != in_.size()) fail("text after the value");
    return v;
}

// Decimal digits; a length or index, so never more than the text could hold.
std::size_t RunSaveReader::count() {
    const std::size_t start = pos_;
    std::size_t n = 0;
    while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
        n = n * 10 + static_cast<std::size_t>(in_[pos_++] - '0');
        // Tested after each digit, so n cannot wrap round on a long run of digits. In a text of
        // 100 characters "100" still passes and "1000" fails at its last digit.
        if (n > in_.size()) fail("a count past the end of the text");
    }
    if (pos_ == start) fail("a number expected");
    return n;
}

std::int32_t RunSaveReader::integer() {
    const std::size_t start = pos_;
    if (pos_ < in_.size() && in_[pos_] == '-') ++pos_;
    while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') ++pos_;
    std::int32_t n = 0;
    auto [end, ec] = std::from_chars(in_.data() + start, in_.data() + pos_, n);
    // A lone "-" or no digits at all fails here, and so does a number out of range such as
    // 2147483648.
    if (ec != std::errc() || end != in_.data() + pos_) fail("not a 32-bit integer");
    return n;
}

double RunSaveReader::floating() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && floatchar(in_[pos_])) ++pos_;
    const char* first = in_.data() + start;
    // std::from_chars takes a leading "-" but not a leading "+", so the plus is skipped by hand.
    if (pos_ > start && *first == '+') ++first;
    double f = 0;
    auto [end, ec] = std::from_chars(first, in_.data() + pos_, f);
    if (ec != std::errc() || end != in_.data() + pos_) fail("not a floating number");
    return f;
}

// The length counts encoded characters, not decoded ones: "y5:a%20b" holds the three characters "a
// b". Each new text joins the table, even one equal to an earlier text, since later "R" indexes
// count on it.
std::string RunSaveReader::newtext() {
    const std::size_t length = count();
    if (next() != ':') fail("\":\" expected after a text length");
    if (length > in_.size() - pos_) fail("a text longer than the rest");
    strings_.push_back(decodetext(in_.substr(pos_, length)));
    pos_ += length;
    return strings_.back();
}

std::string RunSaveReader::text() {
    const char c = next();
    if (c == 'y') return newtext();
    if (c != 'R') fail("a text expected");
    const std::size_t index = count();
    if (index >= strings_.size()) fail("a text index past the table");
    return strings_[index];
}

// The result points into objects_ and is good only until that table grows; value() turns it into a
// value of its own at once.
const dyn::Value& RunSaveReader::referenced() {
    const std::size_t index = count();
    if (index >= objects_.size()) fail("a reference past the table");
    return objects_[index];
}

// Takes the next reference index before the contents are read, so an outer container has a lower
// index than those inside it. In "aahh" the outer list is 0 and the inner one is 1.
std::size_t RunSaveReader::reserve() {
    objects_.emplace_back();
    return objects_.size() - 1;
}

dyn::Value RunSaveReader::list(int depth) {
    dyn::Value out = dyn::Value::array();
    objects_[reserve()] = out;
    dyn::Array& items = out.asArray();
    for (;;) {
        if (pos_ >= in_.size()) fail("a list without its end");
        // Neither "h" nor "u" is a code value() knows, so both must be handled before an element
        // is read.
        if (in_[pos_] == 'h') break;
        if (in_[pos_] == 'u') {
            ++pos_;
            const std::size_t run = count();
            // The sum runs over the whole text, not one list. A run costs only a few characters,
            // so many runs that each pass count() could still add up to a huge allocation. The
            // test comes before the resize for that reason.
            nulls_ += run;
            if (nulls_ > in_.size()) fail("more missing elements than the text could hold");
            items.resize(items.size() + run);
            continue;
        }
        items.push_back(value(depth + 1));
    }
    ++pos_;
    return out;
}

dyn::Value RunSaveReader::record(int depth, bool map) {
    dyn::Value out = map ? dyn::Value::map() : dyn::Value::object();
    objects_[reserve()] = out;
    // A map ends with "h" and an open record with "g". A key starts with "y" or "R", so the end
    // letter cannot be mistaken for one.
    const char end = map ? 'h' : 'g';
    for (;;) {
        if (pos_ >= in_.size()) fail("a record without its end");
        if (in_[pos_] == end) break;
        // Read in a statement of its own because both calls move the cursor, and C++ does not fix
        // the order in which the arguments of one call are evaluated.
        std::string key = text();
        out.asDict().set(key, value(depth + 1));
    }
    ++pos_;
    return out;
}

dyn::Value RunSaveReader::instance(int depth) {
    const std::string name = text();
    const dyn::Class* cls = dyn::Registry::global().find(name);
    // Being registered is not enough: the name must also be in the list given to the constructor,
    // so the text cannot create other registered classes.
    if (!cls || std::find(classes_.begin(), classes_.end(), name) == classes_.end())
        fail("the class \"" + name + "\" is not one a run save holds");
    dyn::Value out = cls->createEmpty();
    if (out.isNull()) fail("the class \"" + name + "\" cannot be made");
    objects_[reserve()] = out;
    for (;;) {
        if (pos_ >= in_.size()) fail("an instance without its end");
        if (in_[pos_] == 'g') break;
        const std::string field = text();
        if (!cls->findMember(field)) fail("the class \"" + name + "\" has no field " + field);
        cls->set(out, field, value(depth + 1));
    }
    ++pos_;
    return out;
}

dyn::Value RunSaveReader::enumvalue(int depth) {
    const std::string name = text();
    const std::string constructor = text();
    const dyn::EnumType* type = dyn::Registry::global().findEnum(name);
    if (!type || type->indexOf(constructor) < 0)
        fail("no enumeration value " + name + "." + constructor);
    if (next() != ':') fail("\":\" expected after an enumeration value");
    // In "wy1:Ay1:B:0" the enumeration is "A", the constructor "B", and the 0 says that no
    // parameters follow.
    std::vector<dyn::Value> params(count());
    for (dyn::Value& p : params) p = value(depth + 1);
    dyn::Value out = type->make(constructor, std::move(params));
    // Filed after its parameters, unlike lists, records and instances, because
    // RunSaveWriter::enumvalue also takes the index last.
    objects_.push_back(out);
    return out;
}

dyn::Value RunSaveReader::value(int depth) {
    // The outermost value has depth 0, so depth 64 is still read and 65 fails. This bounds the
    // recursion, whatever the text holds.
    if (depth > MAXDEPTH) fail("values nested too deep");
    const char c = next();
    switch (c) {
    case 'n': return dyn::Value();
    case 'z': return dyn::Value(0);
    case 'i': return dyn::Value(integer());
    case 'd': return dyn::Value(floating());
    case 'k': return dyn::Value(std::numeric_limits<double>::quiet_NaN());
    case 'm': return dyn::Value(-std::numeric_limits<double>::infinity());
    case 'p': return dyn::Value(std::numeric_limits<double>::infinity());
    case 't': return dyn::Value(true);
    case 'f': return dyn::Value(false);
    case 'y': return dyn::Value(newtext());
    // Steps back because text() reads the code letter itself.
    case 'R': --pos_; return dyn::Value(text());
    case 'a': return list(depth);
    case 'o': return record(depth, false);
    case 'b': return record(depth, true);
    case 'c': return instance(depth);
    case 'w': return enumvalue(depth);
    case 'r': return referenced();
    default: --pos_; fail(std::string("unknown code \"") + c + "\"");
    }
}

} // namespace utils
