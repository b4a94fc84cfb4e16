#pragma once
#include <exception>
#include <string>

namespace rmscript {

// An abort that no trysteps caught: leaves step() and execute() for the host.
class Abort : public std::exception {
public:
    Abort(int pmin, int pmax, std::string message)
        : pmin_(pmin), pmax_(pmax), message_(std::move(message)) {}
    int pmin() const { return pmin_; }
    int pmax() const { return pmax_; }
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int pmin_, pmax_;
    std::string message_;
};

} // namespace rmscript
