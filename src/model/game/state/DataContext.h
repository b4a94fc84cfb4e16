#pragma once

#include "utils/OwnedContext.h"

struct DataParts;

// What the program loads and is started with: the tables, rules, mods, texts and symbols,
// the script host, the build's configuration and the launch arguments.
class DataContext : public utils::OwnedContext<DataContext, DataParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<DataContext, DataParts>;
    DataContext();
};
