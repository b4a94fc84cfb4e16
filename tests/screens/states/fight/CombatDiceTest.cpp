/*
 * Takes a die from the player's hand to the card it makes fire, with a real Warrior and Frog fight
 * around it. The main fixture steps that fight to the placing phase; its tests then pose the first
 * die of the pool and a card by hand and call the matching, dropping, firing or turn-done function
 * directly. The dragged die, the mouse and the fight live in shared state, so a test sets what its
 * call reads just beforehand. A second fixture starts earlier, while cards still slide in, and
 * follows a die dropped too soon until its card fires.
 */
#include "elements/equipment/DiceSlotType.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Mouse.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"
#include "utils/Point.h"

namespace {

using elements::DiceSlotType;
using states::Combat;

// Dice released over a card on the player's board while the player places them.
class CombatDice : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        player = beginwarriorvsfrog();
        // The loop gives up after 600 frames, so a fight that never reaches the phase fails at the
        // assertion below instead of hanging. A fatal failure in SetUp also keeps the test body
        // from running.
        for (int i = 0; i < 600 && Combat::state().state != "playerturn:allocatedice"; ++i)
            frames(1);
        ASSERT_EQ(Combat::state().state, "playerturn:allocatedice");
        // die() takes the front of the pool without checking, which is undefined on an empty one.
        ASSERT_FALSE(player->dicepool.empty());
    }
    // A fresh card on the board, still and in place.
    std::shared_ptr<elements::Equipment> board(const std::string& name) {
        auto card = elements::Equipment::make(name);
        // release() works out its drop point from these coordinates, and the loop over the firing
        // cases counts on the new card being the last in the list.
        card->x = 1000;
        card->y = 600;
        player->equipment.push_back(card);
        return card;
    }
    // A free die of that face.
    std::shared_ptr<elements::Dice> die(std::int32_t face) {
        // Each call hands out the same object, the first of the pool, so a second call changes the
        // die an earlier call returned.
        auto d = player->dicepool.front();
        // The die may still lie on a card from an earlier round; it has to leave that card first,
        // or the checks on assigned would see the old one.
        if (auto card = d->assigned.lock()) card->removedice(d);
        d->basevalue = face;
        d->modifier = 0;
        return d;
    }
    // Lets go of the die over the card's first slot, dragged that far from where it was
    // picked up.
    void release(const std::shared_ptr<elements::Dice>& d,
                 const std::shared_ptr<elements::Equipment>& card, double dragged,
                 double awayx = 0) {
        const auto& slot = *card->slotpositions.at(0);
        // The drop point is the card's corner plus the slot's place on it plus the interface's die
        // offset; awayx shifts it sideways off the card.
        d->x = card->x + slot.x + Game::ui().dicexoffset + awayx;
        d->y = card->y + slot.y + Game::ui().diceyoffset;
        Screen::state().mousex = 500;
        Screen::state().mousey = 500;
        // The drag length is the distance from this point to the mouse at 500,500. With dragged =
        // 60 the start is 440,500, which makes a drag of exactly 60 pixels.
        d->startdraggingposition = utils::Point::make(500 - dragged, 500);
        Combat::dropdiceonequipment(d, card);
    }

    // Filled by SetUp(); board() and die() both work on it.
    FighterPtr player;
};

// Matching looks at the base face. A 3 with modifier 2 goes into REQUIRE3 and is refused by
// REQUIRE5, although it adds up to 5.
TEST_F(CombatDice, SlotKindsTakeTheFaceWithoutItsModifier) {
    struct Case {
        DiceSlotType kind;
        std::int32_t face, modifier;
        bool taken;
    };
    using K = DiceSlotType;
    // The rows sit at the edges of each range: RANGE24 takes 4 and refuses 5. FREE3, SKILL and
    // LOCKED2 refuse even the number in their name, and DOUBLES takes a single 6, because whether
    // a pair is equal is decided later, when the card is asked to fire.
    const Case cases[] = {
        {K::MAX5, 5, 0, true},      {K::MAX5, 6, 0, false},    {K::REQUIRE3, 3, 2, true},
        {K::REQUIRE5, 3, 2, false}, {K::MIN2, 1, 0, false},    {K::MIN5, 5, 0, true},
        {K::EVEN, 4, 0, true},      {K::ODD, 4, 0, false},     {K::SPARE6, 6, 0, true},
        {K::SPARE1, 2, 0, false},   {K::RANGE24, 4, 0, true},  {K::RANGE24, 5, 0, false},
        {K::RANGE45, 3, 0, false},  {K::DOUBLES, 6, 0, true},  {K::FREE3, 3, 0, false},
        {K::SKILL, 1, 0, false},    {K::LOCKED2, 2, 0, false}, {K::COUNTDOWN, 1, 0, true},
    };
    elements::Dice d;
    for (const Case& c : cases) {
        d.basevalue = c.face;
        d.modifier = c.modifier;
        EXPECT_EQ(Combat::dicematchesslot(d, c.kind), c.taken)
            << int(c.kind) << " face " << c.face << " modifier " << c.modifier;
    }
}

TEST_F(CombatDice, AShortDragIsAClickAndOnlyALongOnePlacesTheDie) {
    // The two lengths bracket the limit between a click and a drag: 40 pixels leave the die
    // unassigned, 60 place it.
    for (auto [dragged, placed] : {std::pair{40.0, false}, std::pair{60.0, true}}) {
        auto card = board("Rusty Sword");
        auto d = die(3);
        release(d, card, dragged);
        EXPECT_EQ(d->assigned.lock() == card, placed) << dragged << " pixels";
    }
}

TEST_F(CombatDice, ADieLetGoBesideTheCardOrOnASlotThatRefusesItStaysOff) {
    auto shield = board("Iron Shield"); // at most 4
    auto d = die(6);
    release(d, shield, 100);
    EXPECT_TRUE(d->assigned.expired()) << "a 6 on a MAX4 slot";
    d = die(2);
    // The same 2 would fit the slot, so here the place alone can be the reason for the refusal:
    // the die is moved left by a whole card width.
    release(d, shield, 100, -shield->width);
    EXPECT_TRUE(d->assigned.expired()) << "beside the card";
    // Nothing but the place differs from the drop before, which shows that the die and the drag
    // length were acceptable.
    release(d, shield, 100);
    EXPECT_EQ(d->assigned.lock(), shield);
}

TEST_F(CombatDice, AFullCardFiresWhenItsLastDieLands) {
    auto monster = Combat::monster();
    const auto hp = monster->hp;
    auto card = board("Rusty Sword");
    auto d = die(3);
    release(d, card, 100);
    // No frame has run since the drop, so the drop itself fires the card; the damage arrives
    // during the frames that follow.
    EXPECT_EQ(player->lastequipmentused, card);
    for (int i = 0; i < 120; ++i) frames(1);
    EXPECT_LT(monster->hp, hp);
}

TEST_F(CombatDice, ALetGoDropsTheDraggedDieAndAnEmptyPressBlocksUntilRelease) {
    auto card = board("Rusty Sword");
    auto d = die(3);
    // A die in the hand is described by two fields together: the counter at 1 and the object being
    // dragged.
    Game::ui().active_dice = 1;
    Game::ui().active_diceobj = d;
    const auto& slot = *card->slotpositions.at(0);
    d->x = card->x + slot.x + Game::ui().dicexoffset;
    d->y = card->y + slot.y + Game::ui().diceyoffset;
    // A start this far away makes the drag long for a mouse anywhere on the stage, so the drop
    // isn't taken for a click.
    d->startdraggingposition = utils::Point::make(-1000, -1000);
    Combat::dragdice(); // the button is up
    EXPECT_EQ(d->assigned.lock(), card);
    EXPECT_EQ(Game::ui().active_dice, 0);
    // The hand is empty now, so this press begins over nothing and the counter goes to -1 rather
    // than staying at 0.
    lumenkit::Mouse::state().left.current = 1;
    Combat::dragdice();
    EXPECT_EQ(Game::ui().active_dice, -1) << "held over nothing";
    // The mouse is shared state, so the press is undone before the test ends.
    lumenkit::Mouse::state().left.current = 0;
}

TEST_F(CombatDice, ACardFiresOnlyWithTheTotalOrTheDoublesItAsksFor) {
    struct Case {
        const char* card;
        bool doubles;
        int needstotal;
        std::vector<std::int32_t> faces;
        bool fires;
    };
    // The Cauldron asks for doubles by its own data: a pair of slots.
    const Case cases[] = {
        {"Broadsword", true, 0, {4, 4}, true},  {"Broadsword", true, 0, {4, 5}, false},
        {"Broadsword", false, 7, {3, 4}, true}, {"Broadsword", false, 7, {3, 5}, false},
        {"Broadsword", false, 0, {3, 5}, true}, {"Cauldron", true, 0, {4, 4}, true},
        {"Cauldron", true, 0, {4, 5}, false},   {"Cauldron+", true, 0, {2, 2}, true}};
    for (const Case& c : cases) {
        auto card = board(c.card);
        // The Broadsword's requirements are overwritten to cover several rules with one card. The
        // Cauldrons keep their own, and the check below confirms that these ask for doubles.
        if (card->name == "Broadsword") {
            card->needsdoubles = c.doubles;
            card->needstotal = c.needstotal;
        }
        EXPECT_EQ(card->needsdoubles, c.doubles) << c.card;
        // One die goes into each slot, so a mismatch here would make the loop below fill the card
        // wrongly.
        ASSERT_EQ(card->slots.size(), c.faces.size()) << c.card;
        for (std::size_t i = 0; i < c.faces.size(); ++i) {
            auto d = player->dicepool.at(i);
            if (auto old = d->assigned.lock()) old->removedice(d);
            d->basevalue = c.faces[i];
            // Assigning directly skips the drop, which would fire the card as its last die lands;
            // the firing is then asked for once, below.
            card->assigndice(d, static_cast<int>(i), 0);
        }
        // With a total of 7 asked for, 3+4 fires and 3+5 = 8 doesn't. A total of 0 without doubles
        // sets no condition, so 3+5 fires.
        EXPECT_EQ(Combat::useequipmentifready(card, player, Combat::monster()), c.fires)
            << c.card << " " << c.doubles << " " << c.needstotal << ": " << c.faces[0] << "+"
            << c.faces[1];
        player->equipment.pop_back();
    }
}

// The turn is done when no free die fits a slot of a card that can take one: a die that
// fits nothing is no move left, skill cards aside.
TEST_F(CombatDice, TheTurnIsDoneWhenNoFreeDieFitsAReadyCard) {
    struct Case {
        const char* name;
        std::int32_t face;
        bool ready, skillcard, animating, locked, animationcheck, done;
    };
    // The first row is the plain case of a move left; the next four each change one thing that
    // takes it away. In the sixth a moving card keeps the turn open even for a 6 that fits
    // nothing, and the last shows the same board counted as done when the animation check is off.
    const Case cases[] = {
        {"a 2 fits the shield", 2, true, false, false, false, true, false},
        {"a 6 fits no slot of it", 6, true, false, false, false, true, true},
        {"the shield is used up", 2, false, false, false, false, true, true},
        {"a skill card is no place for dice", 2, true, true, false, false, true, true},
        {"a locked die cannot move", 2, true, false, false, true, true, true},
        {"a card still moving", 6, true, false, true, false, true, false},
        {"the moving card not asked about", 6, true, false, true, false, false, true},
    };
    auto shield = elements::Equipment::make("Iron Shield"); // at most 4
    // One card and one die replace whatever the fight dealt, so the answer can depend on nothing
    // else the player holds.
    player->equipment = {shield};
    auto d = std::make_shared<elements::Dice>();
    player->dicepool = {d};
    for (const Case& c : cases) {
        d->basevalue = c.face;
        d->locked = c.locked;
        shield->ready = c.ready;
        shield->skillcard = c.skillcard ? "normal" : "";
        shield->playinganimation = c.animating;
        EXPECT_EQ(Combat::fighterisdone(*player, c.animationcheck), c.done) << c.name;
    }
    // The last row left the card moving and the die a 6. Put back to the first row's values, the
    // board would count as not done, so the assignment below is what ends the turn.
    d->locked = false;
    shield->ready = true;
    shield->skillcard.clear();
    shield->playinganimation = false;
    d->basevalue = 2;
    shield->assigndice(d, 0, 0);
    EXPECT_TRUE(Combat::fighterisdone(*player)) << "the only die lies on the card";
}

// The turn's cards slide in while the rolled dice already lie still: a die let go over
// where a card is landing waits for it and goes into its slot once it is there, and the
// card fires when the player's placing begins.
class CombatDiceDealing : public FightFixture {};

TEST_F(CombatDiceDealing, ADieLetGoOnASlidingCardGoesInWhenTheCardLands) {
    auto player = beginwarriorvsfrog();
    auto monster = Combat::monster();
    // Gives the first card that a running tween is moving, or null when none is.
    const auto sliding = [&] {
        for (const auto& c : player->equipment)
            if (kit::tween::Tweens::shared().tweening(c.get())) return c;
        return std::shared_ptr<elements::Equipment>();
    };
    for (int i = 0; i < 1200 && !sliding(); ++i) frames(1);
    const auto card = sliding();
    ASSERT_TRUE(card) << "the cards never slid in";
    ASSERT_FALSE(Combat::playerallocating());
    // Dragged from the pool onto the slot where the card will land, and let go.
    auto d = player->dicepool.front();
    const auto& slot = *card->slotpositions.at(0);
    d->basevalue = 3;
    // The target is where the card will come to rest, not where it is at this moment.
    d->x = card->finalpos->x + slot.x + Game::ui().dicexoffset;
    d->y = card->finalpos->y + slot.y + Game::ui().diceyoffset;
    d->startdraggingposition = utils::Point::make(-1000, -1000);
    Game::ui().active_dice = 1;
    Game::ui().active_diceobj = d;
    // The mouse button is up, so this call counts as letting go.
    Combat::dragdice();
    EXPECT_TRUE(d->assigned.expired()) << "a sliding card takes no die";
    const auto hp = monster->hp;
    // Drag handling is called by hand after each frame with the button still up; nothing here
    // assigns the die, so it has to reach the slot through the fight's own code.
    for (int i = 0; i < 1200 && !Combat::playerallocating(); ++i) {
        frames(1);
        Combat::dragdice();
    }
    ASSERT_TRUE(Combat::playerallocating());
    // The placing phase has begun by now; these frames leave time for the card to fire and its
    // damage to land.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        Combat::dragdice();
    }
    EXPECT_EQ(player->lastequipmentused, card);
    EXPECT_LT(monster->hp, hp) << "the card fired with the die";
}

} // namespace
