/*
 * Drives the character select screen with simulated frames and pointer input, then checks its
 * state and, for the signs, the texts laid out on the stage. The fixture enters the screen by a
 * scene change and takes it down with decompose. Tests that alter templates, progress or language
 * do so first and then rebuild the screen, because figures and signs are made while it is set up.
 * Screen state is read through references, so a value read after a run is the current one.
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include <algorithm>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/locale/Symbol.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "kit/display/Image.h"
#include "kit/display/Sprite.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/viewers/ViewCutscene.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"
#include "support/game/ScreenLayout.h"

namespace {

using states::CharacterSelect;

class CharacterSelectGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so without this
        // check the screen would be entered on a broken setup.
        if (HasFatalFailure()) return;
        states::ViewCutscene::reflection();
        lumenkit::Scene::change(CharacterSelect::reflection());
    }
    void TearDown() override {
        CharacterSelect::decompose();
        RunSetupShots::TearDown();
    }
    // Updates the screen only while it is the current scene, since a click on Start leaves it and
    // the remaining frames must not update a screen that was left. Tests pass left as 2 where they
    // click and keep the 0 where they hover or wait.
    kit::gpu::Bitmap run(int n, double x, double y, int left = 0) {
        return frames(
            [] {
                if (lumenkit::Scene::getcurrentsceneclass() == &CharacterSelect::reflection())
                    CharacterSelect::update();
            },
            n, x, y, left);
    }
    // Keeps the order of the available templates, so an index into the result also fits
    // charavailable, currentcharacters and selectedcharacter.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& c : CharacterSelect::state().availablecharactertemplates)
            out.push_back(c->name);
        return out;
    }
};

TEST_F(CharacterSelectGlTest, TheListLeavesOutTheBearAndTheArrowsWrap) {
    const auto list = names();
    // Index 1 is read below from the names and from charavailable, so a shorter list has to stop
    // the test here.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), "Warrior");
    for (const auto& n : list) EXPECT_NE(n, "Bear");
    const auto& s = CharacterSelect::state();
    EXPECT_TRUE(s.charavailable[0]);
    EXPECT_FALSE(s.charavailable[1]) << list[1] << " is locked at first";
    const auto last = static_cast<std::int32_t>(list.size()) - 1;
    // With character 0 selected, 0 steps back and wraps to the last one, while 1 steps forward to
    // index 1. The argument is a direction, not a character's index.
    EXPECT_EQ(CharacterSelect::getnextcharacter(0), last);
    EXPECT_EQ(CharacterSelect::getnextcharacter(1), 1);
    // The left arrow's box, then the right one back.
    run(1, 100, 1000, 2);
    EXPECT_EQ(s.selectedcharacter, last);
    // This click starts from the last character, so landing on 0 shows the wrap at the other end
    // too.
    run(1, 3500, 1000, 2);
    EXPECT_EQ(s.selectedcharacter, 0);
}

TEST_F(CharacterSelectGlTest, TheStripsMarginHoversNothingAndAnIconClickSelects) {
    const auto& s = CharacterSelect::state();
    const auto& p = s.charselectpositions;
    EXPECT_EQ(CharacterSelect::hoveredicon(p[0].x - 20, p[0].y + 20), -1) << "the margin";
    EXPECT_EQ(CharacterSelect::hoveredicon(p[0].x + 20, p[0].y + 20), 0);
    EXPECT_EQ(CharacterSelect::hoveredicon(p[1].x + 20, p[1].y + 20), 1);
    // The choice is made by the click, but the cursor needs the further frames to travel from the
    // first icon to the second, which is why its position is compared only after 30 of them and
    // within one pixel.
    const auto shot = run(30, p[1].x + 20, p[1].y + 20, 2);
    save(shot, "select");
    EXPECT_EQ(s.selectedcharacter, 1);
    EXPECT_TRUE(s.drawcharselectmouse);
    EXPECT_NEAR(s.charselectcursor.x, p[1].x, 1) << "the cursor glided over";
    EXPECT_FALSE(CharacterSelect::startable()) << "a locked character has no Start";
}

TEST_F(CharacterSelectGlTest, APlayableCharacterWithoutEpisodesCannotStart) {
    auto& s = CharacterSelect::state();
    EXPECT_TRUE(CharacterSelect::startable());
    auto episodes = std::move(s.availablecharactertemplates[0]->episodes);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before the screen is asked about it.
    s.availablecharactertemplates[0]->episodes.clear();
    EXPECT_FALSE(CharacterSelect::startable());
    run(1, 1920, 1920, 2);
    // The same click starts a run in the test below. The idle frames give a start the time to go
    // through, so that a missing player means it was refused and not merely pending.
    run(60, 0, 0);
    EXPECT_FALSE(Game::get_player());
    // Nothing but EXPECTs stands above, and those do not return, so the episodes are put back even
    // when a check fails.
    s.availablecharactertemplates[0]->episodes = std::move(episodes);
}

TEST_F(CharacterSelectGlTest, StartOnAFreshWarriorPlaysTheFirstEpisodesCutsceneOnce) {
    // If the atlas were already there, finding it after the click would prove nothing.
    ASSERT_FALSE(Art::state().curseanimationatlas);
    // A single frame, so the check that follows shows the atlas loaded along with the click, ahead
    // of the frames in which the run comes up.
    run(1, 1920, 1920, 2);
    EXPECT_TRUE(Art::state().curseanimationatlas) << "the curse is loaded before the run";
    run(120, 0, 0);
    ASSERT_TRUE(Game::get_player());
    const auto e = RunEpisode::state().activeepisode;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->level, 1);
    EXPECT_TRUE(Savedata::checkflag("cutscene_" + e->cutscene));
    // The viewer took over (our data has no such cutscene yet: it reports there).
    EXPECT_NE(lumenkit::Scene::getcurrentsceneclass(), &CharacterSelect::reflection());
}

// Each figure turns about its middle moved by the table's offset: a still picture, a stage
// animation with its character's pack, the silhouette of a locked one; a missing animation
// leaves no figure.
TEST_F(CharacterSelectGlTest, EachFigureHasItsPivotMovedByItsOffset) {
    auto& s = CharacterSelect::state();
    ASSERT_FALSE(s.charavailable[1]);
    // The expected pivot is worked out from the figure's own bounds, so it holds for any picture
    // size: bounds starting at 0 and 200 wide with an offset of 25 give 100 + 25 = 125.
    const auto pivot = [](kit::display::DisplayObject& o, double dx, double dy) {
        const kit::gpu::Rect b = o.localBounds();
        EXPECT_NEAR(o.pivotX(), b.x + b.width / 2 + dx, 0.01);
        EXPECT_NEAR(o.pivotY(), b.y + b.height / 2 + dy, 0.01);
    };
    const auto* still = dynamic_cast<displayobjects::LumenkitSprite*>(s.currentcharacters[0].get());
    // The cast gives null for another kind of figure, and the test of still has to come first so
    // that image is not read through it.
    ASSERT_TRUE(still && still->image) << "the shipped Warrior stands as a picture";
    pivot(*still->image, 0, 20);
    EXPECT_GT(still->image->localBounds().width, 100) << "its picture was found";
    const auto* locked =
        dynamic_cast<displayobjects::LumenkitSprite*>(s.currentcharacters[1].get());
    ASSERT_TRUE(locked && locked->image);
    pivot(*locked->image, 25, 0);

    auto& warrior = *s.availablecharactertemplates[0];
    // Sprite and offset are both set before the rebuild, because screeninit makes the figure and
    // places its pivot from them.
    warrior.selectnormalsprite = "cutscenes/warrior/warrior_idle.json";
    warrior.selectnormalspriteoffset = utils::Point::make(5, 20);
    CharacterSelect::decompose();
    CharacterSelect::screeninit();
    auto* animated = dynamic_cast<displayobjects::AnimatedAESprite*>(s.currentcharacters[0].get());
    ASSERT_TRUE(animated);
    EXPECT_FALSE(animated->externalTextureAtlas) << "the figure owns its pack";
    EXPECT_DOUBLE_EQ(animated->__scale, 0.75);
    pivot(*animated->root, 5, 20);

    warrior.selectnormalsprite = "cutscenes/warrior/missing.json";
    CharacterSelect::decompose();
    CharacterSelect::screeninit();
    EXPECT_FALSE(s.currentcharacters[0]);
    // Frames are run while slot 0 holds null, so updating and drawing have to cope with a missing
    // figure.
    run(2, 0, 0);
}

// Needs no stage, as the lock follows from the two numbers alone. Level n from 4 up asks for n - 2
// wins, so 4, 5 and 6 ask for 2, 3 and 4, and levels 1 to 3 are open even with none.
TEST(CharacterSelectEpisodeLocksTest, LevelsFourToSixOpenAfterTwoThreeAndFourWins) {
    for (int won = 0; won <= 4; ++won)
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(CharacterSelect::episodelocked(level, won), level >= 4 && won < level - 2)
                << won << " " << level;
    // Two cases written out beside the formula, one on each side of the limit: level 4 with 2 wins
    // has just enough, level 6 with 3 is one short.
    EXPECT_FALSE(CharacterSelect::episodelocked(4, 2));
    EXPECT_TRUE(CharacterSelect::episodelocked(6, 3));
}

TEST_F(CharacterSelectGlTest, AQuickSecondChoiceIsTheOnlyOneThatComesIn) {
    const auto& s = CharacterSelect::state();
    ASSERT_GE(s.currentcharacters.size(), 3u);
    run(1, 3500, 1000, 2);
    // Only two frames with the button up part the clicks, so the second one arrives while the
    // change to character 1 has barely begun.
    run(2, 0, 0);
    run(1, 3500, 1000, 2);
    EXPECT_EQ(s.selectedcharacter, 2);
    run(60, 0, 0);
    ASSERT_TRUE(s.currentcharacter);
    // Compares pointers: the figure shown must be the very object in slot 2, not another that
    // looks like it.
    EXPECT_EQ(s.currentcharacter, s.currentcharacters[2]);
    // A still figure grows back to the art scale.
    EXPECT_DOUBLE_EQ(CharacterSelect::figurescale(*s.currentcharacter),
                     CharacterSelect::fullscale(*s.currentcharacter));
    EXPECT_FALSE(s.sign.animating) << "the sign's turn has ended";
    EXPECT_DOUBLE_EQ(s.sign.base->y, 0);
}

TEST_F(CharacterSelectGlTest, TheCameraMovesTheStageAndTheSignsButNotTheStrip) {
    auto& s = CharacterSelect::state();
    const double w = StageSize::current().width;
    // A pan of 1 is the far end, where the stage has moved left by one whole width and the
    // finale's background has taken its place at 0.
    CharacterSelect::camerapan(1);
    EXPECT_DOUBLE_EQ(s.background->x, -w);
    EXPECT_DOUBLE_EQ(s.finalebackground->x, 0);
    // The sign's own place, widthmid + 240, is shifted by the same -w as the background.
    EXPECT_DOUBLE_EQ(s.tempsign.base->x, StageSize::current().widthmid - w + 240);
    // The icon a little under its step, in its middle.
    const double inset = CharacterSelect::ICONSTEP * (1 - CharacterSelect::ICONSHRINK) / 2;
    EXPECT_DOUBLE_EQ(s.charselectpositions[0].x, s.charselect[0]->x + 6 - inset);
    CharacterSelect::camerapanleft();
    run(30, 0, 0);
    EXPECT_GT(s.camerapanpercent, 0) << "the pan takes a second";
    // With the 30 frames before, 70 have passed, which is beyond the pan's end. The exact
    // comparisons demand that it stops on 0 and does not just come near it.
    run(40, 0, 0);
    EXPECT_DOUBLE_EQ(s.camerapanpercent, 0);
    EXPECT_DOUBLE_EQ(s.background->x, 0);
}

TEST_F(CharacterSelectGlTest, TheEpisodesSignHasATooltipForEachEpisodeOnly) {
    // The rebuild below reads these marks; with everyone played, the episodes sign is available.
    for (const auto& c : Gamedata::state().charactertemplates) c->playedas = true;
    CharacterSelect::decompose();
    CharacterSelect::reset();
    ASSERT_TRUE(CharacterSelect::state().episodesavailable);
    const auto shot = run(3, 0, 0);
    save(shot, "select_episodes");
    const auto& warrior = *CharacterSelect::state().availablecharactertemplates[0];
    for (int k = 0; k < 6; ++k) {
        bool has = false;
        // Tooltips are numbered from 0 and levels from 1, so level 1 belongs to "episodedesc0".
        // The search goes by level and not by place in the list, and a slot without an episode
        // must have no tooltip.
        for (const auto& e : warrior.episodes) has = has || e->level == k + 1;
        EXPECT_EQ(displayobjects::TooltipManager::hastooltip("episodedesc" + std::to_string(k)),
                  has)
            << k;
    }
}

} // namespace

// The hero's sign tells what its first episode hands the hero, health, dice and every card,
// readable, down its face from the name to the difficulty with no empty band
// taller than 60 pixels.
TEST_F(CharacterSelectGlTest, TheHerosSignTellsWhatTheHeroStartsWith) {
    // The checks below look for English words such as " health", so the language is fixed before
    // the signs are built.
    MyLocale::init("en");
    Symbol::init();
    for (const auto& c : Gamedata::state().charactertemplates) c->playedas = true;
    CharacterSelect::decompose();
    CharacterSelect::reset();
    for (std::size_t k = 0; k < CharacterSelect::state().availablecharactertemplates.size(); ++k) {
        const auto& hero = *CharacterSelect::state().availablecharactertemplates[k];
        // The first episode is read below, and front() on an empty list is undefined, so a hero
        // without episodes has to be passed over.
        if (hero.name == "Backstage" || hero.episodes.empty()) continue;
        SCOPED_TRACE(hero.name);
        CharacterSelect::state().selectedcharacter = static_cast<std::int32_t>(k);
        CharacterSelect::changecurrentcharacter(static_cast<std::int32_t>(k));
        // The frames let the change of character and the turn of its sign finish before the texts
        // are measured.
        save(run(120, 0, 0), "select_sign_" + hero.name);
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        EXPECT_EQ(layout.smalltexts(12), "");
        std::vector<ScreenLayout::Box> sign;
        // Keeps the texts lying wholly within the left sign's area. Layout boxes are measured on a
        // picture 1280 wide, not in the stage units that the clicks use.
        for (const auto& b : layout.texts())
            if (b.right() < 470 && b.y > 150 && b.bottom() < 500) sign.push_back(b);
        // Looks inside one text at a time, so words split over two lines do not count as said.
        auto said = [&](const std::string& words) {
            for (const auto& b : sign)
                if (b.what.find(words) != std::string::npos) return true;
            return false;
        };
        const auto& start = *hero.episodes.front()->fightertemplate;
        EXPECT_TRUE(said(std::to_string(start.health) + " health"));
        EXPECT_TRUE(said(std::to_string(start.dice) + " dice"));
        for (const auto* list : {&start.equipment, &start.skills})
            for (const auto& card : *list) EXPECT_TRUE(said(card)) << card;
        // The cards by whole names, one comma and space between them, the lines about even:
        // pairs stood joined by two spaces, ragged down the sign.
        std::vector<double> cardwidths;
        for (const auto& b : sign) {
            EXPECT_EQ(b.what.find(",  "), std::string::npos) << b.what;
            bool cards = false;
            // A line counts as a card line when it begins with a card's name, which leaves the
            // health and dice lines out of the width comparison.
            for (const auto* list : {&start.equipment, &start.skills})
                for (const auto& card : *list) cards = cards || b.what.find(card) == 0;
            if (cards) cardwidths.push_back(b.width);
        }
        if (cardwidths.size() > 1) {
            // The narrowest line must be at least half as wide as the widest: 110 beside 200
            // passes, 90 does not.
            EXPECT_GE(*std::min_element(cardwidths.begin(), cardwidths.end()),
                      0.5 * *std::max_element(cardwidths.begin(), cardwidths.end()));
        }
        // Gaps are taken between neighbours down the sign, so the boxes must be in order of height
        // first. A box ending at 200 and the next starting at 250 make a gap of 50; overlapping
        // boxes give a negative gap, which never raises widest above 0.
        std::sort(sign.begin(), sign.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
        ASSERT_GE(sign.size(), 2u);
        double widest = 0;
        for (std::size_t i = 1; i < sign.size(); ++i)
            widest = std::max(widest, sign[i].y - sign[i - 1].bottom());
        EXPECT_LE(widest, 60) << "an empty band on the sign";
    }
}

// A locked contestant keeps its secrets: its sign says only "Locked Contestant", with no lone
// lock repeating it, and that its difficulty is unknown; nothing of what it plays, starts with
// or how hard it is.
TEST_F(CharacterSelectGlTest, ALockedContestantsSignTellsNothingOfIt) {
    MyLocale::init("en");
    Symbol::init();
    auto& s = CharacterSelect::state();
    ASSERT_FALSE(s.charavailable[1]);
    s.selectedcharacter = 1;
    CharacterSelect::changecurrentcharacter(1);
    save(run(120, 0, 0), "select_sign_locked");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    std::vector<std::string> sign;
    for (const auto& b : layout.texts())
        if (b.right() < 470 && b.y > 150 && b.bottom() < 500) sign.push_back(b.what);
    // Compares the whole list in order, so one extra text on the sign fails it as surely as a
    // missing one. The texts keep their markup, hence the size tag before the question marks.
    EXPECT_EQ(sign, (std::vector<std::string>{"Locked Contestant", "Difficulty:", "[150%]???"}));
}

namespace {

// An episode's name that stands on one line of its plaque in English does in every language,
// as the names beside it do: the Russian "Curse of Greed" took two.
TEST_F(CharacterSelectGlTest, AnEpisodesNameTakesAsFewLinesAsInEnglishInEveryLanguage) {
    MyLocale::init("en");
    Symbol::init();
    for (const auto& c : Gamedata::state().charactertemplates) {
        c->playedas = true;
        // Later episodes open by wins, four for level 6, so all are marked as won before the
        // screen is built.
        for (const auto& e : c->episodes) e->progress->set("win", dyn::Value(1));
    }
    // For each of the first hero's episodes, whether its name is drawn whole on one line.
    const auto oneline = [this](const std::string& lang) {
        CharacterSelect::decompose();
        CharacterSelect::reset();
        run(3, 0, 0);
        const auto texts =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height)
                .texts();
        std::vector<std::string> whole;
        for (const auto& e : CharacterSelect::state().availablecharactertemplates[0]->episodes) {
            const std::string name = MyLocale::translate(e->episodename);
            // The whole name must equal a single text, so a name broken over several lines matches
            // none of them. The entry then carries the name and language, which makes a failure
            // readable.
            const bool drawn = std::any_of(texts.begin(), texts.end(),
                                           [&](const auto& t) { return t.what == name; });
            whole.push_back(drawn ? "one line" : name + " (" + lang + ")");
        }
        return whole;
    };
    // The baseline is taken while the language is still English, before the loop changes it.
    const std::vector<std::string> english = oneline("en");
    for (const std::string& lang : translatedlanguages()) {
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        const std::vector<std::string> whole = oneline(lang);
        ASSERT_EQ(whole.size(), english.size());
        for (std::size_t k = 0; k < whole.size(); ++k) {
            // A name that already needs more than one line in English is not held to one
            // elsewhere.
            if (english[k] == "one line") {
                EXPECT_EQ(whole[k], "one line");
            }
        }
    }
    MyLocale::changeto("en", false);
}

// The finale's sign sets each contestant's name beside its portrait on the plaque's face, in
// every language: the Russian inventor ran off the face's right edge. The door's rules on the
// left sign keep a margin inside its cream face (x 110 to 445), where a long Russian line
// reached to 3 pixels of it.
TEST_F(CharacterSelectGlTest, TheFinalesPartyNamesStayOnTheirPlaquesInEveryLanguage) {
    MyLocale::init("en");
    Symbol::init();
    for (const auto& c : Gamedata::state().charactertemplates) {
        c->playedas = true;
        // Winning the last level with every character brings in the finale's door, listed as
        // "Backstage".
        for (const auto& e : c->episodes)
            if (e->level == 6) e->progress->set("win", dyn::Value(1));
    }
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        CharacterSelect::decompose();
        CharacterSelect::reset();
        // The click below is aimed at the last icon, so the door has to be there and stand last.
        ASSERT_EQ(names().back(), "Backstage");
        // A click on the door's icon, the last of the strip, as a player goes there.
        run(30, 0, 0);
        run(3, 2460, 354, 2);
        save(run(240, 0, 0), "select_party_" + lang);
        ASSERT_EQ(names().at(static_cast<std::size_t>(CharacterSelect::state().selectedcharacter)),
                  "Backstage");
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        int named = 0;
        for (const auto& c : Gamedata::state().charactertemplates) {
            const std::string name = MyLocale::translate(c->name);
            for (const auto& t : layout.texts()) {
                if (t.what != name || t.x < 640 || t.right() > 1280) continue;
                // The face: the smallest picture drawn under the name's start.
                const ScreenLayout::Box* face = nullptr;
                // The picture must be drawn before the text and hold its left edge and full
                // height, but its right edge is deliberately left out of the search. If it were
                // required, a name running off its plaque would match some larger picture behind
                // and pass.
                for (const auto& b : layout.boxes)
                    if (!b.text && b.order < t.order && b.x <= t.x && b.right() > t.x &&
                        b.y <= t.y && b.bottom() >= t.bottom() &&
                        (!face || b.width * b.height < face->width * face->height))
                        face = &b;
                ASSERT_TRUE(face) << name;
                EXPECT_LE(t.right(), face->right()) << name;
                ++named;
            }
        }
        // Without a count, a sign on which no name was found would pass, as the checks above would
        // never run.
        EXPECT_GE(named, 6);
        // With the margin, texts on the left sign must stay between 110 + 14 = 124 and 445 - 14 =
        // 431.
        constexpr double FACELEFT = 110, FACERIGHT = 445, MARGIN = 14;
        for (const auto& t : layout.texts())
            if (t.right() < 470 && t.y > 150 && t.bottom() < 500) {
                EXPECT_GE(t.x, FACELEFT + MARGIN) << t.what;
                EXPECT_LE(t.right(), FACERIGHT - MARGIN) << t.what;
            }
    }
    // The loop ends in the last translated language, so English is put back.
    MyLocale::changeto("en", false);
}

} // namespace
