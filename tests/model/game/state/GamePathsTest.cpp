/*
 * Checks how Game turns an asked path into the file that exists, choosing among language, quality
 * and extension variants, and how it lists folders. Tests create files in the fixture's temporary
 * install step by step and ask again after each, so the result shows which variant outranks which.
 * Language and 4K use come from shared settings that the tests set first.
 */
#include "support/game/GameFixture.h"

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "game/ui/Screen.h"
#include "kit/sys/BaseFolder.h"

namespace {

class GamePathsTest : public GameFixture {
protected:
    // Packs the four result fields into one text: the path, then " missing", " q" and " l" as they
    // apply. A found file with both variants reads "logo_pt_4k.png q l". A null extension list
    // means that the path already carries its extension.
    std::string found(const std::string& path, bool quality, bool language,
                      const std::vector<std::string>* ext = nullptr) {
        const Game::FinalPath p = Game::getfinalpath(path, ext, quality, language);
        return p.text() + (p.found ? "" : " missing") + (p.withquality ? " q" : "") +
               (p.withlocale ? " l" : "");
    }
};

TEST_F(GamePathsTest, VariantsAreTriedInOrderLanguageAndQualityFirst) {
    Screen::state().use4kassets = true;
    MyLocale::state().currentlanguage = "br";
    const std::string logo = "data/graphics/logo.png";
    // When nothing exists, the path comes back as it was asked for, marked as not found.
    EXPECT_EQ(found(logo, true, true), "data/graphics/logo.png missing");
    file("data/graphics/logo.png");
    EXPECT_EQ(found(logo, true, true), "data/graphics/logo.png");
    // Files are added from the weakest variant to the strongest and none is removed, so each new
    // answer beats all before it. Quality alone outranks language alone, and both together outrank
    // either. The language "br" looks for the word "pt".
    file("data/graphics/logo_pt.png");
    EXPECT_EQ(found(logo, true, true), "data/graphics/logo_pt.png l");
    file("data/graphics/logo_4k.png");
    EXPECT_EQ(found(logo, true, true), "data/graphics/logo_4k.png q");
    file("data/graphics/logo_pt_4k.png");
    EXPECT_EQ(found(logo, true, true), "data/graphics/logo_pt_4k.png q l");
    // With both switches off the variants are ignored, though their files are all there.
    EXPECT_EQ(found(logo, false, false), "data/graphics/logo.png");
    EXPECT_EQ(found(logo, false, true), "data/graphics/logo_pt.png l");
}

TEST_F(GamePathsTest, LanguageAndQualityWords) {
    file("data/y_1080.png");
    file("data/y_zh.png");
    file("data/y_tw.png");
    file("data/y_de.png");
    EXPECT_EQ(found("data/y.png", true, false), "data/y_1080.png q");
    // The codes "sc" and "tc" look for "zh" and "tw", while "de" is used as it is. For "fr" there
    // is neither a variant nor a plain y.png, so the plain path is reported missing.
    const std::pair<const char*, const char*> words[] = {{"sc", "data/y_zh.png l"},
                                                         {"tc", "data/y_tw.png l"},
                                                         {"de", "data/y_de.png l"},
                                                         {"fr", "data/y.png missing"}};
    for (const auto& [language, expected] : words) {
        MyLocale::state().currentlanguage = language;
        EXPECT_EQ(found("data/y.png", false, true), expected) << language;
    }
}

TEST_F(GamePathsTest, ExtensionsAreTriedInListOrder) {
    const std::vector<std::string> ext = {"png", "jpg", "jpeg"};
    const std::vector<std::string> none;
    EXPECT_EQ(found("data/y", false, false, &ext), "data/y missing");
    file("data/y.jpeg");
    EXPECT_EQ(found("data/y", false, false, &ext), "data/y.jpeg");
    // Created after the jpeg but earlier in the list, so it takes over: list order decides, not
    // age.
    file("data/y.jpg");
    EXPECT_EQ(found("data/y", false, false, &ext), "data/y.jpg");
    // An empty list tries no extension at all, so the bare path is missing although y.jpg exists.
    EXPECT_EQ(found("data/y", false, false, &none), "data/y missing");
    // By name the result is a record with the path as text.
    const dyn::Value args[] = {dyn::Value("data/y"),
                               dyn::Value::array({dyn::Value("png"), dyn::Value("jpg")})};
    const dyn::Value r = Game::reflection().callStatic("getfinalpath", args);
    EXPECT_EQ(r.asDict().get("path").toString(), "data/y.jpg");
    EXPECT_TRUE(r.asDict().get("found").asBool());
}

TEST_F(GamePathsTest, FolderContentsStayInsideTheInstall) {
    // The base folder is shared by the whole process, hence the reset at the end. A failed EXPECT
    // does not leave the test, so that reset is still reached.
    kit::sys::BaseFolder::setFolder(install.string());
    file("data/a/one.txt");
    file("data/a/sub/two.txt");
    // Only direct entries are listed: the subfolder appears by name, but not the file inside it.
    EXPECT_EQ(Game::foldercontents("data/a"), (std::vector<std::string>{"one.txt", "sub"}));
    EXPECT_TRUE(Game::foldercontents("data/none").empty());
    // A path that climbs out of the install and an absolute one give an empty list, the same
    // answer as for a folder that does not exist.
    EXPECT_TRUE(Game::foldercontents("data/../..").empty());
    EXPECT_TRUE(Game::foldercontents("/etc").empty());
    kit::sys::BaseFolder::reset();
}

} // namespace
