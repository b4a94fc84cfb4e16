#pragma once

#include <string>

#include "dyn/Value.h"

// Reads one language's translation tables into a fresh pair of dictionaries, in the fixed
// order of the tables; the caller swaps them in only when every table has been read.
class TranslationTables {
public:
    struct Result {
        dyn::DictPtr dictionary;
        dyn::DictPtr arraydictionary;
    };
    // folder is "locale/<id>/"; lang names the translated columns. Raises dyn::Error
    // naming the file for a table that lacks a column or has a bad row.
    static Result read(const std::string& lang, const std::string& folder);

private:
    enum class Into { FirstWins, LinesFirstWins, LastWins };
    struct Pair {
        const char* english;
        const char* translated;
        Into into;
    };
    struct Sheet {
        const char* file;
        const char* delimiter;
        Pair pairs[2];
        int count;
    };
    static const Sheet SHEETS[7];
    static void readsheet(const Sheet& sheet, const std::string& lang, const std::string& folder,
                          Result& out);
};
