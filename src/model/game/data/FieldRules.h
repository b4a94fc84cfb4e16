/*
 * Builds small setter functions from member pointers: each factory captures which field of T to
 * fill and returns a lambda that converts one cell's text and writes it into that field. Loaders
 * hand these lambdas to a TableLoop under a column name, so a table's layout reads as a list of
 * column and rule pairs. The member pointer and any bounds are captured by value, so a lambda
 * stays valid after its factory has returned.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/Cells.h"
#include "utils/Point.h"

// Column rules that store one converted cell into one field of a record of type T.
template <class T>
class FieldRules {
public:
    static auto raw(std::string T::*f) {
        return [f](T& t, const std::string& c) { t.*f = c; };
    }
    static auto trimmed(std::string T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::trimmed(c); };
    }
    static auto fullytrimmed(std::string T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::fullytrimmed(c); };
    }
    static auto lowercase(std::string T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::lower(Cells::trimmed(c)); };
    }
    static auto script(std::string T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::sanitisescript(c); };
    }
    // Cleaned and appended, so several columns of the header join into one script.
    static auto appendscript(std::string T::*f) {
        // Nothing is put between the pieces here, and they join in the order in which the rules
        // are run.
        return [f](T& t, const std::string& c) { t.*f += Cells::sanitisescript(c); };
    }
    static auto words(std::string T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::words(c); };
    }
    static auto integer(std::int32_t T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::integer(c); };
    }
    static auto number(std::int32_t T::*f, std::int32_t low, std::int32_t high) {
        return [f, low, high](T& t, const std::string& c) { t.*f = Cells::number(c, low, high); };
    }
    static auto boundedlist(std::vector<std::string> T::*f, std::size_t most) {
        return [f, most](T& t, const std::string& c) { t.*f = Cells::boundedlist(c, most); };
    }
    static auto flag(bool T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::flag(c); };
    }
    static auto lowerflag(bool T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::lowerflag(c); };
    }
    static auto list(std::vector<std::string> T::*f) {
        return [f](T& t, const std::string& c) { t.*f = Cells::list(c); };
    }
    static auto offset(std::shared_ptr<utils::Point> T::*f) {
        // Writes through the pointer the record already holds instead of replacing it, so the
        // record must have a Point in this field before the rule runs.
        return [f](T& t, const std::string& c) { Cells::offset(c, *(t.*f)); };
    }
};
