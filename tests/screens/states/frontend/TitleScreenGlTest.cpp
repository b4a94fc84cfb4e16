/*
 * Enters the title screen on the shipped scene and tables and checks what its state shows: dice
 * layers, button labels, music and the partner logo. The tests set up global state first, then
 * enter or reset the title, and read the result from Title's static state. The labels are read
 * after one more frame, because the switches are changed while the screen is already up. Language,
 * input and title are static and outlive a test, so the teardown puts them back.
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/widgets/Button.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "kit/log/Log.h"
#include "lumenkit/Data.h"
#include "lumenkit/Input.h"
#include "states/frontend/Title.h"
#include "support/game/PlayedSounds.h"
#include "utils/animation/AEAnimationManager.h"
#include "utils/animation/AnimationLayer.h"

namespace {

using states::Title;

// The title screen over the shipped scene and tables.
class TitleScreenGlTest : public RunSetupShots {
protected:
    void TearDown() override {
        // The background exists once the title has been built, so a test that never got that far
        // has nothing to take apart.
        if (Title::state().background) Title::decompose();
        lumenkit::Input::reset();
        MyLocale::state().currentlanguage = "en";
        RunSetupShots::TearDown();
    }
    static void enter() { lumenkit::Scene::change(Title::reflection()); }
    void frame() {
        frames([] { lumenkit::Scene::update(); }, 1, 10, 10);
    }
    // Finds a layer by name inside the background's "dice" animation, or gives null if any step of
    // the way is absent. The pointer is a borrowed one: the animation's manager owns the layer, so
    // it must not be kept past the title's teardown.
    static const utils::AnimationLayer* dicelayer(const std::string& name) {
        const auto& bg = Title::state().background;
        const auto dice = std::dynamic_pointer_cast<displayobjects::AnimatedAESprite>(
            bg ? bg->getlayer("dice") : nullptr);
        if (!dice || !dice->manager) return nullptr;
        for (const auto& l : dice->manager->layers)
            if (l && l->name == name) return l.get();
        return nullptr;
    }
};

TEST_F(TitleScreenGlTest, TheDiceShowEveryCharacterPlayedAndAPlainDieForTheRest) {
    // A character counts as played by its template's mark.
    for (const char* name : {"Witch", "Thief"}) Gamedata::getchar(name)->playedas = true;
    enter();
    struct Case {
        const char* layer;
        bool shown;
    };
    // The Warrior has no plain die to swap with and shows without being marked. The others come as
    // a pair such as "witch" and "witch die", of which exactly one is shown.
    const Case cases[] = {{"warrior", true},   {"witch", true},       {"witch die", false},
                          {"thief", true},     {"thief die", false},  {"robot", false},
                          {"robot die", true}, {"jester", false},     {"jester die", true},
                          {"inventor", false}, {"inventor die", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        const utils::AnimationLayer* l = dicelayer(c.layer);
        ASSERT_NE(l, nullptr);
        // Both flags are checked because they are separate: a layer with neither set would be left
        // to the animation's own timing.
        EXPECT_EQ(l->force_show, c.shown);
        EXPECT_EQ(l->force_hide, !c.shown);
    }
}

TEST_F(TitleScreenGlTest, TheEditorTakesTheCreditsPlaceByItsSwitchesAndWhileShiftIsHeld) {
    enter();
    struct Case {
        bool testingeditor, showeditor, shift;
        const char* label;
    };
    // The testing switch needs shift as well, shift without it does nothing, and the show switch
    // works without shift.
    const Case cases[] = {{true, false, false, "Credits"},
                          {true, false, true, "Editor"},
                          {false, false, true, "Credits"},
                          {false, true, false, "Editor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BuildConfig::state().debug_testingeditor = c.testingeditor;
        BuildConfig::state().show_editor = c.showeditor;
        auto& input = lumenkit::Input::state();
        const auto key = input.keymap.find(lumenkit::Key::SHIFT);
        const int shift = key == input.keymap.end() ? 0 : key->second;
        // The list of held keys may still be too short for shift's slot. It grows with -1, which
        // means not held, so no other key appears pressed: slot 16 would make it 17 long.
        if (static_cast<int>(input.keyheld.size()) <= shift) input.keyheld.resize(shift + 1, -1);
        input.keyheld[static_cast<std::size_t>(shift)] = c.shift ? 1 : -1;
        frame();
        ASSERT_TRUE(Title::state().button[1]);
        EXPECT_EQ(Title::state().button[1]->txt, c.label);
        EXPECT_EQ(Title::state().button[0]->txt, "Play");
        EXPECT_EQ(Title::state().button[2]->txt, "Quit");
    }
}

TEST_F(TitleScreenGlTest, EachEntryStartsTheMusicUnlessTheCallerAlreadyPlaysIt) {
    PlayedSounds::sized({"music_titlescreen"});
    std::vector<std::string> lines;
    // The callback holds a reference to the local list, so the previous one must be put back
    // before this test returns.
    const auto previous =
        kit::log::Log::setCallback([&lines](std::string_view line) { lines.emplace_back(line); });
    for (bool playing : {false, true}) {
        SCOPED_TRACE(playing);
        // Lines from the first pass would otherwise make the music seem to start in the second.
        lines.clear();
        PlayedSounds sounds(lines);
        // The flag is the caller's request for a single entry: the title reads it and clears it
        // again, as checked below.
        Title::state().donrestartmusic = playing;
        enter();
        EXPECT_EQ(sounds.has("music_titlescreen"), !playing);
        EXPECT_FALSE(Title::state().donrestartmusic) << "for one entry only";
        // Drops the current scene so that the second pass enters the title afresh.
        lumenkit::Scene::state().reset();
    }
    kit::log::Log::setCallback(previous);
}

TEST_F(TitleScreenGlTest, OnlyTheChineseLanguagesShowThePartnerLogo) {
    const auto listed = lumenkit::Data::loadtext("locale/supportedlanguages.txt");
    ASSERT_FALSE(listed.empty());
    for (const std::string& lang : listed) {
        // The language file may hold blank lines, which name no language.
        if (lang.empty()) continue;
        SCOPED_TRACE(lang);
        MyLocale::state().currentlanguage = lang;
        // The reset works the logo flag out from the current language, so no scene change is
        // needed for each language.
        Title::reset();
        EXPECT_EQ(Title::state().showquillmoorlogo, lang == "sc" || lang == "tc");
    }
}

} // namespace
