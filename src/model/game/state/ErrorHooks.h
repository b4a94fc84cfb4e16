#pragma once

#include <functional>
#include <string>
#include <vector>

// How a fault that stops the run is shown, answered by the screens' installer (the error
// screen); an unset hook shows nothing. Outlives every reset of the run.
struct ErrorHooks {
    // The lines of the report, as the error screen prints them.
    std::function<void(const std::vector<std::string>&)> report;

    static ErrorHooks& current();
};
