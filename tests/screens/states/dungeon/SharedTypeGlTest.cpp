#include "support/game/ShippedScreenFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Healthbar.h"
#include "displayobjects/widgets/Statusbar.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/special/Monstermode.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/Gui.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/ShopScene.h"
#include "states/dungeon/Shopstate.h"
#include "support/game/ButtonLabels.h"
#include "support/game/ScreenLayout.h"
#include "support/game/TranslatedLanguages.h"

namespace {

using states::Shopstate;

// The band of the status bar on a 1280 x 720 window.
constexpr double BANDTOP = 640;

// What the shop's keeper, its buttons and the status bar under it are drawn in, from the
// shipped art on Mesa in each translated language at 1280 x 720: the type every screen with
// the bar, a speaker or a button shares.
class SharedTypeGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/sharedtype");
        Shopstate::state().reset();
        Symbol::init();
        MyLocale::init("en");
        TutorialSwitches::state().show_levelupinfo = true;
        // Both goods paid for: their Buy buttons live.
        player->gold = 20;
    }
    void TearDown() override {
        Shopstate::decompose();
        Rules::state().monstermode = false;
        elements::Monstermode::state().cardlist.clear();
        MyLocale::changeto("en", false);
        ShippedScreenFixture::TearDown();
        Symbol::reset();
    }
    // The shop with two goods and its keeper talking, a second after it opens.
    kit::gpu::Bitmap shop(const std::string& name) {
        auto goods = std::make_shared<elements::Shop>();
        goods->create({std::make_shared<elements::LevelUpReward>("equipment", 1, "Dagger"),
                       std::make_shared<elements::LevelUpReward>("health", 9, "")});
        goods->chattyshopkeeper = true;
        Shopstate::open(goods);
        Shopstate::init();
        for (int i = 0; i < 60; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            Gui::prepare();
            Shopstate::update();
            Gui::finish();
        }
        auto shot = thirdshot();
        std::string error;
        EXPECT_TRUE(shot.writePng((shots / (name + ".png")).string(), error)) << error;
        return shot;
    }
    void closeshop() {
        Shopstate::decompose();
        Screen::forcestageclear();
        Art::clearupdisplayobjects();
    }
    ScreenLayout seen() const {
        return ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    }
    static std::vector<ScreenLayout::Box> inband(const ScreenLayout& layout) {
        std::vector<ScreenLayout::Box> out;
        for (const auto& b : layout.texts())
            if (b.y >= BANDTOP) out.push_back(b);
        return out;
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

// The bar's lines in every language: each set in the header's display face, its white letters
// 14 pixels tall or more (its level and floor stood 11 tall beside 14-pixel plain lines), the
// level line on the health bar's row and its progress on the counts' row, none over another
// or off the window. The keeper's name stands on its tab with letters of 15 pixels (it was 12
// in teal on the box's face), and the buttons' labels stand 15 tall (13) inside their plates.
TEST_F(SharedTypeGlTest, TheBarTheSpeakersNameAndTheLabelsReadLarge) {
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE("language " + lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        const auto shot = shop("shop_" + lang);
        const auto layout = seen();
        const auto band = inband(layout);
        const std::string level =
            MyLocale::translate(MyLocale::translate("Level") + " " + std::to_string(player->level));
        const std::string floor = displayobjects::Statusbar::label(
            Game::state().currentfloor, static_cast<int>(states::Dungeon::state().floor.size()));
        double levelrow = 0, progressrow = 0;
        for (const auto& b : band) {
            SCOPED_TRACE(b.what);
            const double middle = b.y + b.height / 2;
            if (b.what == level) levelrow = middle;
            if (b.what.find("[star]") != std::string::npos) progressrow = middle;
            // The health bar's own figure aside, the plain lines' letters.
            if (b.what.find_first_of("[/") == std::string::npos) {
                EXPECT_GE(ScreenLayout::inkrows(shot, b, 0xFFFFFF), 14);
            }
        }
        EXPECT_GT(levelrow, 0) << "the level is drawn";
        EXPECT_GT(progressrow, levelrow + 16) << "its progress a row under it";
        // The health bar's middle and the counts' rows on the window.
        EXPECT_NEAR(levelrow, 666, 4);
        for (const auto& b : band) {
            if (b.what.rfind("[gold]", 0) == 0 || b.what == floor) {
                EXPECT_NEAR(b.y + b.height / 2, progressrow, 4) << b.what;
            }
        }
        ScreenLayout bar;
        bar.width = layout.width;
        bar.height = layout.height;
        bar.boxes = band;
        EXPECT_EQ(bar.problems(), "");
        // Every line of the bar in the one grown display face.
        std::string faces;
        for (auto* field :
             {player->textfield[0].get(), player->textfield[4].get(), player->textfield[5].get()})
            if (field->textfield && field->textfield->font != MyLocale::state().barfont)
                faces += field->textfield->get_text() + "\n";
        EXPECT_EQ(faces, "");
        bool named = false;
        for (const auto& b : layout.texts())
            if (b.what == MyLocale::translate("Yolanda")) {
                named = true;
                EXPECT_GE(ScreenLayout::inkrows(shot, b, states::ShopScene::TITLECOL), 15);
            }
        EXPECT_TRUE(named) << "the keeper's name";
        const auto labels = ButtonLabels::read(layout, shot, lang == "en" ? 15 : 0);
        EXPECT_EQ(labels.faults, "");
        EXPECT_GE(labels.found, 3) << "two Buy and Exit";
        closeshop();
    }
}

// The finale's party count under the bar reads as the bar's other lines: in its face, its
// letters 14 pixels tall, on the party's health bar's row, which is the plain bar's. It stood
// 11 tall above it.
TEST_F(SharedTypeGlTest, ThePartysCountReadsOnTheBar) {
    Rules::state().monstermode = true;
    for (const char* n : {"The Thief", "Frog", "Yeti"})
        elements::Monstermode::state().cardlist.push_back(elements::Monstermodecard::make(n));
    const auto shot = shop("party");
    const auto band = inband(seen());
    bool counted = false;
    for (const auto& b : band)
        if (b.what == "3 fighters remaining") {
            counted = true;
            EXPECT_GE(ScreenLayout::inkrows(shot, b, 0xFFFFFF), 14);
            EXPECT_NEAR(b.y + b.height / 2, 666, 4) << "level with the party's health bar";
        }
    EXPECT_TRUE(counted);
    EXPECT_EQ(player->textfield[5]->textfield->font, MyLocale::state().barfont);
}

// The small lines a player reads on dark grounds, in every language: a button's note under it
// ("(requires restart)", "(add to Backpack)"), a card slot's condition, a panel's figures and
// the health bar's figure. Each stands white and 14 pixels tall or more from its top to its
// foot, where they stood 11 to 13 (the season's second figure in grey).
TEST_F(SharedTypeGlTest, NotesConditionsFiguresAndHealthReadLarge) {
    struct Case {
        const char* name;
        std::function<std::string()> draw; // draws one frame, gives the line it drew
    };
    displayobjects::TitledPanel panel;
    displayobjects::Diceslot slot(elements::DiceSlotType::MAX4, 0);
    elements::FighterView::makehudsprites(*player);
    const Case cases[] = {
        {"note",
         [] {
             auto& button = Art::getbutton("typenote");
             button.largereason = true;
             Gui::moveto(600, 600);
             button.showanddraw("Language", 0, "(add to Backpack)");
             return MyLocale::translate("(add to Backpack)");
         }},
        {"condition",
         [&] {
             slot.set_x(600);
             slot.set_y(600);
             slot.draw(0, 1.0, 1.0, 0);
             return MyLocale::translate("MAX") + " 4";
         }},
        {"figures",
         [&] {
             panel.draw(600, 600, 1800, 470, "This season");
             panel.figures({"Episodes won: {won} of {episodes}",
                            "Contestants played: {played} of {contestants}"});
             return MyLocale::translate("Contestants played: {played} of {contestants}");
         }},
        {"health",
         [&] {
             player->healthbar->draw(600, 1200, 37, 37);
             return std::string("37/37");
         }},
    };
    for (const std::string& lang : translatedlanguages()) {
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        for (const Case& c : cases) {
            SCOPED_TRACE("language " + lang + ", " + c.name);
            std::string line;
            const auto shot = shotafterframes(
                2, [&] { line = c.draw(); },
                (std::string("type_") + c.name + "_" + lang + ".png").c_str());
            bool found = false;
            for (const auto& b : seen().texts())
                if (b.what == line) {
                    found = true;
                    EXPECT_GE(ScreenLayout::inkrows(shot, b, 0xFFFFFF), 14) << line;
                }
            EXPECT_TRUE(found) << line;
            panel.remove();
            slot.dispose();
            slot.create(elements::DiceSlotType::MAX4, 0);
            player->healthbar->remove();
            Art::getbutton("typenote").remove();
            Screen::forcestageclear();
        }
    }
}

} // namespace
