/*
 * Draws reward cards through real frames with the shipped art, then reads back the pixels and the
 * positions that draw() leaves in the card's texts, pictures and pieces. SetUp makes a Warrior the
 * current player, card() builds a card and keeps it, and the draw calls run inside oneframe().
 * Assertions on positions come after the frame, as draw() is what sets them. Many expected
 * coordinates are written as the y passed to draw() plus a chain of fixed offsets, so a moved part
 * can be traced to one term.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "kit/tween/Tweens.h"
#include "game/locale/MyLocale.h"
#include "support/game/ScreenLayout.h"
#include "support/game/ShippedGame.h"

namespace {

using elements::LevelUpReward;
using RewardPtr = std::shared_ptr<LevelUpReward>;

// Reward cards drawn from the shipped data and art on Mesa; the sheet is written under the
// build's test/shots/rewards/ for looking over.
class RewardCardGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check,
        // loading would carry on without a working window.
        if (HasFatalFailure()) return;
        elements::Fighter::registerclass();
        loadshippedgame(4);
        shots = useshippedart("test/shots/rewards");
        // The episode list is checked before front(), which is undefined on an empty list. If no
        // template fits, player stays null and the assertion below stops the test.
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Warrior" && !c->episodes.empty())
                player =
                    elements::Fighter::make("Warrior", false, c->episodes.front()->fightertemplate);
        ASSERT_NE(player, nullptr);
        Game::set_player(player);
    }
    void TearDown() override {
        // Cards are disposed and released first, while the player and the window still exist. The
        // tweens are shared between tests, so they are cleared before the base teardown.
        for (const auto& c : cards) c->dispose();
        cards.clear();
        Game::set_player(nullptr);
        player.reset();
        elements::Spellbook::reset();
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    // The vector holds shared pointers, so the returned reference stays good when later calls make
    // the vector grow. Tests rely on this by keeping several cards by reference. The level is
    // fixed at 1.
    LevelUpReward& card(const std::string& type, const std::string& argument = "") {
        cards.push_back(std::make_shared<LevelUpReward>(type, 1, argument));
        return *cards.back();
    }
    // A line whose inner text does not exist yet reads as empty, while an index past the end
    // throws through at().
    static std::string text(const LevelUpReward& r, std::size_t i) {
        const auto& t = r.textfield.at(i)->textfield;
        return t ? t->get_text() : "";
    }
    static bool lit(std::uint32_t rgba) {
        // Adds the three colour bytes and ignores the lowest byte, the alpha. A pixel of
        // 0x141414FF sums to 60 and still counts as dark; 0x151414FF sums to 61 and counts as lit.
        return (rgba >> 24 & 0xFF) + (rgba >> 16 & 0xFF) + (rgba >> 8 & 0xFF) > 60;
    }

    std::filesystem::path shots;
    std::shared_ptr<elements::Fighter> player;
    // Holds the cards in the order they were made, so a test can pair cards[i] with row i of its
    // own table.
    std::vector<RewardPtr> cards;
};

TEST_F(RewardCardGlTest, TheSheetShowsEveryDrawnType) {
    struct Cell {
        const char* type;
        const char* argument;
    };
    // There are 19 entries, which fill three rows of six and the first cell of a fourth. The cells
    // after that stay free, and the last of them is used below as the dark sample.
    const std::vector<Cell> cells = {{"apple", ""},
                                     {"health", "6"},
                                     {"copy", ""},
                                     {"upgrade", ""},
                                     {"delete", ""},
                                     {"witchupgrade", ""},
                                     {"witchprecast", ""},
                                     {"spell", "Magic Missile"},
                                     {"equipment", "Dagger"},
                                     {"equipment", "Judgement"},
                                     {"equipment", "Lockpick"},
                                     {"initialequipment", "Dagger"},
                                     {"hardmode_initialequipment", "Dagger"},
                                     {"doubleequipment", "Dagger, Gnaw"},
                                     {"hardmode_doubleequipment", "Dagger, Gnaw"},
                                     {"initialchoicechallenge", ""},
                                     {"boosterpack", "Dagger, Gnaw, Claw"},
                                     {"skill", "Magnet"},
                                     {"blindskill", ""}};
    // Six columns of 1280 x 1440 cells, a card's whole height each.
    const auto centre = [](std::size_t i) {
        // Gives the middle of the column but the top of the row. Card 7 is in column 1 of row 1,
        // so it is drawn at 1920, 1440.
        return std::pair<double, double>{640.0 + 1280.0 * static_cast<double>(i % 6),
                                         1440.0 * static_cast<double>(i / 6)};
    };
    for (const Cell& c : cells) card(c.type, c.argument);
    oneframe([&] {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const auto [x, y] = centre(i);
            EXPECT_FALSE(cards[i]->draw(x, y)) << cells[i].type;
        }
    });
    // A canvas of 7680 x 5760 drawn at an eighth.
    const auto shot = scaledshot(960, 720, 1.0 / 8);
    std::string error;
    EXPECT_TRUE(shot.writePng((shots / "sheet.png").string(), error)) << error;
    // Each cell shows something of its card; a cell past the last card stays dark.
    const auto litcount = [&](std::size_t i) {
        // The division by 8 matches the scale of the shot, where a cell is 160 by 180 pixels.
        // Sampling every fifth pixel gives 36 rows of 30 points, 1080 in all, and the 75 to either
        // side keep the samples inside the cell.
        const auto [x, y] = centre(i);
        int n = 0;
        for (int py = 0; py < 180; py += 5)
            for (int px = -75; px < 75; px += 5)
                n += lit(shot.pixel(static_cast<int>(x / 8) + px, static_cast<int>(y / 8) + py));
        return n;
    };
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_GT(litcount(i), 20) << cells[i].type << " " << cells[i].argument;
    // Index 23 is the last cell of the fourth row and has no card. Up to two lit samples are let
    // through.
    EXPECT_LT(litcount(23), 3);
}

TEST_F(RewardCardGlTest, PlainCardsPlaceTheirLinesAndPictures) {
    auto& dice = card("dice");
    auto& cpu = card("cpu", "3");
    auto& upgrade = card("upgrade");
    auto& copy = card("copy");
    auto& gold = card("gold", "5");
    // The third argument is given for the dice and cpu cards only; the gold card is drawn with the
    // default.
    oneframe([&] {
        dice.draw(1000, 200, 100);
        cpu.draw(2000, 200, 100);
        gold.draw(300, 300);
    });
    ASSERT_NE(dice.animatedsprite, nullptr);
    EXPECT_EQ(dice.animatedsprite->x, 70);
    ASSERT_NE(cpu.animatedsprite, nullptr);
    EXPECT_EQ(cpu.animatedsprite->x, -30);
    // The card's y of 200 plus the fixed offsets puts this line at 1170.
    EXPECT_EQ(cpu.textfield[1]->get_y(), 200 + 60 + 190 + 720);
    EXPECT_NE(text(cpu, 1).find("+3 extra CPU!"), std::string::npos) << text(cpu, 1);
    // Text size and alignment are static and shared by all drawing. A card that left them changed
    // would alter whatever is drawn next.
    EXPECT_EQ(lumenkit::Text::get_size(), MyLocale::state().gamefont->size);
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT);

    // The same two cards are drawn under both layouts without being rebuilt, which shows that the
    // caption is chosen at draw time from the player's current layout.
    for (bool deck : {false, true}) {
        player->layout =
            deck ? elements::EquipmentLayout::DECK : elements::EquipmentLayout::EQUIPMENT;
        oneframe([&] {
            upgrade.draw(1000, 1000);
            copy.draw(2000, 1000);
        });
        EXPECT_EQ(text(upgrade, 0), deck ? "Upgrade Card" : "Upgrade Equipment");
        EXPECT_EQ(text(copy, 0), deck ? "Copy Card" : "Copy Equipment");
    }
    // These positions come from the last frame of the loop. The picture is at 572 and 1378, and
    // the caption of the copy card at 880, above the y of 1000 passed in.
    EXPECT_EQ(upgrade.drawimage[0]->get_x(), 1000 - 428);
    EXPECT_EQ(upgrade.drawimage[0]->get_y(), 1000 + 60 + 150 + 210 - 42);
    EXPECT_EQ(copy.textfield[0]->get_y(), 1000 + 60 - 180);
}

// The picture rewards' names in the shipped language's faces at a 1280 x 720 window: each at
// least 12 pixels of type ("Extra Health" and its neighbours read 11).
TEST_F(RewardCardGlTest, PictureRewardsNameThemselvesAtTheLeastSize) {
    // The language is switched before any card is built or drawn, so that both the wording and the
    // font are the ones to be measured.
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    struct Case {
        const char* type;
        const char* argument;
        const char* name;
    };
    const Case cases[] = {{"health", "6", "Extra Health"},
                          {"apple", "", "Restore"},
                          {"copy", "", "Copy Equipment"},
                          {"upgrade", "", "Upgrade Equipment"}};
    for (const Case& c : cases) card(c.type, c.argument);
    oneframe([&] {
        // The steps of 960 spread four cards evenly over a width of 3840, centred at 480, 1440,
        // 2400 and 3360.
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i]->draw(480 + 960 * static_cast<double>(i), 600);
    });
    const auto layout = ScreenLayout::of(*stage, 3840, 2160);
    for (const Case& c : cases) {
        // Each name has to be found among the texts first. Otherwise a caption that was never
        // drawn would also pass the size check below.
        bool named = false;
        for (const auto& b : layout.texts())
            named = named || b.what.find(c.name) != std::string::npos;
        EXPECT_TRUE(named) << c.name;
    }
    // Passing means an empty string; if it is not empty, the test output shows what came back.
    EXPECT_EQ(layout.smalltexts(12.5), "");
}

TEST_F(RewardCardGlTest, ABoosterPackDrawsTheHoveredCardLastAndOpaque) {
    auto& pack = card("boosterpack", "Dagger, Gnaw, Claw");
    // A reference to the pack's own list, so each read after a frame sees what the latest draw()
    // wrote.
    const auto& c = pack.boosterpack;
    const auto alphas = [&](double mx, double my) {
        oneframe([&] {
            // After the frame's start, which reads the window's pointer.
            Screen::state().mousex = mx;
            Screen::state().mousey = my;
            pack.draw(1920, 400);
        });
        return std::vector<double>{c[0]->equipalpha, c[1]->equipalpha, c[2]->equipalpha};
    };
    // With the pointer on no card, the first one is the opaque one and the other two are drawn at
    // half strength.
    EXPECT_EQ(alphas(-1, -1), (std::vector<double>{1.0, 0.5, 0.5}));
    // The cards are fanned out sideways: the first sits 48 to the right of the centre and the
    // third 48 to the left. Half the width is taken off because x is the left edge.
    EXPECT_EQ(c[0]->x, 1920 - c[0]->width * 0.5 + 48);
    EXPECT_EQ(c[2]->x, 1920 - c[2]->width * 0.5 - 48);
    // The height term keeps pieces of different heights centred on one line. A piece 180 high
    // would sit at 730, and one 100 higher would start 50 further up.
    EXPECT_EQ(c[1]->y, 400 + 60 + 390 - (c[1]->height - 180) * 0.5 - 90 - 30);
    // Above c0, inside c1 and c2: the middle card wins over the back one.
    EXPECT_EQ(alphas(1920, c[1]->y + 10), (std::vector<double>{0.5, 1.0, 0.5}));
    // Where c0 and c1 overlap, c0 is on top.
    EXPECT_EQ(alphas(1920, c[0]->y + 10), (std::vector<double>{1.0, 0.5, 0.5}));
    // A point just inside the third card's top left corner hits that card alone, since it reaches
    // furthest left.
    EXPECT_EQ(alphas(c[2]->x + 5, c[2]->y + 5), (std::vector<double>{0.5, 0.5, 1.0}));
    // The backing takes its x from the last card of the pack and its y from the first, 30 below
    // that card's lower edge.
    EXPECT_EQ(pack.backingimage->x, c[2]->x);
    EXPECT_EQ(pack.backingimage->y, c[0]->y + c[0]->height + 30);
    EXPECT_EQ(text(pack, 0), "Dagger PACK");
    EXPECT_EQ(text(pack, 1), "Dagger and 2x Gnaw");
}

TEST_F(RewardCardGlTest, ShortPacksAndDoublesDrawWhatTheyHold) {
    auto& one = card("boosterpack", "Dagger");
    auto& two = card("boosterpack", "Dagger, Gnaw");
    auto& single = card("doubleequipment", "Dagger");
    auto& hard = card("hardmode_doubleequipment", "Dagger");
    oneframe([&] {
        one.draw(600, 200);
        two.draw(1800, 200);
        single.draw(3000, 200);
        hard.draw(3000, 1200);
    });
    EXPECT_EQ(one.boosterpack[0]->equipalpha, 1.0);
    // The backing lines up with the last card held, so its index follows the pack's size: 0 here,
    // 1 for a pack of two, 2 for a pack of three.
    EXPECT_EQ(one.backingimage->x, one.boosterpack[0]->x);
    EXPECT_EQ(text(one, 1), "");
    EXPECT_EQ(two.backingimage->x, two.boosterpack[1]->x);
    EXPECT_EQ(text(two, 1), "Dagger and 2x Gnaw");
    const auto& e = *single.boosterpack[0];
    // The plate is sized from the piece it holds. The hard mode version below is 180 taller than
    // this one, and its first line reads Hard mode.
    EXPECT_EQ(single.backingimage->get_height(), e.height + 72);
    // The lower edge of the piece is fixed at 650, so a taller piece grows upwards.
    EXPECT_EQ(e.y, 200 + 60 + 390 - e.height);
    EXPECT_EQ(hard.backingimage->get_height(), hard.boosterpack[0]->height + 252);
    EXPECT_EQ(text(hard, 0), "Hard mode");
}

TEST_F(RewardCardGlTest, EquipmentCardsSitOverTheirBackings) {
    auto& finale = card("equipment", "Judgement");
    auto& locked = card("equipment", "Lockpick");
    // The card was asked for as plain equipment; the constructor changes the type by itself for
    // this piece.
    ASSERT_EQ(locked.type, "lockedequipment");
    // The text is replaced after construction and still shows up, because the description is split
    // at the bars while drawing.
    locked.equipment->fulldescription = "One|Two|Three";
    oneframe([&] {
        finale.draw(1000, 300);
        locked.draw(2800, 300);
    });
    const auto& f = *finale.equipment;
    EXPECT_EQ(f.y, 300 + 60 + 30 + 390 - (f.height - 180) * 0.5);
    EXPECT_EQ(finale.backingimage->y, f.y - 336);
    EXPECT_EQ(text(finale, 0), "FINALE CARD");
    // A piece on show here has all its skills switched off, unlike the gadget card further down.
    for (bool s : f.skillsavailable) EXPECT_FALSE(s);
    const auto& l = *locked.equipment;
    const double by = l.y + l.height + 30;
    // One plate holds the card and its lines: it starts above the card and ends below them.
    EXPECT_LT(locked.backingimage->y, l.y);
    EXPECT_GT(locked.backingimage->y + locked.backingimage->get_height(), by + 60 + 72 * 2);
    EXPECT_EQ(text(locked, 3), "Three");
    // Description lines are 72 apart and begin 60 below by, so the third starts at 144 more. It
    // sits in text field 3 because field 0 is not part of the description.
    EXPECT_EQ(locked.textfield[3]->get_y(), by + 60 + 144);
    EXPECT_EQ(locked.textfield.size(), 5u) << "no line appended while five suffice";
    // Five lines need fields 1 to 5, one more than the five fields a card starts with, so drawing
    // has to append a sixth.
    locked.equipment->fulldescription = "1|2|3|4|5";
    oneframe([&] { locked.draw(2800, 300); });
    EXPECT_EQ(locked.textfield.size(), 6u);
}

TEST_F(RewardCardGlTest, AGadgetCardCarriesItsGadget) {
    auto& gadget = card("skill", "Magnet");
    // Set to CENTER on purpose, so the LEFT found afterwards must come from draw() and not from an
    // earlier default.
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    oneframe([&] { EXPECT_FALSE(gadget.draw(1920, 600)); });
    EXPECT_EQ(gadget.equipment->x, 1920 - 396);
    EXPECT_EQ(gadget.equipment->equipmentcol, 5);
    // The skill was built with a ypos of 10; drawing places it at 156 within the card.
    EXPECT_EQ(gadget.skill->ypos, 156);
    EXPECT_EQ(text(gadget, 0), "New Gadget");
    EXPECT_EQ(lumenkit::Text::align(), lumenkit::Text::LEFT);
    // Stops the test on an empty list, where reading element 0 would be undefined.
    ASSERT_FALSE(gadget.equipment->skillsavailable.empty());
    EXPECT_TRUE(gadget.equipment->skillsavailable[0]);
}

} // namespace
