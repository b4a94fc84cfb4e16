#include "kit/app/Loading.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "kit/app/QuitSignal.h"

namespace {

using kit::app::Loading;
using kit::app::QuitSignal;

// The steps that ran, and the step during which a quit is asked for (0: none).
std::vector<int> loadingRan;
int loadingQuitIn = 0;

template <int N>
void loadingStep() {
    loadingRan.push_back(N);
    if (N == loadingQuitIn) std::raise(SIGTERM);
}

// Step 2 loads steps 21 and 22 of its own.
void loadingNested() {
    loadingStep<2>();
    Loading::run({loadingStep<21>, loadingStep<22>});
}

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuitSignal::install();
        QuitSignal::watch(true);
    }
    void TearDown() override {
        QuitSignal::watch(false);
        QuitSignal::reset();
        Loading::reset();
    }
};

// The step a quit came in ends; the steps left, nested ones too, are skipped.
TEST_F(LoadingTest, AQuitEndsTheLoadingAfterTheStepItCameIn) {
    struct Case {
        int quitin;
        std::vector<int> ran;
    };
    for (const Case& c : {Case{0, {1, 2, 21, 22, 3}}, Case{1, {1}}, Case{2, {1, 2}},
                          Case{21, {1, 2, 21}}, Case{3, {1, 2, 21, 22, 3}}}) {
        SCOPED_TRACE(c.quitin);
        loadingRan.clear();
        loadingQuitIn = c.quitin;
        const bool whole = Loading::run({loadingStep<1>, loadingNested, loadingStep<3>});
        EXPECT_EQ(loadingRan, c.ran);
        EXPECT_EQ(whole, c.quitin == 0);
        EXPECT_EQ(Loading::cutshort(), c.quitin != 0);
        QuitSignal::reset();
        Loading::reset();
    }
}

} // namespace
