/*
 * Maps offsets in a UTF-8 script to characters and lines, and builds the header lines of an error
 * report. The results live in one shared state that the static methods and the by-name fields both
 * read and write. The usual order is to set myscript, errorstart and errorend, run geterrorline(),
 * then call log(), which puts the errorline found there into its header. The by-name class at the
 * end exposes the same state, stage codes included, so a host can change what log() matches.
 */
#include "rmscript/Err.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"
#include "rmscript/Interp.h"

namespace rmscript {

namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx, so masking with 0xC0 leaves 0x80: 0xA9
// gives 0x80 and counts, while the lead byte 0xC3 gives 0xC0 and does not.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a character, so the two bytes 0xC3 0xA9 count as one.
int charCount(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// The characters of a UTF-8 text, each as its own byte run.
std::vector<std::string_view> characters(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        // At least one byte is taken per round, whatever its value, so the loop ends even on text
        // that is not valid UTF-8.
        size_t j = i + 1;
        while (j < s.size() && isContinuation(static_cast<unsigned char>(s[j]))) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Which stage constant the argument matches under the stage codes' current values.
int stageCode(int stage) {
    // Compares with the current codes, not the constants, because a host may have rewritten them.
    // If two stages share a code, the lower index wins; -1 means no stage matches.
    const int* codes = Err::state().stages;
    for (int i = 0; i < 6; ++i)
        if (codes[i] == stage) return i;
    return -1;
}

} // namespace

Err::State& Err::state() {
    static State s;
    return s;
}

// Replaces the whole state, so stage codes and the two stack fields set by a host also return to
// their defaults.
void Err::reset() { state() = State(); }

int Err::getCharPosition(std::string_view text, int offset) {
    int last = charCount(text) - 1;
    // For an empty text the count is 0 and last is -1, so callers must be ready for a negative
    // index.
    if (offset < 0 || static_cast<size_t>(offset) >= text.size()) return last;
    // The characters before the offset give the index. In a text of the bytes 'a', 0xC3, 0xA9,
    // 'b', offset 3 has two characters before it and yields index 2.
    int prefix = charCount(text.substr(0, static_cast<size_t>(offset)));
    return prefix < last + 1 ? prefix : last;
}

int Err::getlinenum(std::string_view text, int offset) {
    int c = getCharPosition(text, offset);
    int lines = 0, i = 0;
    for (std::string_view ch : characters(text)) {
        // The newline is counted before the index is compared, so an offset on the newline itself
        // yields the number of the line after it. In "a\nb" offset 0 gives 1 and offsets 1 and 2
        // give 2.
        if (ch == "\n") ++lines;
        if (i++ == c) return lines + 1;
    }
    return 0;
}

// Walks the script once, character by character, and stops at the end of the line that holds
// errorstart. Here errorstart and errorend are compared with character indexes, so byte offsets
// must go through getCharPosition() first. If no character has the index errorstart, errorline
// stays -1 and errorstr stays null by name.
void Err::geterrorline() {
    State& st = state();
    st.errorline = -1;
    st.hasErrorstr = false;
    st.errorstr.clear();
    st.errorhighlightstart = st.errorhighlightend = -1;
    st.charpos = 0;
    std::vector<std::string_view> chars = characters(st.myscript);
    int n = static_cast<int>(chars.size());
    int start = 0, line = 1;
    for (int i = 0; i < n; ++i) {
        if (i == st.errorstart) st.errorline = line;
        bool lf = chars[static_cast<size_t>(i)] == "\n";
        // A line is handled when its newline is reached, or at the last character when the text
        // ends without one.
        if (!lf && i != n - 1) continue;
        if (st.errorline == -1) {
            start = i + 1;
            ++line;
            continue;
        }
        // The newline is left out of the quoted text; a last line without one keeps its final
        // character.
        int end = lf ? i - 1 : i;
        // Taken before the leading spaces are skipped, so charpos counts from the true start of
        // the line, while the highlight positions below count from the trimmed text.
        st.charpos = st.errorstart - start;
        while (start <= end && chars[static_cast<size_t>(start)] == " ") ++start;
        // The added 1 makes room for the opening quote in errorstr. For the line "  foo" with
        // errorstart 2 and errorend 4, charpos is 2, start moves to 2, and the highlight runs from
        // 1 to 3, which is foo inside the quotes.
        st.errorhighlightstart = st.errorstart - start + 1;
        st.errorhighlightend = st.errorend - start + 1;
        std::string text = "\"";
        for (int k = start; k <= end; ++k) text += chars[static_cast<size_t>(k)];
        st.errorstr = text + "\"";
        st.hasErrorstr = true;
        return;
    }
}

std::vector<std::string> Err::outputdetails(const std::vector<const char*>& details) {
    std::vector<std::string> out;
    for (const char* d : details)
        if (d) out.emplace_back(d);
    return out;
}

// Picks the header by stage, then appends the details that are not null. An unknown stage and the
// two traced stages return an empty list and drop the details.
std::vector<std::string> Err::log(int stage, bool terminal,
                                  const std::vector<const char*>& details) {
    std::vector<std::string> head;
    std::string line = std::to_string(state().errorline);
    switch (stageCode(stage)) {
    case PRE_BRACKETMISMATCH:
        Interp::trace("ERROR: Bracket mismatch.");
        Interp::trace("(Missing a { or } bracket somewhere.)");
        return {};
    case PRE_MISSINGUPDATE:
        Interp::trace("ERROR: An \"update()\" function is required.");
        return {};
    case PARSER_INIT:
        head = {terminal ? "PARSER ERROR on terminal:"
                         : "PARSER ERROR in editor line " + line + ":"};
        break;
    case PARSER_NEW: head = {"RUNTIME ERROR (in function new()).", "Line " + line}; break;
    case RUNTIME_INIT:
    case RUNTIME_UPDATE:
        head = {terminal ? "ERROR on terminal:" : "ERROR in editor line " + line + ":"};
        break;
    default: return {};
    }
    for (auto& d : outputdetails(details)) head.push_back(d);
    return head;
}

std::vector<std::string> Err::process(std::string_view) { return {}; }

namespace {

using dyn::Value;

// The detail lines of a by-name call: null entries stay null.
template <class F>
Value withDetails(const Value& details, const F& f) {
    std::vector<std::string> texts;
    std::vector<const char*> lines;
    if (details.isArray()) {
        auto& a = details.asArray();
        // The reserve is required: lines keeps pointers into the strings of texts, and a
        // reallocation would move the strings and leave those pointers dangling.
        texts.reserve(a.size());
        for (auto& v : a) {
            texts.push_back(v.isNull() ? "" : dyn::Std::string(v));
            lines.push_back(v.isNull() ? nullptr : texts.back().c_str());
        }
    }
    return dyn::Convert<std::vector<std::string>>::to(f(lines));
}

// The accessors keep a member pointer and ask state() on each call, so they go on working after
// reset().
template <class B>
B& intField(B& b, const char* name, int Err::State::*field) {
    return b.staticField(
        name, [field] { return Err::state().*field; },
        [field](int32_t v) { Err::state().*field = v; });
}

} // namespace

const dyn::Class& Err::reflection() {
    static const char* kStages[] = {"PRE_BRACKETMISMATCH", "PRE_MISSINGUPDATE", "PARSER_INIT",
                                    "PARSER_NEW",          "RUNTIME_INIT",      "RUNTIME_UPDATE"};
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Err> b("rmscript.Err");
        for (int i = 0; i < 6; ++i)
            b.staticField(
                kStages[i], [i] { return state().stages[i]; },
                [i](int32_t v) { state().stages[i] = v; });
        b.staticField(
            "myscript",
            [] {
                // Null only while no text was set and the text is empty; an empty text set by name
                // reads back as an empty string.
                return state().hasMyscript || !state().myscript.empty() ? Value(state().myscript)
                                                                        : Value();
            },
            [](const Value& v) {
                state().hasMyscript = !v.isNull();
                state().myscript = v.isNull() ? "" : dyn::Std::string(v);
            });
        intField(b, "errorstart", &State::errorstart);
        intField(b, "errorend", &State::errorend);
        intField(b, "errorline", &State::errorline);
        intField(b, "charpos", &State::charpos);
        b.staticField(
            "errorstr", [] { return state().hasErrorstr ? Value(state().errorstr) : Value(); },
            [](const Value& v) {
                state().hasErrorstr = !v.isNull();
                state().errorstr = v.isNull() ? "" : dyn::Std::string(v);
            });
        intField(b, "errorhighlightstart", &State::errorhighlightstart);
        intField(b, "errorhighlightend", &State::errorhighlightend);
        b.staticField(
            "dumpstack", [] { return state().dumpstack; }, [](bool v) { state().dumpstack = v; });
        b.staticField(
            "javastack", [] { return state().javastack; },
            [](const Value& v) { state().javastack = v; });
        b.staticMethod("getCharPosition",
                       [](const std::string& t, int32_t o) { return getCharPosition(t, o); });
        b.staticMethod("getlinenum",
                       [](const std::string& t, int32_t o) { return getlinenum(t, o); });
        b.staticMethod("geterrorline", [] { geterrorline(); });
        b.staticMethod("outputdetails",
                       [](const Value& d) { return withDetails(d, outputdetails); });
        b.staticMethod("log", [](int32_t stage, bool terminal, const Value& d) {
            return withDetails(d, [&](auto& lines) { return log(stage, terminal, lines); });
        });
        b.staticMethod("process", [](const std::string& t) { return process(t); });
        return b.build();
    }();
    return cls;
}

} // namespace rmscript
