#include "view/displayobjects/WidgetFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/cards/DeckPanel.h"
#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/cards/EquipmentPanel.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "kit/display/Image.h"
#include "states/fight/Combat.h"
#include "support/game/ScreenLayout.h"
#include "support/game/TranslatedLanguages.h"
#include "utils/Point.h"

using namespace displayobjects;

namespace {

using elements::DiceSlotType;
using elements::Equipment;

// A run of rows of a shot holding white pixels: one line of white letters, with the columns
// its letters reach.
struct Ink {
    int top = 0, bottom = 0, left = 0, right = 0;
    int height() const { return bottom - top; }
};

bool white(std::uint32_t p) {
    return (p >> 24 & 0xFF) > 200 && (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200;
}

// The lines of white letters within a box of a shot, top to bottom.
std::vector<Ink> inklines(const kit::gpu::Bitmap& px, int x, int y, int w, int h) {
    std::vector<Ink> lines;
    bool inline_ = false;
    for (int py = y; py < y + h; ++py) {
        int left = -1, right = -1;
        for (int qx = x; qx < x + w; ++qx)
            if (white(px.pixel(qx, py))) {
                if (left < 0) left = qx;
                right = qx + 1;
            }
        if (left < 0) {
            inline_ = false;
            continue;
        }
        if (!inline_) lines.push_back({py, py, left, right});
        inline_ = true;
        Ink& l = lines.back();
        l.bottom = py + 1;
        l.left = std::min(l.left, left);
        l.right = std::max(l.right, right);
    }
    return lines;
}

// How far apart two pixels' colours are, the largest of the three channels.
int apart(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {24, 16, 8})
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                       static_cast<int>(b >> shift & 0xFF)));
    return most;
}

// Cards drawn on Mesa, 60 logical units a pixel with rows starting 6 down.
class EquipmentPanelGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* c : {"red", "purple", "grey"})
            picture(std::string("ui/panels/small_") + c, 836, 661,
                    c == std::string("red") ? 0xC02020FF : 0x808080FF);
        picture("ui/panels/usmall_red", 836, 661, 0xFF8080FF);
        picture("ui/panels/borderless_red", 836, 661, 0xFFFF00FF);
        picture("ui/diceslots/diceslot", 140, 140, 0xFFFFFFFF);
        picture("ui/panels/witch/spellbookslot_red", 625, 79, 0x000000FF);
        picture("ui/dice/lildie_empty", 120, 120, 0x404040FF);
        picture("ui/dice/lildie_solid", 120, 120, 0x00FF00FF);
    }
    void TearDown() override {
        if (card) card->equipmentpanel.reset();
        WidgetFixture::TearDown();
    }
    // A red card at (120, 120) with one plain slot 100 in from its corner.
    std::shared_ptr<Equipment> make() {
        card = std::make_shared<Equipment>();
        card->equipmentcol = 2;
        card->name = card->displayname = "Sword";
        card->addslots(DiceSlotType::NORMAL, 1);
        card->slotpositions = {utils::Point::make(100, 100)};
        card->x = card->y = 120;
        return card;
    }
    // A shipped-size card of the name and size, as the board deals it.
    void dealt(const std::string& name, int size) {
        make();
        card->name = card->displayname = name;
        card->size = size;
        card->width = 792;
        card->height = size == 2 ? 900 : 612;
    }
    // The third of the frame the screen shows, kept in the folder as file.png.
    kit::gpu::Bitmap keptshot(const std::filesystem::path& folder, const std::string& file) {
        const auto shot = thirdshot();
        std::string error;
        EXPECT_TRUE(shot.writePng((folder / (file + ".png")).string(), error)) << error;
        return shot;
    }
    // A box on the screen inside the card's face, 12 px in from its sides and its foot.
    void expectinface(const ScreenLayout::Box& box) const {
        const double left = card->x / 3.0, top = card->y / 3.0;
        EXPECT_GE(box.x, left + 12);
        EXPECT_LE(box.right(), left + card->width / 3.0 - 12);
        EXPECT_LE(box.bottom(), top + card->height / 3.0 - 12);
    }
    EquipmentPanel& panel() { return EquipmentPanel::of(*card); }
    // The shipped art drawn, in English with its symbols; the folder of the cards' pictures.
    std::filesystem::path shippedinenglish() {
        const auto shots = useshippedart("test/shots/cards");
        Symbol::init();
        MyLocale::init("en");
        EXPECT_TRUE(MyLocale::changeto("en", false));
        return shots;
    }
    // The title's text after its size mark.
    std::string title() {
        const std::string text = panel().titletext->get_text();
        return text.rfind('[', 0) == 0 ? text.substr(text.find(']') + 1) : text;
    }
    std::shared_ptr<Equipment> card;
};

TEST_F(EquipmentPanelGlTest, TheFaceIsThePanelInTheCardsColourWithItsSlots) {
    make();
    const auto px = drawnframe([&] { panel().draw(*card, 120, 120); });
    // The slot's frame spans 220..360 both ways: column 4, row 10; the panel around it.
    EXPECT_TRUE(near(rgba(px, 4, 10), {0xFF, 0xFF, 0xFF, 255}, 2)) << "the slot";
    EXPECT_TRUE(near(rgba(px, 10, 14), {0xC0, 0x20, 0x20, 255}, 2)) << "the panel";
    EXPECT_TRUE(near(rgba(px, 20, 14), {0, 0, 0, 255}, 2)) << "right of the card";
    EXPECT_EQ(title(), "Sword");
    EXPECT_DOUBLE_EQ(panel().titletext->x, 120 + 20 + 384);
}

TEST_F(EquipmentPanelGlTest, ColourWeakenedUpgradedAndConfusedChooseThePanel) {
    const struct {
        int col;
        bool weakened, upgraded, confused;
        const char* kind;
        int colour;
        double alpha, titley;
        const char* title;
    } cases[] = {
        {2, false, false, false, "normal", 2, 1.0, 120, "Sword"},
        {5, false, false, false, "normal", 5, 1.0, 120, "Sword"},
        {2, true, false, false, "weakened", 2, 0.5, 120, "Sword"},
        {2, false, true, false, "upgraded", 2, 1.0, 132, "Sword"},
        {2, false, true, true, "normal", 0, 1.0, 132, "???"},
        {2, false, false, false, "normal", 2, 1.0, 120, "Sword"},
    };
    make();
    for (const auto& c : cases) {
        card->equipmentcol = c.col;
        card->weakened = c.weakened;
        card->upgraded = c.upgraded;
        states::Combat::state().isconfused = c.confused;
        panel().draw(*card, 120, 120);
        SCOPED_TRACE(std::string(c.kind) + " in " + std::to_string(c.col));
        EXPECT_EQ(panel().panelname, c.kind);
        EXPECT_EQ(panel().col, c.colour) << "rebuilt within the call";
        EXPECT_DOUBLE_EQ(panel().panelimage->get_alpha(), c.alpha);
        EXPECT_DOUBLE_EQ(panel().titletext->alpha, 1.0) << "the title keeps its alpha";
        EXPECT_DOUBLE_EQ(panel().titletext->y, c.titley);
        EXPECT_EQ(title(), c.title);
    }
}

TEST_F(EquipmentPanelGlTest, DoublesHaveOneSlotAndATotalSitsUnderTheFirst) {
    make();
    card->needsdoubles = true;
    card->addslots(DiceSlotType::NORMAL, 2);
    card->needstotal = 7;
    panel().draw(*card, 120, 120);
    ASSERT_EQ(panel().diceslot.size(), 1u);
    EXPECT_EQ(panel().diceslot[0]->type, DiceSlotType::DOUBLES);
    const auto& total = *panel().diceslot[0]->restrictiontext[3];
    ASSERT_TRUE(total.textfield);
    EXPECT_EQ(total.textfield->get_text(), "MUST EQUAL 7");
    EXPECT_DOUBLE_EQ(total.get_x(), 120 + 20 + 384);
    EXPECT_DOUBLE_EQ(total.get_y(), panel().diceslot[0]->slotimage->y + 246);

    card->needsdoubles = false;
    card->needstotal = 0;
    panel().remove();
    panel().draw(*card, 120, 120);
    EXPECT_FALSE(panel().diceslot[0]->restrictiontext[3]->textfield) << "no total, no line";
}

TEST_F(EquipmentPanelGlTest, RemoveFreesEverythingOnceAndEndsTheLock) {
    make();
    panel().remove();
    EXPECT_FALSE(panel().created) << "nothing built, nothing freed";
    card->locked = 2;
    panel().drawlockedpanel(*card, 120, 120);
    panel().drawlockedslot(*card, 120, 120, 1, 2);
    panel().drawflash(*card, 120, 120);
    const auto strip = panel().lockedbacking->image; // kept alive to look for them
    const auto face = panel().panelimage->image;
    ASSERT_TRUE(onscreen(strip.get()));
    panel().remove();
    EXPECT_FALSE(onscreen(strip.get())) << "the lock's strip goes with the face";
    EXPECT_FALSE(onscreen(face.get()));
    EXPECT_FALSE(panel().showflash || panel().showlocked);
    panel().remove();
    EXPECT_FALSE(panel().created);
}

TEST_F(EquipmentPanelGlTest, ALockShowsItsDiceByCountAndUnlocksOnce) {
    const struct {
        int locked, unlocked;
        std::size_t dice, solid;
        const char* line;
    } cases[] = {{3, 1, 3, 1, "Roll any 2 dice"},
                 {6, 4, 6, 4, "Roll any 2 dice"},
                 {7, 0, 7, 0, "Roll any 7 dice"},
                 {8, 2, 0, 0, "Roll any 6 dice"},
                 {2, 2, 2, 2, "Activating..."}};
    for (const auto& c : cases) {
        make();
        card->locked = c.locked;
        panel().drawlockedpanel(*card, 120, 120);
        panel().drawlockedslot(*card, 120, 120, c.unlocked, c.locked);
        SCOPED_TRACE(c.locked);
        EXPECT_EQ(panel().lockedtinydice.size(), c.dice);
        std::size_t solid = 0;
        for (const auto& die : panel().lockedtinydice)
            if (die->dicegfx->get_frame() == TinyDiceGraphic::SOLID) ++solid;
        EXPECT_EQ(solid, c.solid);
        EXPECT_EQ(panel().lockedtext[0]->textfield->get_text(), c.line);
    }
    // Six dice sit in two rows of three, 144 apart.
    make();
    panel().drawlockedpanel(*card, 120, 120);
    panel().drawlockedslot(*card, 120, 120, 0, 6);
    EXPECT_DOUBLE_EQ(panel().lockedtinydice[3]->get_y() - panel().lockedtinydice[0]->get_y(), 144);
    EXPECT_DOUBLE_EQ(panel().lockedtinydice[2]->get_x() - panel().lockedtinydice[0]->get_x(), 288);

    card->unlockflash = 0.35;
    Game::state().deltatime = 0.1;
    for (int i = 0; i < 5; ++i) panel().drawlockedslot(*card, 120, 120, 6, 6);
    EXPECT_TRUE(card->unlockedthisturn);
    EXPECT_DOUBLE_EQ(card->unlockflash, 0);
    EXPECT_EQ(card->animation.size(), 1u) << "the unlock runs once a turn";
}

// On the shipped art and faces, a red locked card where the fight draws it, seen on a
// 1280 x 720 window: each line of its lock reads at 12 pixels or more, inside the darker
// strip of the card's lower face, clear of the small dice and of the other line (they were
// drawn 8 pixels tall).
TEST_F(EquipmentPanelGlTest, TheLocksLinesReadInsideItsStripOnTheShippedArt) {
    const auto shots = useshippedart("test/shots/cards");
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const struct {
        int height, locked, unlocked;
        std::vector<std::string> lines;
    } cases[] = {{612, 5, 0, {"Roll any 5 dice", "to activate"}},
                 {612, 7, 3, {"Roll any 4 dice", "to activate"}},
                 {900, 6, 1, {"Roll any 5 dice", "to activate"}},
                 {612, 2, 2, {"Activating..."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front() + " on a card " + std::to_string(c.height) + " tall");
        make();
        card->width = 792;
        card->height = c.height;
        card->locked = c.locked;
        card->x = 60;
        card->y = 1698 - card->height;
        oneframe([&] {
            panel().drawlockedpanel(*card, card->x, card->y);
            panel().drawlockedslot(*card, card->x, card->y, c.unlocked, c.locked);
        });
        const auto shot =
            keptshot(shots, "locked" + std::to_string(c.locked) + "_" + std::to_string(c.unlocked) +
                                "_" + std::to_string(c.height));
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12), "");
        EXPECT_EQ(layout.problems(), "") << "no die or strip over the words";
        // The card's edges on the window; its lower face from under the dice strip down.
        const int left = 20, right = (60 + card->width) / 3, bottom = 1698 / 3;
        const int below = (card->y + card->height / 2 - 108 + 120) / 3;
        const auto lines = inklines(shot, left, below, right - left, bottom - below);
        ASSERT_EQ(lines.size(), c.lines.size());
        EXPECT_GE(lines.front().height(), 12) << "its first line has capitals and a tail";
        const std::uint32_t strip = shot.pixel((left + right) / 2, bottom - 8);
        const std::uint32_t upper = shot.pixel(left + 16, card->y / 3 + 60);
        ASSERT_GT(apart(strip, upper), 12) << "the strip is darker than the face above it";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(c.lines[i]);
            const Ink& l = lines[i];
            EXPECT_GE(l.left, left + 12);
            EXPECT_LE(l.right, right - 12);
            EXPECT_LE(l.bottom, bottom - 6);
            // Beside the letters, at the card's left where the strip starts lowest.
            for (int y : {l.top - 2, l.bottom + 1})
                EXPECT_LT(apart(shot.pixel(left + 16, y), strip), apart(strip, upper) / 2)
                    << "row " << y << " beside the letters is the strip's";
        }
        panel().remove();
        panel().hidelocked();
    }
}

// On the shipped art and faces, the shocks, poison and silence a fight puts on a card, seen
// on a 1280 x 720 window: their lines read at 12 pixels or more inside the card's face, clear
// of its slots and of each other (they were drawn 8 pixels tall).
TEST_F(EquipmentPanelGlTest, AShocksLinesReadOnTheShippedArt) {
    const auto shots = useshippedart("test/shots/cards");
    Symbol::init(); // the poison's symbol
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const struct {
        const char* name;
        DiceSlotType kind;
        int setting, colour;
        const char* text;
    } cases[] = {{"shock", DiceSlotType::EVEN, 1, 10, "Place a dice|to release shock"},
                 {"silence", DiceSlotType::NORMAL, 2, 10, "Place two dice|to break silence"},
                 {"poison", DiceSlotType::COUNTDOWN, 3, 5,
                  "Take [poison]<countdown> damage at the|end of this turn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        card->x = 60;
        card->y = 1086;
        card->shockedtype = c.kind;
        card->shockedsetting = c.setting;
        card->shockedtext = c.text;
        card->shockedcol = c.colour;
        card->positionshockslots(true);
        oneframe([&] { panel().drawshock(*card, card->x, card->y); });
        const auto shot = keptshot(shots, std::string(c.name));
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12), "");
        EXPECT_EQ(layout.problems(), "");
        ASSERT_GE(layout.texts().size(), 3u) << "the title and two lines";
        for (const auto& b : layout.texts()) {
            SCOPED_TRACE(b.what);
            EXPECT_GE(b.x, 20 + 12);
            EXPECT_LE(b.right(), (60 + 792) / 3.0 - 12);
            EXPECT_LE(b.bottom(), (1086 + 612) / 3.0);
        }
        panel().remove();
    }
}

// Ink of the art's outline: every emblem is outlined in it, the faces' hatching is far paler.
bool ink(std::uint32_t p) {
    return (p >> 24 & 0xFF) < 70 && (p >> 16 & 0xFF) < 70 && (p >> 8 & 0xFF) < 80;
}

bool overlap(const ScreenLayout::Box& a, const ScreenLayout::Box& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The slots, small dice and words of a shot that meet its emblem, one a line.
std::string meetings(const ScreenLayout& layout, const ScreenLayout::Box& emblem) {
    std::string met;
    for (const auto& b : layout.boxes) {
        const bool slot = !b.text && (b.what.find("diceslot") != std::string::npos ||
                                      b.what.find("lildie") != std::string::npos);
        if ((slot || b.text) && overlap(b, emblem))
            met += (slot ? "a slot or die " : "the words ") + b.what + " at " +
                   std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.width) +
                   "x" + std::to_string(b.height) + "\n";
    }
    return met;
}

// The emblem's box in a shot, or none.
const ScreenLayout::Box* emblembox(const ScreenLayout& layout) {
    for (const auto& b : layout.boxes)
        if (!b.text && b.what.find("ui/emblems/") != std::string::npos) return &b;
    return nullptr;
}

// On the shipped art, cards of every size and row of slots where the fight draws them, seen
// on a 1280 x 720 window: each shows the picture of what it is inside its face, under its
// title's plate, and clear of its slots and its words wherever there is room beside or
// above them; a full row has it behind, faint (the faces were bare).
TEST_F(EquipmentPanelGlTest, ACardsEmblemShowsInsideItsFaceClearOfSlotsAndWords) {
    const auto shots = useshippedart("test/shots/cards");
    Symbol::init();
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const struct {
        const char* name;
        int size, slots;
        const char* description;
        bool faint, upgraded = false;
    } cases[] = {
        {"Rusty Sword", 1, 1, "Do [sword]<d6> damage.|Fury: weaken the enemy.", false},
        {"Rapier", 1, 1, "Do [sword]<d6> damage.|Fury: weaken the enemy.", false, true},
        {"Battle Axe", 1, 2, "Do [sword]<d6> damage.", false},
        {"Iron Skin", 1, 1, "Gain [shield]<d6> shield.|Reuseable.|Once per fight.", false},
        {"Chain Lightning", 1, 3, "Do [sword]<d6> damage.", true},
        {"Healing Herb", 2, 1, "Heal <d6>.", false},
        {"Broadsword", 2, 2, "Do [sword]<d6> damage.", false},
        {"Crossbow", 2, 4, "Do [sword]<d6> damage.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dealt(c.name, c.size);
        card->slots.clear();
        card->addslots(DiceSlotType::NORMAL, c.slots);
        card->fulldescription = c.description;
        card->upgraded = c.upgraded;
        card->arrangeslots();
        card->x = 60;
        card->y = 300;
        oneframe([&] { card->draw(); });
        const auto shot = keptshot(shots, "emblem_" + std::string(c.name));
        ASSERT_TRUE(panel().emblem && panel().emblem->img) << "no emblem drawn";
        ASSERT_TRUE(onscreen(panel().emblem->img->image.get()));
        if (c.faint) {
            EXPECT_LT(panel().emblem->img->get_alpha(), 0.5);
            card->equipmentpanel.reset();
            continue;
        }
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        const ScreenLayout::Box* emblem = emblembox(layout);
        ASSERT_TRUE(emblem) << "the emblem is faint";
        expectinface(*emblem);
        EXPECT_EQ(layout.problems(), "");
        int inked = 0;
        for (int y = static_cast<int>(emblem->y); y < static_cast<int>(emblem->bottom()); ++y)
            for (int x = static_cast<int>(emblem->x); x < static_cast<int>(emblem->right()); ++x)
                inked += ink(shot.pixel(x, y));
        EXPECT_GE(emblem->height, 40) << "large enough to tell what it is";
        EXPECT_GT(inked, emblem->height * 2) << "its outline shows";
        EXPECT_EQ(meetings(layout, *emblem), "");
        card->equipmentpanel.reset();
    }
}

// On the shipped art, a card a state covers where the fight draws it, seen on a 1280 x 720
// window: greyed, unavailable, locked or shocked, it still shows its title on the plate and
// the picture of what it is, dimmed as its face, inside the face and clear of the state's
// slots, dice and words (those faces showed no emblem).
TEST_F(EquipmentPanelGlTest, ACoveredCardsEmblemShowsDimmedClearOfItsStatesSlotsAndWords) {
    const auto shots = useshippedart("test/shots/cards");
    Symbol::init();
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    enum State { GREYED, UNAVAILABLE, LOCKED, SHOCKED };
    const struct {
        const char* name;
        State state;
        int height, setting = 0;
        DiceSlotType kind = DiceSlotType::NORMAL;
    } cases[] = {
        {"greyed", GREYED, 612},
        {"unavailable", UNAVAILABLE, 612},
        {"locked", LOCKED, 612, 4},
        {"locked_tall", LOCKED, 900, 7},
        {"shocked", SHOCKED, 612, 1, DiceSlotType::EVEN},
        {"silenced", SHOCKED, 612, 2},
        {"poisoned_tall", SHOCKED, 900, 3, DiceSlotType::COUNTDOWN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        make();
        card->name = card->displayname = "Rusty Sword";
        card->width = 792;
        card->height = c.height;
        card->size = c.height > 612 ? 2 : 1;
        card->arrangeslots();
        card->x = 60;
        card->y = 1698 - card->height;
        oneframe([&] {
            switch (c.state) {
            case GREYED: panel().show_noninteractive(*card, card->x, card->y, 1.0); break;
            case UNAVAILABLE: panel().drawunavailable(*card, card->x, card->y, 1.0); break;
            case LOCKED:
                card->locked = c.setting;
                panel().drawlockedpanel(*card, card->x, card->y);
                panel().drawlockedslot(*card, card->x, card->y, 1, c.setting);
                break;
            case SHOCKED:
                card->shockedtype = c.kind;
                card->shockedsetting = c.setting;
                card->shockedtext = "Place a dice|to release shock";
                card->shockedcol = 10;
                card->positionshockslots(true);
                panel().drawshock(*card, card->x, card->y);
                break;
            }
        });
        const auto shot = keptshot(shots, "emblem_" + std::string(c.name));
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12), "");
        bool plate = false, title = false;
        for (const auto& b : layout.boxes) {
            plate = plate || (!b.text && b.what.find("titleplate") != std::string::npos);
            title = title || (b.text && b.what.find("Rusty Sword") != std::string::npos);
        }
        EXPECT_TRUE(plate && title) << "the name on its plate";
        ASSERT_TRUE(panel().emblem && panel().emblem->img) << "no emblem drawn";
        ASSERT_TRUE(onscreen(panel().emblem->img->image.get()));
        EXPECT_LT(panel().emblem->img->get_alpha(), 0.9) << "dimmed as the face";
        const ScreenLayout::Box* emblem = emblembox(layout);
        ASSERT_TRUE(emblem) << "the emblem is faint";
        expectinface(*emblem);
        EXPECT_GE(emblem->height, 30) << "large enough to tell what it is";
        EXPECT_EQ(meetings(layout, *emblem), "");
        panel().remove();
        card->equipmentpanel.reset();
    }
}

// On the shipped art and face, a card's title seen on a 1280 x 720 window: a short name's
// capitals stand 12 pixels or more tall (they stood 10), white on the title's plate; a long
// name is set smaller to stay on the plate but never in type under 12 pixels.
TEST_F(EquipmentPanelGlTest, ATitleReadsOnItsPlateAndALongOneShrinksToFit) {
    const auto shots = useshippedart("test/shots/cards");
    MyLocale::init("en");
    ASSERT_TRUE(MyLocale::changeto("en", false));
    const struct {
        const char* name;
        int size;
        bool capitals; // all capitals: the ink's height is the capitals'
    } cases[] = {{"IRON SHIELD", 1, true},
                 {"AXE", 2, true},
                 {"Nightshade Blade", 1, false},
                 {"Unbearable Doomsday Device", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dealt(c.name, c.size);
        card->arrangeslots();
        card->x = 60;
        card->y = 300;
        oneframe([&] { card->draw(); });
        const auto shot = keptshot(shots, "title_" + std::string(c.name));
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.smalltexts(12), "");
        EXPECT_EQ(ScreenLayout::smalltypes(*stage, 1.0 / 3, 12), "");
        const ScreenLayout::Box* plate = nullptr;
        for (const auto& b : layout.boxes)
            if (!b.text && b.what.find("titleplate") != std::string::npos) plate = &b;
        ASSERT_TRUE(plate) << "the title has no plate";
        const double left = card->x / 3.0;
        EXPECT_GE(plate->x, left);
        EXPECT_LE(plate->right(), left + card->width / 3.0);
        const auto lines =
            inklines(shot, static_cast<int>(plate->x), static_cast<int>(plate->y),
                     static_cast<int>(plate->width), static_cast<int>(plate->height));
        ASSERT_EQ(lines.size(), 1u) << "one line of white letters on the plate";
        const Ink& l = lines.front();
        EXPECT_GE(l.left, plate->x + 6) << "inside the plate's rounded end";
        EXPECT_LE(l.right, plate->right() - 6);
        EXPECT_GE(l.top, plate->y + 2);
        EXPECT_LE(l.bottom, plate->bottom() - 2);
        if (c.capitals) {
            EXPECT_GE(l.height(), 12) << "the capitals' height";
        }
        card->equipmentpanel.reset();
    }
}

// Every name of the shipped cards, upgraded ("+"), in every language with translations,
// set as a size-1 card's title: it fits its plate in type of 12 pixels or more.
TEST_F(EquipmentPanelGlTest, EveryShippedCardsNameFitsItsPlateInEveryLanguage) {
    useshippedart("test/shots/cards");
    std::ifstream table(std::string(ROLLMIRE_DATA) + "/text/equipment.csv");
    ASSERT_TRUE(table);
    std::vector<std::string> names;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        const std::string name = line.substr(0, line.find(','));
        if (!name.empty() && name.find_first_of("_@") == std::string::npos) names.push_back(name);
    }
    ASSERT_GT(names.size(), 150u);
    MyLocale::init("en");
    Equipment sized;
    sized.width = 792;
    const double room = EquipmentPanel::titleroom(sized);
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        const auto& font = MyLocale::state().headerfont;
        ASSERT_TRUE(font);
        for (const std::string& name : names) {
            const std::string shown = MyLocale::translate(name) + "+";
            const std::string title = CardTitle::fitted(shown, room);
            const double percent = std::stod(title.substr(1));
            EXPECT_GE(font->size * percent / 100 / 3, 12 - 1e-9) << shown;
            EXPECT_LE(Symbol::bounds(title, font).width, room) << title;
        }
    }
    MyLocale::changeto("en", false);
}

TEST_F(EquipmentPanelGlTest, AShockFollowsItsColoursPanelAndNeedsASlotForItsText) {
    make();
    card->shockedcol = 2;
    card->shocked_slots = {DiceSlotType::NORMAL};
    card->shocked_slotpositions = {utils::Point::make(100, 100)};
    card->shockedtext = "Place a dice|to release shock";
    const auto px = drawnframe([&] { panel().drawshock(*card, 120, 120); });
    EXPECT_TRUE(near(rgba(px, 10, 14), {0xFF, 0xFF, 0, 255}, 2)) << "the solid shock panel";
    ASSERT_GE(panel().shocktext.size(), 2u);
    EXPECT_EQ(panel().shocktext[1]->textfield->get_text(), "to release shock");
    EXPECT_FALSE(panel().shockbox->get_visible());
    panel().shockimg->framedelay = 9; // marks the sprite built for red
    card->shockedcol = 3;             // red as well: nothing to rebuild
    panel().drawshock(*card, 120, 120);
    EXPECT_EQ(panel().shockimg->framedelay, 9);
    card->shockedcol = 1;
    panel().drawshock(*card, 120, 120);
    EXPECT_EQ(panel().shockbacking, "ui/panels/borderless_blue");
    EXPECT_EQ(panel().shockeddiceslot[0]->col, 1) << "its slots in the new colour";

    panel().drawshockwitheffect(*card, 120, 120, 0, 0, 900, 700, 0xFFFFFF, 0.5);
    EXPECT_TRUE(panel().shockbox->get_visible());
    card->shocked_slots.clear();
    card->shocked_slotpositions.clear();
    panel().hideshock();
    panel().drawshock(*card, 120, 120); // a text without a slot to hang it on
    EXPECT_FALSE(panel().shocktext[0]->textfield);
}

TEST_F(EquipmentPanelGlTest, UnavailableFadesThePanelButNotTheWord) {
    make();
    panel().drawunavailable(*card, 120, 120, 0.5);
    EXPECT_DOUBLE_EQ(panel().unavailableimg->get_alpha(), 0.4);
    EXPECT_DOUBLE_EQ(panel().unavailabletext[0]->textfield->alpha, 0.5);
    EXPECT_EQ(panel().unavailabletext[0]->textfield->get_text(), "Unavailable");
    panel().hideunavailable();
    panel().hideunavailable();
    EXPECT_FALSE(panel().unavailableimg);
}

} // namespace

// The titles of the characters' own cards and the party's, upgraded where they can be, in
// every language with translations, each on its plate: they fit it in type of 12 pixels or
// more (they were set about 10 pixels tall, on no plate).
TEST_F(EquipmentPanelGlTest, TheCharactersCardTitlesFitTheirPlatesInEveryLanguage) {
    useshippedart("test/shots/cards");
    Equipment robot, spellbook, deck;
    robot.width = deck.width = 792;
    spellbook.width = 912;
    const struct {
        const char* name;
        double room;
    } cases[] = {
        {"Robot Calculate", EquipmentPanel::titleroom(robot)},
        {"Robot Request", EquipmentPanel::titleroom(robot)},
        {"Spellbook", EquipmentPanel::titleroom(spellbook)},
        {"Witch Spellbook", EquipmentPanel::titleroom(spellbook)},
        {"Next up", EquipmentPanel::plateroom(DeckPanel::nextupplate(deck))},
        {"Switch Fighter", EquipmentPanel::titleroom(robot)},
        {"The Warrior", EquipmentPanel::titleroom(robot)},
        {"The Inventor", EquipmentPanel::titleroom(robot)},
    };
    MyLocale::init("en");
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        const auto& font = MyLocale::state().headerfont;
        ASSERT_TRUE(font);
        for (const auto& c : cases) {
            const std::string shown = MyLocale::translate(c.name) + "+";
            const std::string title = CardTitle::fitted(shown, c.room);
            EXPECT_GE(font->size * std::stod(title.substr(1)) / 100 / 3, 12 - 1e-9) << shown;
            EXPECT_LE(Symbol::bounds(title, font).width, c.room) << title;
        }
    }
    MyLocale::changeto("en", false);
}

namespace {

// A caption of a slot ("MAX 3", "NEEDS DOUBLES"): capitals and figures only.
bool caption(const ScreenLayout::Box& b) {
    return std::none_of(b.what.begin(), b.what.end(), [](char c) { return std::islower(c); });
}

} // namespace

// On the shipped art, cards as a shelf or a viewer draws them, as tall as a big card, seen on
// a 1280 x 720 window: every face has one structure, the picture over one row of slots at one
// height, each limit under its slot in capitals of 14 pixels, and the rules under the row,
// clear of its captions, inside the face (a small card stretched kept its slot high beside
// its picture, a big card's row stood lower and the doubles' caption shrank to 10 pixels).
TEST_F(EquipmentPanelGlTest, TallFacesShowThePictureOverOneRowAtOneHeightWithTheRulesUnderIt) {
    const auto shots = shippedinenglish();
    const struct {
        const char* name;
        int size;
        std::vector<DiceSlotType> slots;
        const char* description;
    } cases[] = {
        {"Dagger", 1, {DiceSlotType::MAX3}, "Do [sword]<d6> damage.|(3 uses this turn)"},
        {"Spiked Buckler", 1, {DiceSlotType::MIN4}, "Gain [shield]<d6> shield and return 1 damage."},
        {"Confetti", 1, {DiceSlotType::MIN4, DiceSlotType::FREE5}, "Confuse the enemy."},
        {"Broadsword", 2, {DiceSlotType::NORMAL, DiceSlotType::NORMAL}, "Do [sword]<d6> damage."},
        {"Cauldron", 2, {DiceSlotType::DOUBLES, DiceSlotType::DOUBLES}, "Heal <d6> health."},
    };
    double row = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dealt(c.name, c.size);
        card->slots.clear();
        for (const DiceSlotType kind : c.slots) card->addslots(kind);
        card->needsdoubles = c.slots.front() == DiceSlotType::DOUBLES;
        card->fulldescription = c.description;
        card->arrangeslots();
        card->height = 900;
        card->x = 60;
        card->y = 300;
        oneframe([&] { card->draw(); });
        keptshot(shots, "tall_" + std::string(c.name));
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        EXPECT_EQ(layout.problems(), "");
        double slottop = 1e9, rowfoot = 0, rulestop = 1e9, rulesfoot = 0;
        for (const auto& b : layout.boxes) {
            if (!b.text && b.what.find("diceslots/") != std::string::npos) {
                slottop = std::min(slottop, b.y);
                rowfoot = std::max(rowfoot, b.bottom());
            } else if (b.text && b.y > slottop && caption(b)) {
                rowfoot = std::max(rowfoot, b.bottom());
                EXPECT_GE(b.lettersbottom - b.letterstop, 13.5) << b.what << ": capitals of 14 px";
            } else if (b.text && b.y > slottop) {
                rulestop = std::min(rulestop, b.y);
                rulesfoot = std::max(rulesfoot, b.bottom());
            }
        }
        if (row < 0) row = slottop;
        EXPECT_NEAR(slottop, row, 2) << "every card's row at one height";
        const ScreenLayout::Box* emblem = emblembox(layout);
        ASSERT_TRUE(emblem) << "the emblem is faint";
        EXPECT_LE(emblem->bottom(), slottop) << "the picture over the row";
        EXPECT_GE(rulestop, rowfoot + 4) << "the rules clear of the row's captions";
        const double foot = (card->y + card->height) / 3.0;
        EXPECT_LE(rulesfoot, foot - 12) << "the rules inside the face";
        card->equipmentpanel.reset();
    }
}

// On the shipped art and face, a card's rules seen on a 1280 x 720 window: the symbols
// inside a line ("Do [sword][d6] damage") stand in squares of 24 pixels, their art 18 pixels
// tall, and the letters in a face of 16 pixels or more, on the fight's small cards and the
// tall ones alike (the symbols' art stood 10 to 12 pixels tall).
TEST_F(EquipmentPanelGlTest, TheRulesSymbolsAndLettersReadAtAGlance) {
    shippedinenglish();
    for (const int size : {1, 2}) {
        SCOPED_TRACE(size);
        dealt("Rusty Sword", size);
        card->fulldescription = "Do [sword]<d6> damage.";
        card->arrangeslots();
        oneframe([&] { card->draw(); });
        const auto layout = ScreenLayout::of(*stage, 3840, 2160);
        const ScreenLayout::Box* rules = nullptr;
        for (const auto& b : layout.boxes)
            if (b.text && b.what.find("damage") != std::string::npos) rules = &b;
        ASSERT_TRUE(rules);
        EXPECT_GE(rules->symbolheight, 23.5);
        EXPECT_GE(ScreenLayout::face(*rules), 16);
        card->equipmentpanel.reset();
    }
}
