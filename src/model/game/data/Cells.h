#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Point.h"

// The conversions of table cells that the loaders share.
class Cells {
public:
    // Spaces, then tabs, off both ends.
    static std::string trimmed(std::string_view cell);
    // White space of every kind off both ends.
    static std::string fullytrimmed(std::string_view cell);
    // True exactly for "YES" (trimmed).
    static bool flag(std::string_view cell);
    // True for "yes" in any case (trimmed).
    static bool lowerflag(std::string_view cell);
    // The leading integer (hexadecimal after 0x), 0 when there is none.
    static std::int32_t integer(std::string_view cell);
    // A whole number from low to high (trimmed; an empty cell gives 0). Anything else
    // raises CellRefused naming the text and the range.
    static std::int32_t number(std::string_view cell, std::int32_t low, std::int32_t high);
    // The list of list(); more than most entries raises CellRefused.
    static std::vector<std::string> boundedlist(std::string_view cell, std::size_t most);
    // Two numbers joined by "|" into the point; an empty cell leaves it.
    static void offset(std::string_view cell, utils::Point& point);
    // A spreadsheet cell made into script text.
    static std::string sanitisescript(std::string_view cell);
    // Split at "|", each piece trimmed; an empty cell gives an empty list.
    static std::vector<std::string> list(std::string_view cell);
    // The raw cell split at "|", each piece trimmed; an empty cell gives one empty line.
    static std::vector<std::string> lines(std::string_view cell);
    // The trimmed cell split at "|", pieces untrimmed; an empty cell gives an empty list.
    static std::vector<std::string> names(std::string_view cell);
    // Trimmed, "[;]" to a comma, then "~" to a double quote.
    static std::string words(std::string_view cell);
    static std::string lower(std::string_view text);
    // Equal once both are lowered, without making the lowered copies.
    static bool samelower(std::string_view a, std::string_view b);
    static std::string replaceall(std::string text, std::string_view from, std::string_view to);
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
};
