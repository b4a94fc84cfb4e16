#pragma once

#include "game/data/TableReader.h"

// The script columns of a table row (headers that start with "script"), parsed as the game
// will run them: each one that does not parse is reported with its file, line and column
// and kept in Gamedata's list of script syntax errors. The row itself loads.
class ScriptCells {
public:
    static void check(const TableReader::Table& table, const TableReader::Row& row);
};
