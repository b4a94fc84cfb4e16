#include "CutsceneFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "kit/display/Image.h"
#include "kit/display/Sprite.h"
#include "game/cutscene/CutsceneLaunch.h"
#include "game/cutscene/TextboxCommand.h"
#include "states/viewers/ViewCutscene.h"
#include "game/ui/FadeControl.h"
#include "BuildPaths.h"
#include "support/game/TextPattern.h"

namespace {

using ShippedCutscenes = CutsceneFixture;

// The cutscene sprite a speaker stands on the stage as: the host's figure has her moods, a
// character's own figure stands for the player, and a boss stands in its fight figure under
// its own name.
std::string spritenameof(const std::string& speaker) {
    if (speaker == "Ziza Rava") return "zizarava_big";
    std::string name = speaker;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Whether the speaker's sprite, or the player's, is shown talking on some layer.
bool talking(const std::string& speaker) {
    const std::string sprite = spritenameof(speaker);
    for (const auto& layer : states::ViewCutscene::state().sprites) {
        if (!layer) continue;
        for (const char* name : {sprite.c_str(), speaker.c_str(), "player"})
            if (const auto it = layer->find(name);
                it != layer->end() && it->second && it->second->visible &&
                it->second->currentstate.rfind("talking", 0) == 0)
                return true;
    }
    return false;
}

// The figures talking whose drawn picture overlaps a speech box that has opened, by name.
// A talking figure's picture is its frame below the idle figure's drawn top.
void coveringfigures(std::set<std::string>& found) {
    std::vector<kit::gpu::Rect> boxes;
    for (const auto& box : Cutscene::state().textboxes) {
        if (box->completed || !box->actualtextbox) continue;
        const auto& backing = box->actualtextbox->backing;
        // Only a box grown to its size: it opens from its middle.
        if (backing && backing->attached && backing->get_width() >= box->actualtextbox->width)
            boxes.push_back(backing->image->bounds(nullptr));
    }
    for (const auto& layer : states::ViewCutscene::state().sprites) {
        if (!layer) continue;
        for (const auto& [name, sprite] : *layer) {
            if (!sprite->visible || !sprite->talking()) continue;
            const auto* shown = dynamic_cast<displayobjects::AnimatedAESprite*>(
                sprite->sprites[sprite->currentstate].get());
            if (!shown || !shown->attached) continue;
            kit::gpu::Rect f = shown->root->bounds(nullptr);
            // From the figure's drawn top down: the frame's empty headroom covers nothing.
            if (const auto top = sprite->drawntop(); top && *top > f.y) {
                f.height -= static_cast<float>(*top - f.y);
                f.y = static_cast<float>(*top);
            }
            for (const kit::gpu::Rect& b : boxes)
                if (f.x < b.right() && f.right() > b.x && f.y < b.bottom() && f.bottom() > b.y)
                    found.insert(name);
        }
    }
}

// Every cutscene of the game plays to its way out without a script error, each speaker shown
// talking on the stage while its box is open, its figure clear of every open box (the stage is
// laid out each frame): each box is clicked away once its text shows on an uncovered screen,
// as a player sees it, and the viewer is in test mode, so the way out is the title screen (or
// the credits' own screen change). Each plays started on a clear screen and on one a screen
// before held black, as every screen that starts one leaves it.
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
            std::set<std::string> covering; // figures seen over an open box while they talk
            for (; n < 3000 && states::ViewCutscene::state().scenechanges.empty(); ++n) {
                for (const auto& box : Cutscene::state().textboxes)
                    if (!box->completed && !box->title.empty())
                        if (!talking(box->title)) offstage.insert(box->title);
                const bool seen = FadeControl::state().fademode == FadeControl::NONE;
                for (const auto& box : Cutscene::state().textboxes)
                    if (seen && !box->completed && box->actualtextbox->cursorline >= 0)
                        box->dismiss();
                step();
                FadeControl::update();
                oneframe([] { states::ViewCutscene::drawstage(); });
                coveringfigures(covering);
            }
            EXPECT_EQ(reports(), 0)
                << run << ": " << (errorlines().empty() ? "" : errorlines().back());
            EXPECT_LT(n, 3000) << run << " never left";
            for (const auto& speaker : offstage)
                ADD_FAILURE() << run << ": " << speaker << " speaks off the stage";
            for (const auto& figure : covering)
                ADD_FAILURE() << run << ": " << figure << " covers a speech box";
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

// The lines a scene writes out in its speak() calls: split at "|", mood markers dropped.
std::vector<std::vector<std::string>> writtenboxes(const std::string& script) {
    static const TextPattern speak(R"re(\bspeak\("[^"]+",\s*"([^"]*)"\))re");
    static const TextPattern mood(R"(\{[^}]*\})");
    std::vector<std::vector<std::string>> boxes;
    for (const auto& m : speak.matches(script)) {
        std::vector<std::string> lines;
        std::string text = mood.erased(m[1]);
        for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 1) {
            bar = text.find('|', from);
            lines.push_back(text.substr(from, bar == std::string::npos ? bar : bar - from));
        }
        boxes.push_back(lines);
    }
    return boxes;
}

// Every scene that writes its own lines (the rest speak the rows of the introductions table)
// tells it in four to ten boxes, and no line of it is said by another scene.
TEST_F(ShippedCutscenes, EveryWrittenSceneHasFourToTenBoxesOfItsOwnLines) {
    const std::filesystem::path folder =
        std::filesystem::path(ROLLMIRE_DATA) / "text" / "cutscenes";
    std::map<std::string, std::string> saidin;
    std::size_t scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().stem().string();
        std::ifstream in(entry.path());
        const auto boxes = writtenboxes(std::string((std::istreambuf_iterator<char>(in)), {}));
        if (boxes.empty()) continue;
        ++scenes;
        EXPECT_GE(boxes.size(), 4u) << name;
        EXPECT_LE(boxes.size(), 10u) << name;
        for (const auto& box : boxes)
            for (const auto& line : box) {
                const auto [at, first] = saidin.emplace(line, name);
                EXPECT_TRUE(first || at->second == name)
                    << "\"" << line << "\" in " << at->second << " and " << name;
            }
    }
    EXPECT_GT(scenes, 50u);
}

} // namespace
