#pragma once

#include <map>
#include <string>
#include <vector>

// The columns each table's loader reads, by the table's file, as the loaders last ran: what
// a mod's row of that table may give. The modding guide's header lines are made from it.
class TableColumns {
public:
    // The loader of file reads these headers, in its rules' order.
    static void note(const std::string& file, std::vector<std::string> headers);
    static const std::map<std::string, std::vector<std::string>>& all();
};
