/*
 * Loads test fixtures from the fixtures folder, raw or as table rows. The table reader gets the
 * whole text from readfixture, cuts it into lines, then tabs, and decodes escapes last, so an
 * escaped tab stays inside its field.
 */
#include "support/lumenkit/CaseTable.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

std::string unescape(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A lone backslash at the end of a field has nothing to escape and is kept.
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        char e = field[++i];
        if (e == 't')
            out += '\t';
        else if (e == 'n')
            out += '\n';
        else if (e == 'r')
            out += '\r';
        else if (e == 'x' && i + 2 < field.size()) {
            // Takes exactly two hex digits: \x41 gives A. With fewer than two characters left, the
            // x itself is kept.
            out += static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else
            out += e;
    }
    return out;
}

} // namespace

std::string readfixture(const std::string& fixture) {
    std::ifstream in(std::string(ROLLMIRE_FIXTURES) + "/" + fixture, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << fixture;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<CaseRow> readcasetable(const std::string& fixture) {
    std::vector<CaseRow> rows;
    std::istringstream in(readfixture(fixture));
    std::string line;
    // Counts skipped lines too, so row.line matches the file, from 1.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        CaseRow row{number, {}};
        std::size_t from = 0;
        for (std::size_t at; (at = line.find('\t', from)) != std::string::npos; from = at + 1) {
            row.fields.push_back(unescape(line.substr(from, at - from)));
        }
        row.fields.push_back(unescape(line.substr(from)));
        rows.push_back(row);
    }
    return rows;
}

} // namespace testsupport
