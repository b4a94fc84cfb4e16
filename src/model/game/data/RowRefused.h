#pragma once

#include <stdexcept>
#include <string>

// A data row a table refuses: the loader reports it with its file and line and skips it.
class RowRefused : public std::runtime_error {
public:
    explicit RowRefused(const std::string& reason) : std::runtime_error(reason) {}
};
