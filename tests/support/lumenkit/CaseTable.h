#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One row of a case table: fields split at tabs, escapes \t \n \r \\ \xHH decoded.
struct CaseRow {
    int line = 0;
    std::vector<std::string> fields;
};

// Reads a tab-separated case table from the fixtures folder; '#' lines and blank lines
// are skipped. A missing file gives no rows and a failed expectation.
std::vector<CaseRow> readcasetable(const std::string& fixture);

// The bytes of a fixture file, read whole.
std::string readfixture(const std::string& fixture);

} // namespace testsupport
