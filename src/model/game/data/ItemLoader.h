#pragma once

// Reads items.csv and remix.csv.
class ItemLoader {
public:
    static void loaditems();
    static void loadremixes();
};
