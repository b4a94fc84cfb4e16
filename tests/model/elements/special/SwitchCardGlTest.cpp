#include "support/game/ShippedScreenFixture.h"

#include <string>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/StageSize.h"
#include "support/game/ScreenLayout.h"
#include "support/game/TranslatedLanguages.h"

namespace {

using elements::Monstermode;

// The finale's "Switch Fighter" card drawn from the shipped art on Mesa where the fight's
// lower row stands it, its shot under the build's test/shots/finale_panel/.
class SwitchCardGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/finale_panel");
        MyLocale::init("en");
        ASSERT_TRUE(MyLocale::changeto("en", false));
        Monstermode::state().reset();
        Rules::state().monstermode = true;
    }
    void TearDown() override {
        if (card) card->dispose();
        card.reset();
        Monstermode::state().reset();
        ShippedScreenFixture::TearDown();
    }
    static std::string boxes(const ScreenLayout& layout) {
        std::string out;
        for (const auto& b : layout.boxes)
            out += std::to_string(b.order) + " " + b.what + " " + std::to_string(b.x) + "," +
                   std::to_string(b.y) + " " + std::to_string(b.width) + "x" +
                   std::to_string(b.height) + "\n";
        return out;
    }
    std::shared_ptr<elements::Equipment> card;
};

// Each member's portrait stands whole between the card's title and its button: the button
// once stood over most of the figure.
TEST_F(SwitchCardGlTest, NoButtonCoversTheMembersPortrait) {
    for (const char* member : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}) {
        SCOPED_TRACE(member);
        Monstermode::state().currentmonster = member;
        card = Monstermode::prepareswitchfighterscard();
        card->x = 1986;
        card->y = 1086;
        // As the fight draws it frame after frame: the picture is loaded by the first.
        oneframe([&] { card->draw(); });
        drawnframe([&] { card->draw(); });
        if (std::string(member) == "Warrior") {
            std::string error;
            EXPECT_TRUE(thirdshot().writePng((shots / "switchcard.png").string(), error)) << error;
        }
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        const ScreenLayout::Box* portrait = nullptr;
        for (const auto& b : layout.boxes)
            if (!b.text &&
                (b.what.find("overworld") != std::string::npos || b.what.find("enemies/") == 0))
                portrait = &b;
        ASSERT_NE(portrait, nullptr) << boxes(layout);
        EXPECT_GT(portrait->height, 30) << "a figure a player makes out";
        for (const auto& b : layout.boxes) {
            if (b.text || b.order < portrait->order || &b == portrait) continue;
            const bool apart = b.right() <= portrait->x || portrait->right() <= b.x ||
                               b.bottom() <= portrait->y || portrait->bottom() <= b.y;
            EXPECT_TRUE(apart) << b.what << " over the portrait\n" << boxes(layout);
        }
        card->dispose();
        card.reset();
    }
}

// The party's count in the card's foot reads as the status bar's lines, in every language:
// its letters 14 pixels tall (they stood 11), inside the plate it stands on.
TEST_F(SwitchCardGlTest, ThePartysCountReadsOnItsPlate) {
    for (const char* n : {"The Thief", "Frog", "Yeti"})
        Monstermode::state().cardlist.push_back(elements::Monstermodecard::make(n));
    Monstermode::state().currentmonster = "Warrior";
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE("language " + lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        card = Monstermode::prepareswitchfighterscard();
        card->x = 1986;
        card->y = 1086;
        oneframe([&] { card->draw(); });
        drawnframe([&] { card->draw(); });
        const auto shot = thirdshot();
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        auto& plate = *Monstermode::state().switchfightersbacking;
        const double left = plate.x / 3, right = (plate.x + plate.get_width()) / 3;
        const double top = plate.y / 3, bottom = (plate.y + plate.get_height()) / 3;
        int counted = 0;
        for (const auto& b : layout.texts()) {
            if (b.y < top || b.y > bottom) continue;
            SCOPED_TRACE(b.what);
            ++counted;
            if (lang == "en") {
                EXPECT_GE(ScreenLayout::inkrows(shot, b, 0xFFFFFF), 14);
            }
            EXPECT_GE(b.lettersleft, left);
            EXPECT_LE(b.lettersright, right);
            EXPECT_LE(b.bottom(), bottom);
        }
        EXPECT_EQ(counted, 1) << boxes(layout);
        card->dispose();
        card.reset();
    }
    MyLocale::changeto("en", false);
}

// Dealt alone in its column the card stands as tall as the column, its fighter large: in
// every language the figure at least 120 px tall (it stood 60 on a card of one cell), nothing
// drawn over it. The party's count stands under the title, over the fighter, and the button
// with its description's lines (broken in two in a long translation) in the card's foot
// under the fighter, inside the card, where the button crossed the card's middle over the
// count's plate.
TEST_F(SwitchCardGlTest, AloneInItsColumnTheCardStandsTallWithItsFighterLarge) {
    Monstermode::state().currentmonster = "Warrior";
    auto hero = std::make_shared<elements::Fighter>();
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE("language " + lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        card = Monstermode::prepareswitchfighterscard();
        card->ready = true;
        hero->equipment = {card};
        hero->getequipmentposition();
        card->x = 1986;
        card->y = card->finalpos->y;
        oneframe([&] { card->draw(); });
        drawnframe([&] { card->draw(); });
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        const ScreenLayout::Box* portrait = nullptr;
        for (const auto& b : layout.boxes)
            if (!b.text && b.what.find("overworld") != std::string::npos) portrait = &b;
        ASSERT_NE(portrait, nullptr) << boxes(layout);
        EXPECT_GE(portrait->height, 120) << "the fighter's height in px";
        auto& plate = *Monstermode::state().switchfightersbacking;
        const double platefoot = (plate.y + plate.get_height()) / 3;
        const double cardfoot = (card->y + card->height) / 3;
        EXPECT_GE(portrait->y, platefoot) << "the count over the fighter";
        for (const auto& b : layout.boxes) {
            SCOPED_TRACE(b.what);
            if (b.text && b.y > portrait->bottom()) {
                EXPECT_LE(b.bottom(), cardfoot) << "inside the card's foot";
            }
            if (b.text || b.order < portrait->order || &b == portrait) continue;
            EXPECT_TRUE(b.right() <= portrait->x || portrait->right() <= b.x ||
                        b.bottom() <= portrait->y || portrait->bottom() <= b.y)
                << "over the portrait\n"
                << boxes(layout);
        }
        card->dispose();
        card.reset();
    }
    MyLocale::changeto("en", false);
}

} // namespace
