#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "support/kit/TempFolder.h"

using lumenkit::Gfx;

namespace {

// Images asked for before any display exists: a tool without one on purpose stays quiet
// about pictures that are there, and still names one that is missing.
class GfxNoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "data" / "graphics");
        std::ofstream(folder / "data" / "graphics" / "there.png") << "not drawn here";
        kit::sys::BaseFolder::setFolder(folder.string() + "/");
        lumenkit::Data::state().reset();
        lumenkit::Data::initassets();
        Gfx::state().reset();
        lumenkit::Debug::state().reset();
        lumenkit::Debug::init();
    }
    void TearDown() override {
        kit::sys::BaseFolder::reset();
        lumenkit::Data::state().reset();
        lumenkit::Debug::state().reset();
        Gfx::state().reset();
    }
    // What loading the image logged, one message a line.
    static std::string loadlogged(const char* name) {
        lumenkit::Debug::state().history.clear();
        EXPECT_FALSE(Gfx::loadimage(name)) << name;
        std::string out;
        for (const auto& m : lumenkit::Debug::state().history) out += m + "\n";
        return out;
    }
    testsupport::TempFolder folder{"gfxnodisplay"};
};

TEST_F(GfxNoDisplayTest, OnlyAMissingPictureIsAnErrorWithoutADisplayByDesign) {
    struct Case {
        bool nodisplay;
        const char* name;
        const char* logged; // "" for nothing
    };
    const std::vector<Case> cases = {
        {true, "there", ""},
        {true, "ghost",
         "ERROR: In loadimage, cannot find \"data/graphics/ghost.png\" or "
         "\"data/graphics/ghost.jpg\""},
        {false, "there",
         "ERROR: In loadimage, cannot load \"data/graphics/there.png\" before the display is "
         "set up"},
    };
    for (const Case& c : cases) {
        Gfx::state().nodisplay = c.nodisplay;
        const std::string out = loadlogged(c.name);
        // Not loaded now, it can still be loaded once a display is there.
        EXPECT_EQ(Gfx::state().imageindex.count(c.name), 0u) << c.name;
        if (std::string(c.logged).empty())
            EXPECT_EQ(out, "") << c.name;
        else
            EXPECT_NE(out.find(c.logged), std::string::npos) << c.name << ": " << out;
    }
}

} // namespace
