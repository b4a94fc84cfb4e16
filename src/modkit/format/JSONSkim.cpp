#include "modkit/format/JSONSkim.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <forward_list>
#include <unordered_set>

namespace modkit::format {

namespace {

using Json = JSONSkim::Json;

bool isws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isdigit(char c) { return c >= '0' && c <= '9'; }
bool ishex(char c) { return isdigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the UTF-8 sequence at s (RFC 3629, as the JSON reader checks it), 0 when
// it is ill-formed.
std::size_t utf8length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto cont = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return i < s.size() && b(i) >= lo && b(i) <= hi;
    };
    const unsigned c = b(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

// A short integer the writer gives back digit for digit ("-0" it writes as 0).
bool plaininteger(std::string_view token) {
    const std::size_t sign = !token.empty() && token[0] == '-';
    const std::string_view digits = token.substr(sign);
    if (digits.empty() || digits.size() > 18) return false;
    for (char c : digits)
        if (!isdigit(c)) return false;
    if (digits[0] == '0') return digits.size() == 1 && !sign;
    return true;
}

std::string printed(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json parsewhole(std::string_view span) { return Json::parse(span.begin(), span.end()); }

std::string decoded(std::string_view token, bool escaped) {
    if (!escaped) return std::string(token.substr(1, token.size() - 2));
    return parsewhole(token).get<std::string>();
}

// The keys of one object as read, told apart as the reader tells them; allocates nothing
// for a few plain keys.
class KeySet {
public:
    // False when the key was there already.
    bool insert(std::string_view token, bool escaped) {
        std::string_view key = token.substr(1, token.size() - 2);
        if (escaped) key = decodedkeys_.emplace_front(decoded(token, true));
        if (n_ < SMALL) {
            for (std::size_t i = 0; i < n_; ++i)
                if (small_[i] == key) return false;
            small_[n_++] = key;
            return true;
        }
        if (many_.empty()) many_.insert(small_, small_ + SMALL);
        return many_.insert(key).second;
    }

private:
    static constexpr std::size_t SMALL = 8;
    std::string_view small_[SMALL];
    std::size_t n_ = 0;
    std::unordered_set<std::string_view> many_;
    std::forward_list<std::string> decodedkeys_;
};

// The scanner both passes share: one JSON token or value at a time, checked as the JSON
// reader checks it. Failures throw.
class Scanner {
public:
    struct Bad {};

    explicit Scanner(std::string_view text) : text_(text) {}

    void ws() {
        const char* p = text_.data() + pos_;
        const char* const end = text_.data() + text_.size();
        while (p < end && isws(*p)) ++p;
        const auto at = static_cast<std::size_t>(p - text_.data());
        if (at != pos_) plain_ = false;
        pos_ = at;
    }
    // Whether what was scanned since the flag was last raised is as the compact writer
    // prints it: no blanks between tokens, no escapes, plain integers, no repeated keys.
    bool plain() const { return plain_; }
    void raiseplain() { plain_ = true; }
    char peek() {
        ws();
        if (pos_ >= text_.size()) throw Bad();
        return text_[pos_];
    }
    void expect(char c) {
        if (peek() != c) throw Bad();
        ++pos_;
    }
    // Takes c when it comes next.
    bool take(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    bool atend() {
        ws();
        return pos_ == text_.size();
    }
    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    std::string_view text() const { return text_; }

    // A string token, quotes included; escaped tells whether it holds a backslash.
    std::string_view string(bool& escaped) {
        ws();
        const std::size_t start = pos_;
        expect('"');
        escaped = false;
        static const auto plain = [] {
            std::array<bool, 256> table{};
            for (int c = 0x20; c < 0x80; ++c) table[c] = c != '"' && c != '\\';
            return table;
        }();
        const char* const end = text_.data() + text_.size();
        while (pos_ < text_.size()) {
            const char* p = text_.data() + pos_;
            while (p < end && plain[static_cast<unsigned char>(*p)]) ++p;
            pos_ = static_cast<std::size_t>(p - text_.data());
            if (p == end) break;
            const char c = text_[pos_];
            if (c == '"') return text_.substr(start, ++pos_ - start);
            if (static_cast<unsigned char>(c) < 0x20) throw Bad();
            if (c == '\\') {
                escaped = true;
                plain_ = false;
                escape();
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                const std::size_t n = utf8length(text_.substr(pos_));
                if (n == 0) throw Bad();
                pos_ += n;
            } else {
                ++pos_;
            }
        }
        throw Bad();
    }
    // A number or a literal.
    std::string_view scalar() {
        const char c = peek();
        const std::size_t start = pos_;
        if (c == 't' || c == 'f' || c == 'n') {
            for (std::string_view word : {"true", "false", "null"})
                if (text_.substr(pos_).starts_with(word)) {
                    pos_ += word.size();
                    return text_.substr(start, pos_ - start);
                }
            throw Bad();
        }
        number();
        const std::string_view token = text_.substr(start, pos_ - start);
        // A number the reader takes as a double must be finite.
        if (!plaininteger(token)) plain_ = false;
        if (!plaininteger(token) &&
            !std::isfinite(std::strtod(std::string(token).c_str(), nullptr)))
            throw Bad();
        return token;
    }
    // Steps over one value of any kind.
    void skip(int depth) {
        if (depth > JSONSkim::MAXDEPTH) throw Bad();
        bool escaped;
        switch (peek()) {
        case '{': {
            ++pos_;
            if (take('}')) return;
            KeySet keys;
            do {
                const std::string_view key = string(escaped);
                if (!keys.insert(key, escaped)) plain_ = false;
                expect(':');
                skip(depth + 1);
            } while (take(','));
            expect('}');
            return;
        }
        case '[':
            ++pos_;
            if (take(']')) return;
            do skip(depth + 1);
            while (take(','));
            expect(']');
            return;
        case '"': string(escaped); return;
        default: scalar();
        }
    }

private:
    void escape() {
        ++pos_;
        if (pos_ >= text_.size()) throw Bad();
        const char e = text_[pos_++];
        if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) return;
        if (e != 'u') throw Bad();
        const unsigned cp = hex4();
        if (cp >= 0xDC00 && cp <= 0xDFFF) throw Bad();
        if (cp < 0xD800 || cp > 0xDBFF) return;
        if (!text_.substr(pos_).starts_with("\\u")) throw Bad();
        pos_ += 2;
        const unsigned low = hex4();
        if (low < 0xDC00 || low > 0xDFFF) throw Bad();
    }
    unsigned hex4() {
        if (pos_ + 4 > text_.size()) throw Bad();
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            if (!ishex(h)) throw Bad();
            v = v * 16 + static_cast<unsigned>(isdigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
        }
        return v;
    }
    void digits() {
        if (pos_ >= text_.size() || !isdigit(text_[pos_])) throw Bad();
        while (pos_ < text_.size() && isdigit(text_[pos_])) ++pos_;
    }
    void number() {
        if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '0')
            ++pos_;
        else
            digits();
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            digits();
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            digits();
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool plain_ = true;
};

} // namespace

// Builds the planned parts; every other container becomes a placeholder.
class JSONSkim::Reader {
public:
    Reader(std::string_view text, std::vector<Span>& spans) : in_(text), spans_(spans) {}

    Json value(const Plan* plan, int depth) {
        if (depth > MAXDEPTH) throw Scanner::Bad();
        const char c = in_.peek();
        const std::size_t start = in_.pos();
        if (c == '"') {
            bool escaped;
            const std::string_view token = in_.string(escaped);
            return decoded(token, escaped);
        }
        if (c != '{' && c != '[') return parsewhole(in_.scalar());
        if (!plan || plan->whole) {
            in_.raiseplain();
            in_.skip(depth);
            const std::string_view span = in_.text().substr(start, in_.pos() - start);
            if (plan) return parsewhole(span);
            spans_.push_back({span, in_.plain()});
            return Json::binary(Json::binary_t::container_type(), spans_.size() - 1);
        }
        return c == '{' ? object(*plan, depth) : array(*plan, depth);
    }
    Scanner& in() { return in_; }

private:
    Json object(const Plan& plan, int depth) {
        in_.expect('{');
        Json out = Json::object();
        if (in_.take('}')) return out;
        do {
            bool escaped;
            const std::string_view token = in_.string(escaped);
            std::string key = decoded(token, escaped);
            in_.expect(':');
            const auto at = plan.members.find(key);
            Json v = value(at == plan.members.end() ? nullptr : &at->second, depth + 1);
            out[std::move(key)] = std::move(v);
        } while (in_.take(','));
        in_.expect('}');
        return out;
    }
    Json array(const Plan& plan, int depth) {
        in_.expect('[');
        Json out = Json::array();
        if (in_.take(']')) return out;
        do {
            const auto at = plan.items.find(out.size());
            out.push_back(value(at == plan.items.end() ? nullptr : &at->second, depth + 1));
        } while (in_.take(','));
        in_.expect(']');
        return out;
    }

    Scanner in_;
    std::vector<Span>& spans_;
};

// Prints values as the JSON writer does; placeholders from their text.
class JSONSkim::Writer {
public:
    Writer(const std::vector<Span>& spans, int indent, char ch, std::string& out)
        : spans_(spans), indent_(indent), ch_(ch), out_(out) {}

    void value(const Json& v, int depth) {
        if (v.is_binary()) return span(spans_[v.get_binary().subtype()], depth);
        if (v.is_object()) {
            if (v.empty()) return out_.append("{}", 2), void();
            out_ += '{';
            bool first = true;
            for (const auto& [key, member] : v.items()) {
                separate(first, depth + 1);
                out_ += printed(key);
                colon();
                value(member, depth + 1);
            }
            close('}', depth);
            return;
        }
        if (v.is_array()) {
            if (v.empty()) return out_.append("[]", 2), void();
            out_ += '[';
            bool first = true;
            for (const Json& item : v) {
                separate(first, depth + 1);
                value(item, depth + 1);
            }
            close(']', depth);
            return;
        }
        out_ += printed(v);
    }

private:
    bool pretty() const { return indent_ >= 0; }
    void pad(int depth) { out_.append(static_cast<std::size_t>(indent_ * depth), ch_); }
    // Before an entry: a comma after the first, and in pretty form a new indented line.
    void separate(bool& first, int depth) {
        if (!first) out_ += ',';
        first = false;
        if (pretty()) {
            out_ += '\n';
            pad(depth);
        }
    }
    void colon() {
        out_ += ':';
        if (pretty()) out_ += ' ';
    }
    void close(char c, int depth) {
        if (pretty()) {
            out_ += '\n';
            pad(depth);
        }
        out_ += c;
    }

    // A placeholder's text, value by value as the writer prints it.
    void span(const Span& s, int depth) {
        if (s.plain && !pretty()) return out_.append(s.text), void();
        Scanner in(s.text);
        token(in, depth);
    }
    void token(Scanner& in, int depth) {
        bool escaped;
        switch (in.peek()) {
        case '{': return object(in, depth);
        case '[': return array(in, depth);
        case '"': {
            const std::string_view s = in.string(escaped);
            if (escaped)
                out_ += printed(decoded(s, true));
            else
                out_.append(s);
            return;
        }
        default: {
            const std::string_view s = in.scalar();
            if (plaininteger(s) || s[0] == 't' || s[0] == 'f' || s[0] == 'n')
                out_.append(s);
            else
                out_ += printed(parsewhole(s));
        }
        }
    }
    void array(Scanner& in, int depth) {
        in.expect('[');
        if (in.take(']')) return out_.append("[]", 2), void();
        out_ += '[';
        bool first = true;
        do {
            separate(first, depth + 1);
            token(in, depth + 1);
        } while (in.take(','));
        in.expect(']');
        close(']', depth);
    }
    // An object whose keys repeat is printed from its parsed value, which keeps one member.
    void object(Scanner& in, int depth) {
        const std::size_t start = in.pos(), mark = out_.size();
        in.expect('{');
        if (in.take('}')) return out_.append("{}", 2), void();
        out_ += '{';
        KeySet keys;
        bool first = true;
        do {
            bool escaped;
            const std::string_view raw = in.string(escaped);
            if (!keys.insert(raw, escaped)) return repeated(in, start, mark, depth);
            separate(first, depth + 1);
            if (escaped)
                out_ += printed(decoded(raw, true));
            else
                out_.append(raw);
            in.expect(':');
            colon();
            token(in, depth + 1);
        } while (in.take(','));
        in.expect('}');
        close('}', depth);
    }
    void repeated(Scanner& in, std::size_t start, std::size_t mark, int depth) {
        Scanner whole(in.text().substr(start));
        whole.skip(depth);
        out_.resize(mark);
        value(parsewhole(in.text().substr(start, whole.pos())), depth);
        in.seek(start + whole.pos());
    }

    const std::vector<Span>& spans_;
    int indent_;
    char ch_;
    std::string& out_;
};

std::optional<JSONSkim::Json> JSONSkim::read(std::string_view text, const Plan& plan) {
    spans_.clear();
    size_ = text.size();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    try {
        Reader reader(text, spans_);
        Json doc = reader.value(&plan, 0);
        if (!reader.in().atend()) return std::nullopt;
        return doc;
    } catch (const Scanner::Bad&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string JSONSkim::write(const Json& doc, int indent, char ch) const {
    std::string out;
    out.reserve(size_ + size_ / 8);
    Writer(spans_, indent, ch, out).value(doc, 0);
    return out;
}

} // namespace modkit::format
