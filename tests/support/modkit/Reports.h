#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modkit/Modkit.h"
#include "modkit/backends/LimeBackend.h"

// Collects every report of the mod loader while a test runs.
class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        modkit::Modkit::state().reset();
        modkit::Modkit::state().onError = [this](const modkit::ModkitError& e) {
            reports.push_back(e);
        };
    }
    void TearDown() override {
        modkit::Modkit::state().reset();
        // The captured install is a test's own folder.
        modkit::backends::LimeBackend::state().reset();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& r : reports) out.push_back(r.message);
        return out;
    }

    std::vector<modkit::ModkitError> reports;
};
