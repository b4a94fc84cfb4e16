/*
 * Shows equipment or a spell the player has found and hands it over or leaves it. An open function
 * stores the names and the scene to return to through prepare; init and reset then build either a
 * pack's cards or items with a chest each, and place them. The ways out are collect, ignore, learn
 * and witchignore, which change the scene and then fade in. All of it works on one static state,
 * so prepare must run before reset, and cards given to the player must leave the lists before
 * decompose disposes what is left in them.
 */
#include "states/dungeon/PickupEquipment.h"

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/Collectible.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/S.h"
#include "lumenkit/Scene.h"
#include "lumenkitaddons/Easing.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Dungeon.h"
#include "states/dungeon/RewardChest.h"
#include "states/fight/Combat.h"
#include "states/fight/LevelUpScreen.h"
#include "states/frontend/SceneSwitch.h"
#include "states/viewers/ViewSpellbook.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace states {

namespace {

using elements::EquipmentLayout;
using EquipmentPtr = PickupEquipment::EquipmentPtr;
using SpritePtr = PickupEquipment::SpritePtr;

std::shared_ptr<elements::Fighter> pickupplayer() { return Game::player(); }

// Without a player the layout counts as plain equipment, so neither the deck nor the spellbook
// branches apply.
EquipmentLayout pickuplayout() {
    const auto p = pickupplayer();
    return p ? p->layout : EquipmentLayout::EQUIPMENT;
}

bool deckfind() { return pickuplayout() == EquipmentLayout::DECK; }

// Cards stand at the board's size unless a deck shows them at their own.
bool shownbig() { return !deckfind() || Rules::state().bigequipmentmode; }

// The floor's backdrop for a find on the map. A fight's reward stands on the fight's wall,
// its torches and banners, as the level-up screen before it: on the map's bare bricks the
// find read as another screen. The witch's spell and spellbook, spread over the whole
// screen, keep the plain wall.
std::shared_ptr<displayobjects::AnimatedBackground> floorbackground() {
    if (PickupEquipment::reward() && !PickupEquipment::state().witchmode)
        return Art::getanimatedcombatbackground(Combat::area());
    return Art::getanimateddungeonbackground(Combat::area());
}

// A name from data or a mod that names no spell is logged; the witch sees no spell.
std::shared_ptr<elements::Spell> foundspell(const std::string& name) {
    try {
        return elements::Spellbook::createspell(name);
    } catch (const dyn::Error& e) {
        kit::log::Log::trace(e.what());
        return nullptr;
    }
}

// The panel's ownership moves from the creator's pointer into the shared one.
SpritePtr backingpanel() { return SpritePtr(GameDisplayView::createbackingpanel().release()); }

// Splits a comma list and trims each part: "Axe, Shield" gives "Axe" and "Shield". Names are not
// checked here; the builders skip those that make no equipment.
std::vector<std::string> findnames(const std::string& itemname) {
    std::vector<std::string> out;
    for (const std::string& n : lumenkit::S::split(itemname, ","))
        out.push_back(lumenkit::S::trimspaces(n));
    return out;
}

// Without an atlas the sprite is still made, only with no frame, so callers never get null.
SpritePtr chestsprite(const char* frame, const elements::ExtendedTextureAtlas* atlas) {
    auto s = std::make_shared<displayobjects::LumenkitSprite>();
    if (atlas) s->addimageframefromatlas(frame, *atlas);
    s->uses4kasset = Screen::state().use4kassets;
    s->set_scale(1.0);
    return s;
}

// Moves only the item's y. The time is divided by the game speed, so at speed 2 the move takes
// half of RISESECONDS.
void tweeny(const EquipmentPtr& item, double to, lumenkitaddons::Easing::Curve curve,
            std::function<void()> complete) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = PickupEquipment::RISESECONDS / BuildConfig::state().speed;
    spec.curve = curve;
    spec.complete = std::move(complete);
    elements::Equipment* e = item.get();
    kit::tween::Tweens::shared().to(
        item, {{"y", [e] { return e->y; }, [e](double v) { e->y = v; }, to}}, spec);
}

// How high a plain item rises out of its chest, from its base, and how far it falls back.
double riseapex(const elements::Equipment& item, double base) {
    return item.size < 2 ? base : base - 150;
}

double risedrop(const elements::Equipment& item) { return item.size < 2 ? 350 : 200; }

// Rises out of the chest, then, in front of it, falls back onto it.
void risefromchest(const EquipmentPtr& item, double target) {
    // With a size 1 item and a base of 600, the rise ends at 600 and the fall at 950; with size 2
    // and a base of 360, they end at 210 and 410.
    const double fall = target + risedrop(*item);
    tweeny(item, target, &lumenkitaddons::Easing::easeOutSine, [item, fall] {
        // One flag serves all items on the screen. Their rises last equally long, so they pass in
        // front of their chests together.
        PickupEquipment::state().drawequipmentbehindchest = false;
        tweeny(item, fall, &lumenkitaddons::Easing::easeInSine, nullptr);
    });
}

void todeck(const std::vector<EquipmentPtr>& cards) {
    // The deck gets new cards made from the name and upgrade state. The shown cards stay in the
    // screen's lists and are disposed with it.
    for (const EquipmentPtr& c : cards)
        elements::Deck::addtodiscard(elements::Deck::createcard(c->name, c->upgraded));
    elements::Deck::discardallcards();
}

// Given cards are the giver's to dispose: the screen forgets them.
void giveall(std::vector<EquipmentPtr>& items, std::size_t count) {
    for (std::size_t i = 0; i < count && i < items.size(); ++i)
        Game::smartgiveequipmenttoplayer(items[i]);
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace

void PickupEquipment::prepare(const std::string& returnscene, const std::string& itemname,
                              bool pack) {
    State& s = state();
    s.boosterpackmode = pack;
    s.returnscene = returnscene;
    s.itemname = itemname;
    // The state outlives a visit, so the witch's mode is cleared first and set again only for a
    // spellbook layout.
    s.witchmode = false;
    s.spellbacking = nullptr;
    if (pickuplayout() == EquipmentLayout::SPELLBOOK) {
        s.witchmode = true;
        s.spell = foundspell(itemname);
        s.spellbacking = backingpanel();
    }
    // Comes after the witch's mode is settled, because floorbackground reads it to choose the
    // backdrop.
    s.background = floorbackground();
}

void PickupEquipment::openitems(const std::string& item, const std::string& returnscene,
                                bool upgrade) {
    // The upgrade is carried in the name: under the rule "Axe" is stored as "Axe+". Packs and
    // multiple finds go straight to prepare and get no such suffix.
    const bool plus = upgrade && Rules::state().upgradeplayerequipment;
    prepare(returnscene, plus ? item + "+" : item, false);
}

void PickupEquipment::open(const std::string& item) { openitems(item, "dungeon", true); }

void PickupEquipment::openboosterpack(const std::string& pack) { prepare("dungeon", pack, true); }

void PickupEquipment::openmultiple(const std::vector<std::string>& items) {
    std::string joined;
    // The comma goes before each name but the first; findnames later splits the list again.
    for (const std::string& n : items) joined += (joined.empty() ? "" : ",") + n;
    prepare("dungeon", joined, false);
}

void PickupEquipment::openfromshop(const std::string& item) { openitems(item, "shop", true); }

void PickupEquipment::openfromlevelup(const std::string& item) { openitems(item, "levelup", true); }

void PickupEquipment::openfromeditor(const std::string& item) {
    openitems(item, "editor", true);
    // The other open functions only store what to show; this one also changes the scene itself.
    lumenkit::Scene::change(reflection());
}

void PickupEquipment::init() {
    // The inventory is reset first because builditems asks its slots whether the find fits.
    Inventory::reset();
    reset();
}

// Builds the whole screen anew, panels and background included, which is why init needs no
// screeninit of its own. The atlas has to be loaded before builditems, whose chest sprites take
// their frames from it.
void PickupEquipment::reset() {
    State& s = state();
    screeninit();
    s.forcescenechange = false;
    s.treasures.clear();
    s.treasureatlas = Art::gettextureatlaspck("data/graphics/overworld/treasure.pck", "treasure");
    // The items start inside their chests again; the end of the last visit's rise had turned this
    // off.
    s.drawequipmentbehindchest = true;
    if (s.boosterpackmode)
        buildpack();
    else
        builditems();
}

void PickupEquipment::buildpack() {
    State& s = state();
    s.foundcards.clear();
    for (const std::string& n : findnames(s.itemname))
        if (auto c = elements::Equipment::makeorreport(n)) s.foundcards.push_back(c);
    if (shownbig())
        for (const EquipmentPtr& c : s.foundcards) c->resize(2);
    // A pack is not checked for free slots; it always counts as fitting.
    s.spaceinequipment = true;
}

void PickupEquipment::builditems() {
    State& s = state();
    s.collectibleitems.clear();
    s.founditems.clear();
    for (const std::string& n : findnames(s.itemname)) {
        auto item = elements::Equipment::makeorreport(n);
        // Skipping before anything is stored keeps the three lists in step: index i means the same
        // find among the collectibles, the items and the chests, and placeitem depends on that.
        if (!item) continue;
        auto card = std::make_shared<elements::Collectible>(n);
        card->set_equipment(item);
        s.collectibleitems.push_back(card);
        s.founditems.push_back(item);
        s.treasures.push_back({chestsprite("front", s.treasureatlas.get()),
                               chestsprite("back", s.treasureatlas.get())});
    }
    // Resizing comes before placing, since placeitem reads the width and the size.
    if (shownbig())
        for (const EquipmentPtr& c : s.founditems) c->resize(2);
    // Has to be set before the loop below, because basey reads it: a deck or several finds stand
    // 120 higher than a single one.
    s.compact = deckfind() || s.founditems.size() > 1;
    for (std::size_t i = 0; i < s.founditems.size(); ++i) placeitem(i);
    Backpack::reset();
    const auto& slots = Inventory::state().equipmentslots;
    // Only the first find is tried against the slots; with no find or no slots the answer is no.
    s.spaceinequipment = !s.collectibleitems.empty() && slots &&
                         Inventory::spacein(*slots, *s.collectibleitems.front());
    // A deck needs no slot, and the player named "Bear" is treated as having room whatever the
    // slots say.
    if (deckfind() || (pickupplayer() && pickupplayer()->name == "Bear")) s.spaceinequipment = true;
}

// Locked and FINAL items take no part in the chest's rise and fall; placeitem and restingy both
// leave them at their base.
bool PickupEquipment::special(const elements::Equipment& item) {
    return item.locked > 0 || item.category == elements::ItemCategory::FINAL;
}

// A lone plain item of size 1 gets 600 + 120 = 720. A lone locked one of another size gets 360 -
// 240 + 120 = 240, and a FINAL one 360 + 240 + 120 = 720. Being locked wins over being FINAL.
double PickupEquipment::basey(const elements::Equipment& item) {
    double base = item.size == 1 ? 600 : 360;
    if (item.locked > 0)
        base -= 240;
    else if (item.category == elements::ItemCategory::FINAL)
        base += 240;
    return state().compact ? base : base + 120;
}

// The middle of find i. One stands at the screen's middle, two stand half a spacing to either
// side, and three stand one spacing left, in the middle and one spacing right.
double PickupEquipment::itemx(std::size_t i) {
    const double mid = StageSize::current().widthmid;
    const std::size_t n = state().founditems.size();
    const double x0 = n == 1 ? mid : (n == 2 ? mid - ITEMSPACING / 2 : mid - ITEMSPACING);
    return x0 + ITEMSPACING * static_cast<double>(i);
}

void PickupEquipment::placeitem(std::size_t i) {
    State& s = state();
    const EquipmentPtr& item = s.founditems[i];
    Chest& chest = s.treasures[i];
    // itemx gives a centre while x is the left edge, so half the width comes off. The chest halves
    // are then set relative to that edge.
    item->x = itemx(i) - item->width * 0.5;
    chest.front->x = item->x - 252;
    chest.back->x = item->x - 227;
    chest.front->y = 740;
    const double base = basey(*item);
    if (special(*item)) {
        item->y = base;
        return;
    }
    // A plain item starts 350 below its base. Size 1 falls back to this same height, while larger
    // items come to rest at base + 50.
    item->y = base + 350;
    chest.front->y += base;
    chest.back->y += base;
    risefromchest(item, riseapex(*item, base));
}

// Where the item stands once its moves are over, without waiting for them. It repeats the sums of
// risefromchest, so the two must change together: base + 350 for size 1, base - 150 + 200 for
// larger ones.
double PickupEquipment::restingy(const elements::Equipment& item) {
    const double base = basey(item);
    return special(item) ? base : riseapex(item, base) + risedrop(item);
}

void PickupEquipment::collect() {
    State& s = state();
    // Cards are handed over before leaving, since leaving disposes what the lists still hold.
    // giveall takes its cards out of the list; todeck leaves them in, as the deck got its own.
    if (deckfind()) {
        todeck(s.boosterpackmode ? s.foundcards : s.founditems);
    } else if (s.boosterpackmode) {
        // The pack's cards go where a single find's would: into the slots or the backpack.
        giveall(s.foundcards, s.foundcards.size());
    } else {
        giveall(s.founditems, s.founditems.size() > 1 ? s.founditems.size() : 1);
    }
    returntolastscene();
    FadeControl::fadein();
}

// Gives nothing and goes to the map whatever returnscene holds. The node is not emptied, so the
// find stays there.
void PickupEquipment::ignore() {
    backtomap();
    FadeControl::fadein();
}

void PickupEquipment::learn(const std::shared_ptr<elements::Spell>& newspell,
                            const std::shared_ptr<elements::Spell>& replaced) {
    // Without both spells nothing is learned, but the selection is still cleared and the screen
    // still left. The new spell takes the slot in the old one's first requirement, or slot 0 if it
    // has none.
    if (newspell && replaced) {
        const std::int32_t slot = replaced->requirements.empty() ? 0 : replaced->requirements[0];
        elements::Spellbook::learnspell(newspell->name, slot);
    }
    const auto selected = ViewSpellbook::state().selectedspell;
    if (selected) selected->dispose();
    ViewSpellbook::state().selectedspell = nullptr;
    ViewSpellbook::state().selectedspellindex = -1;
    // The replaced spell is often the selected one, already disposed above; the comparison keeps
    // it from being disposed twice.
    if (replaced && replaced != selected) replaced->dispose();
    returntolastscene();
    FadeControl::fadein();
}

void PickupEquipment::witchignore() {
    // Only a find from the level-up screen resumes that screen; with any other return scene the
    // map opens.
    if (state().returnscene == "levelup") {
        LevelUpScreen::resumefrompickup();
    } else {
        Game::endcombatmusic();
        lumenkit::Scene::change(Dungeon::reflection());
    }
    FadeControl::fadein();
}

void PickupEquipment::returntolastscene() {
    const std::string& back = state().returnscene;
    // A find from the shop leads to the map with the node kept, so the shop remains on it.
    if (back == "shop") return backtomap();
    if (back == "levelup") {
        Game::endcombatmusic();
        // Resuming the level-up screen does not go through this class's changescene, so the screen
        // is taken down by hand first; the editor's branch does the same.
        decompose();
        return LevelUpScreen::resumefrompickup();
    }
    if (back == "editor") {
        Game::endcombatmusic();
        decompose();
        SceneSwitch::toname("states.Editormode");
        return;
    }
    // Left for "dungeon" and any other name: the find is used up, so its node is emptied, and the
    // figure does not slide.
    leaveemptied(false);
}

void PickupEquipment::decompose() {
    State& s = state();
    if (s.witchmode && s.spellbacking) {
        s.spellbacking->dispose();
        s.spellbacking->remove();
    }
    // Only the list of the current mode is disposed. Cards given to the player are no longer in
    // it.
    for (const EquipmentPtr& c : s.boosterpackmode ? s.foundcards : s.founditems) c->dispose();
    if (s.robotbackingimage) {
        s.robotbackingimage->remove();
        s.robotbackingimage->dispose();
        s.robotbackingimage = nullptr;
    }
    if (s.rewardplate) {
        s.rewardplate->remove();
        s.rewardplate->dispose();
        s.rewardplate = nullptr;
    }
    s.rewardchest.reset();
    Art::clearupdisplayobjects();
    if (s.background) s.background->remove();
    // The chest sprites took their frames from the atlas, so they are disposed before it is let
    // go.
    for (Chest& c : s.treasures) {
        c.front->dispose();
        c.back->dispose();
    }
    s.treasures.clear();
    s.treasureatlas = nullptr;
}

// NodeScreen's ways back to the map call changescene on the derived class, so they pass through
// here and set the flag too. The next reset clears it.
void PickupEquipment::changescene(const dyn::Class& next) {
    state().forcescenechange = true;
    NodeScreen::changescene(next);
}

void PickupEquipment::screeninit() {
    State& s = state();
    // Chosen again although prepare already did so, because reset can run without a new prepare
    // and decompose removes the old one.
    s.background = floorbackground();
    Art::initdisplayobjects();
    s.robotbackingimage = backingpanel();
    s.rewardplate = backingpanel();
    s.rewardchest = std::make_shared<RewardChest>();
}

const dyn::Class& PickupEquipment::reflection() {
    // The class is built on the first call and the same one is returned from then on.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<PickupEquipment> b("states.PickupEquipment");
        lifecycle(b)
            .staticMethod("open", [](std::string n) { open(n); })
            .staticMethod("openboosterpack", [](std::string n) { openboosterpack(n); })
            .staticMethod("openfromshop", [](std::string n) { openfromshop(n); })
            .staticMethod("openfromlevelup", [](std::string n) { openfromlevelup(n); })
            .staticMethod("openfromeditor", [](std::string n) { openfromeditor(n); });
        return b.build();
    }();
    return cls;
}

} // namespace states
