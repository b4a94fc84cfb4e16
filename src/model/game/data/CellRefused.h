#pragma once

#include <string>

#include "game/data/RowRefused.h"

// A cell its column cannot take (a number that is none or out of range, a list longer
// than the screens hold): the table walk adds the column and refuses the row.
class CellRefused : public RowRefused {
public:
    explicit CellRefused(const std::string& reason) : RowRefused(reason) {}
};
