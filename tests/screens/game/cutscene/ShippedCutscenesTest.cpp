#include "CutsceneFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "displayobjects/sprites/CutsceneSprite.h"
#include "game/cutscene/CutsceneLaunch.h"
#include "game/cutscene/TextboxCommand.h"
#include "states/viewers/ViewCutscene.h"
#include "game/ui/FadeControl.h"
#include "BuildPaths.h"

namespace {

using ShippedCutscenes = CutsceneFixture;

// The cutscene sprite a speaker stands on the stage as: the host's figure has her moods, a
// character's own figure stands for the player.
std::string spritenameof(const std::string& speaker) {
    if (speaker == "Ziza Rava") return "zizarava_big";
    std::string name = speaker;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Whether a sprite of that name, or the player's, is shown talking on some layer.
bool talking(const std::string& sprite) {
    for (const auto& layer : states::ViewCutscene::state().sprites) {
        if (!layer) continue;
        for (const char* name : {sprite.c_str(), "player"})
            if (const auto it = layer->find(name);
                it != layer->end() && it->second && it->second->visible &&
                it->second->currentstate.rfind("talking", 0) == 0)
                return true;
    }
    return false;
}

// Every cutscene of the game plays to its way out without a script error, each speaker shown
// talking on the stage while its box is open: each box is clicked away once its text shows
// on an uncovered screen, as a player sees it, and the viewer is in test mode, so the way out
// is the title screen (or the credits' own screen change). Each plays started on a clear
// screen and on one a screen before held black, as every screen that starts one leaves it.
TEST_F(ShippedCutscenes, EachPlaysToItsTransitionWithoutAnError) {
    const std::filesystem::path folder =
        std::filesystem::path(ROLLMIRE_DATA) / "text" / "cutscenes";
    kit::sys::BaseFolder::setFolder(folder.parent_path().parent_path().parent_path().string() +
                                    "/");
    lumenkit::Data::initassets();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 20u);
    for (const bool black : {false, true})
        for (const std::string& name : names) {
            const std::string run = name + (black ? " (from black)" : "");
            if (black) FadeControl::cuttoblack();
            states::ViewCutscene::state().cutscenetestmode = true;
            Cutscene::run(name, CutsceneLaunch::testvariables(name));
            int n = 0;
            std::set<std::string> offstage; // speakers seen with no sprite talking
            for (; n < 3000 && states::ViewCutscene::state().scenechanges.empty(); ++n) {
                for (const auto& box : Cutscene::state().textboxes)
                    if (!box->completed && !box->title.empty())
                        if (!talking(spritenameof(box->title))) offstage.insert(box->title);
                const bool seen = FadeControl::state().fademode == FadeControl::NONE;
                for (const auto& box : Cutscene::state().textboxes)
                    if (seen && !box->completed && box->actualtextbox->cursorline >= 0)
                        box->dismiss();
                step();
                FadeControl::update();
            }
            EXPECT_EQ(reports(), 0)
                << run << ": " << (errorlines().empty() ? "" : errorlines().back());
            EXPECT_LT(n, 3000) << run << " never left";
            for (const auto& speaker : offstage)
                ADD_FAILURE() << run << ": " << speaker << " speaks off the stage";
            Cutscene::cancel();
            disposeboxes();
            resetcutscenes();
            FadeControl::disablefade();
        }
}

// The ending of a character's first won episode is named from the character at run time:
// every character of the table but the bear (who has his own) and the finale (which ends on
// the host's defeat) has one.
TEST_F(ShippedCutscenes, EveryCharacterHasItsFirstWinEnding) {
    const std::filesystem::path data(ROLLMIRE_DATA);
    std::ifstream table(data / "text" / "characters.csv");
    std::string line;
    std::getline(table, line);
    int characters = 0;
    while (std::getline(table, line)) {
        std::string name = line.substr(0, line.find(','));
        if (name.empty() || name == "Bear" || name == "Backstage") continue;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        ++characters;
        EXPECT_TRUE(
            std::filesystem::exists(data / "text" / "cutscenes" / (name + "_episodecomplete1.txt")))
            << name;
    }
    EXPECT_GE(characters, 6);
}

// The finale's cutscenes are named by the code: the door's two openings and the host's
// defeat.
TEST_F(ShippedCutscenes, TheFinaleHasItsOpeningsAndItsEnding) {
    const std::filesystem::path folder =
        std::filesystem::path(ROLLMIRE_DATA) / "text" / "cutscenes";
    for (const char* name : {"endingintro", "endingintro_afterwinning", "ending"})
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".txt"))) << name;
}

// A won fight fades out to its ending, which stays black and deaf to clicks until the
// cutscene fades back in: each ending a fight leads to (the host's and the episodes') does.
TEST_F(ShippedCutscenes, EveryEndingAFightFadesOutToFadesBackIn) {
    const std::filesystem::path folder =
        std::filesystem::path(ROLLMIRE_DATA) / "text" / "cutscenes";
    std::size_t endings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "ending.txt" && name.find("episodecomplete") == std::string::npos) continue;
        ++endings;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("\nfadein();"), std::string::npos) << name;
    }
    EXPECT_GT(endings, 6u);
}

} // namespace
