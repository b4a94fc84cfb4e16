#pragma once
#include <string>
#include <string_view>

namespace rmscript {

// Interned names: every name in a tree gets a small number, so the interpreter
// finds variables by index instead of by text. Numbers are never reused. Safe on several
// threads at once; a lookup of a known name takes no lock.
class Symbols {
public:
    static int intern(std::string_view name);
    static const std::string& name(int sym);
    static int count();
    // Forgets every name. Only for a fresh start (tests): trees and interpreters made
    // before hold numbers that would name other things afterwards.
    static void reset();
};

} // namespace rmscript
