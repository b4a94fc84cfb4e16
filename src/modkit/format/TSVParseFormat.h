/*
 * Declares the format for tab-separated tables, which holds no data of its own and passes tables
 * around as CSV.
 */
#pragma once

#include <memory>

#include "modkit/format/BaseParseFormat.h"

namespace dyn {
class Class;
}

namespace modkit::format {

// The declaration is enough for a shared pointer and a reference; code that looks inside the table
// must include the CSV header itself.
class CSV;

// Tab-separated tables: append joins the texts, merge works as the CSV merge.
class TSVParseFormat : public BaseParseFormat {
public:
    TSVParseFormat() : BaseParseFormat(TextFileFormat::TSV) {}
    std::string append(const std::string& base, const std::string& appended,
                       const std::string& id) override;
    std::string merge(const std::string& base, const std::string& merged,
                      const std::string& id) override;
    std::shared_ptr<CSV> parse(const std::string& text, const std::string& id = "") const;
    std::string print(const CSV& tsv) const;

    static const dyn::Class& reflection();
};

} // namespace modkit::format
