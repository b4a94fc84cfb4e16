#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dyn/Value.h"

namespace rmscript {

// Turns the byte offsets of nodes and errors into characters, lines and the marked
// text of the faulty line, and writes the header lines of an error report. The results
// of geterrorline() wait in the fields of state().
class Err {
public:
    static constexpr int PRE_BRACKETMISMATCH = 0;
    static constexpr int PRE_MISSINGUPDATE = 1;
    static constexpr int PARSER_INIT = 2;
    static constexpr int PARSER_NEW = 3;
    static constexpr int RUNTIME_INIT = 4;
    static constexpr int RUNTIME_UPDATE = 5;

    struct State {
        // Null by name until a text is set (by name, or non-empty from C++).
        bool hasMyscript = false;
        std::string myscript;
        int errorstart = 0;
        int errorend = 0;
        int errorline = 0;
        int charpos = 0;
        bool hasErrorstr = false;
        std::string errorstr;
        int errorhighlightstart = 0;
        int errorhighlightend = 0;
        // The stage codes as log() compares them, in the order of the constants above;
        // writable by name like the rest.
        int stages[6] = {PRE_BRACKETMISMATCH, PRE_MISSINGUPDATE, PARSER_INIT,
                         PARSER_NEW,          RUNTIME_INIT,      RUNTIME_UPDATE};
        // Kept for hosts that set them; nothing here reads them.
        bool dumpstack = false;
        dyn::Value javastack;
    };
    static State& state();
    static void reset();

    // The character index that a byte offset into the UTF-8 text stands for; the index of
    // the last character when the offset is negative or at or past the end.
    static int getCharPosition(std::string_view text, int offset);
    // The 1-based line of the character at the offset; 0 for an empty text.
    static int getlinenum(std::string_view text, int offset);
    // Finds the line of state().myscript holding errorstart and fills the results.
    static void geterrorline();
    static std::vector<std::string> outputdetails(const std::vector<const char*>& details);
    // The report lines for a stage; the two pre-parse stages write to the trace instead.
    static std::vector<std::string> log(int stage, bool terminal,
                                        const std::vector<const char*>& details);
    // Room for a pass over a script text before it is reported; there is none yet, so the
    // list of findings is empty.
    static std::vector<std::string> process(std::string_view text);

    static const dyn::Class& reflection();
};

} // namespace rmscript
