#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../bench/script/BenchHost.h"
#include "../bench/script/HeldOut.h"
#include "../bench/script/Programs.h"
#include "../fuzz/ScriptOutcome.h"
#include "rmscript/Parser.h"

namespace {

// Both forms end alike: the same value or the same error at the same place, after the
// same host calls. Small budgets stop runs in the middle of loops and calls.
void expectFormsAgree(const std::string& name, const std::string& text, bool bench) {
    rmscript::Parser parser;
    parser.allowTypes = true;
    rmscript::ExprPtr tree;
    try {
        tree = parser.parseString(text);
    } catch (const std::exception&) {
        return; // the fuzzer feeds unparsable texts too
    }
    auto bind = [bench](rmscript::Interp& in) {
        if (bench) bench::bindHost(in);
    };
    for (long budget : {0L, 7L, 500L}) {
        std::string resolved = scriptcheck::outcome(tree, true, budget, bind);
        EXPECT_EQ(resolved, scriptcheck::outcome(tree, false, budget, bind))
            << name << " with budget " << budget;
        if (bench && budget == 0) {
            EXPECT_EQ(resolved.find('@'), std::string::npos) << name << ": " << resolved;
        }
    }
}

TEST(Forms, TheFuzzCorpusRunsAlikeInBothForms) {
    std::filesystem::path dir =
        std::filesystem::path(ROLLMIRE_FIXTURES) / "../../fuzz/corpus/rmscript";
    int seen = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        expectFormsAgree(f.path().filename().string(), text.str(), false);
        ++seen;
    }
    EXPECT_GT(seen, 40);
}

TEST(Forms, TheBenchmarkProgramsRunAlikeInBothForms) {
    for (auto list : {bench::programs(), bench::heldOut()})
        for (const auto& p : list) expectFormsAgree(p.name, p.ours, true);
}

} // namespace
