#pragma once

// Reads fighters.csv into the fighter templates and the two fighter name lists.
class FighterLoader {
public:
    static void load();
};
