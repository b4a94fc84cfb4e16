#pragma once

#include "modkit/format/CSV.h"

namespace modkit::format {

// A tab-separated table: no quotes, and the trailing tabs of data lines are dropped.
class TSV : public CSV {
public:
    static std::shared_ptr<TSV> parse(const std::string& text);

    static const dyn::Class& reflection();
};

} // namespace modkit::format
