#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rmscript {

struct CType;
using CTypePtr = std::shared_ptr<const CType>;

// A type annotation: kept in the tree, never evaluated.
struct CType {
    enum Kind { CTPath, CTFun, CTAnon, CTParent };
    struct Field {
        std::string name;
        CTypePtr t;
    };
    Kind kind = CTPath;
    std::vector<std::string> path; // CTPath
    bool hasParams = false;        // CTPath: a "<...>" list was written
    std::vector<CTypePtr> params;  // CTPath parameters, CTFun arguments
    CTypePtr ret;                  // CTFun result, CTParent inner type
    std::vector<Field> fields;     // CTAnon
};

} // namespace rmscript
