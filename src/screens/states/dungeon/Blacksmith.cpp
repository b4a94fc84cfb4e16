/*
 * Lets the player pick a card from one of two grids, compare it with its upgrade and apply that
 * upgrade once. open sets the visit's data and reset builds the widgets and grids; after that each
 * frame is given two callbacks, widgets for the buttons and drawanvil for cards and speech.
 * upgradefrom decides which grid all the selection methods read, and numbought turns the screen
 * from choosing to confirming. The preview in State is a cache of the selected card's upgrade, so
 * it must be dropped whenever the selection or the card changes.
 */
#include "states/dungeon/Blacksmith.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/Textbox.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/Smith.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"
#include "lumenkitaddons/Easing.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/NodeVisit.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Button = displayobjects::Button;
using elements::Equipment;

std::shared_ptr<elements::Fighter> smithplayer() { return Game::player(); }

// The index is not checked and the button must exist, so this is for use after screeninit has made
// the widgets.
Button& smithbutton(std::size_t i) { return *Blacksmith::state().button[i]; }

// Any text other than "backpack" counts as the equipped grid.
bool backpackmode() { return Blacksmith::state().upgradefrom == "backpack"; }

// A grid's x slid to a place, its cards following at every step.
void slidegrid(const Blacksmith::GridPtr& grid, double to, lumenkitaddons::Easing::Curve curve,
               std::function<void()> complete = {}) {
    // Without a grid nothing moves and complete is not called either, so a chained step would not
    // happen.
    if (!grid) return;
    kit::tween::Tweens::Spec spec;
    // Half a second at speed 1, a quarter at speed 2.
    spec.seconds = 0.5 / BuildConfig::state().speed;
    spec.curve = curve;
    spec.complete = std::move(complete);
    elements::ItemContainer* g = grid.get();
    kit::tween::Tweens::shared().to(grid,
                                    {{"x", [g] { return g->x; },
                                      [g](double v) {
                                          // The cards hold their own positions, so moving the grid
                                          // alone would leave them behind.
                                          g->x = v;
                                          g->updatecontentsposition();
                                      },
                                      to}},
                                    spec);
}

// The other grid comes in from the right once the shown one has left.
void switchmode(const Blacksmith::GridPtr& out, double outx, const Blacksmith::GridPtr& in,
                double inx, const char* mode, double centre) {
    audio::AudioControl::play("_whoosh");
    const double mid = StageSize::current().widthmid;
    // The mode changes only when the first slide is done, so until then grid and selected still
    // answer for the leaving grid. mode is kept as a bare pointer across that time and must
    // outlive it, as the callers' literals do.
    slidegrid(out, mid + outx, &lumenkitaddons::Easing::backIn, [in, inx, mode, centre, mid] {
        Blacksmith::State& s = Blacksmith::state();
        // The entering grid starts half a stage to the right of its place: on a stage 3840 wide,
        // 2037 becomes 3957, past the right edge.
        if (in) in->x = mid + inx;
        s.upgradefrom = mode;
        s.upgradeposition = centre;
        audio::AudioControl::play("_whoosh");
        slidegrid(in, inx, &lumenkitaddons::Easing::backOut);
    });
}

// The card placed with its left edge at x, its top at y or tally for a tall card.
void placecard(Equipment& e, double x, double y, double tally) {
    // Size 2 marks a tall card, which starts higher so that it has room below.
    e.x = x;
    e.y = e.size == 2 ? tally : y;
    e.draw();
}

// The alignment is shared by all text, so it is set for this one call and then put back to LEFT,
// whatever it was before.
void saycentred(std::size_t i, double x, double y, const std::string& text) {
    lumenkit::Text::align() = lumenkit::Text::CENTER;
    Blacksmith::state().textfield[i]->drawno_translate(x, y, text, lumenkit::Col::WHITE, 1.0,
                                                       MyLocale::state().gamefont);
    lumenkit::Text::align() = lumenkit::Text::LEFT;
}

// In select mode a press picks the card where it lies; a drag would lift it out of the grid
// and lose it with the screen.
void drawgridof(const Blacksmith::GridPtr& grid) {
    // A hotslotx of -1 means no slot is under the pointer; otherwise this grid is noted as the one
    // that slot belongs to.
    grid->draw(true, false);
    if (elements::GridPointer::state().hotslotx != -1)
        elements::GridPointer::state().hotcontainer = grid;
}

} // namespace

// The finale returns early with just type, smith and the gift set; the text, the count and the
// mode are for a normal visit.
void Blacksmith::open(const std::string& type, const SmithPtr& smith) {
    State& s = state();
    s.type = type;
    s.smith = smith;
    if (type == "shop_finale") return s.gift.start();
    // widgets and drawanvil both test this step, so a value left over would hide the buttons and
    // draw the finale.
    s.gift.step = 0;
    pickblacksmithtext(type, smith);
    s.numbought = 0;
    droppreview();
    s.upgradefrom = "equipment";
}

// Harmless when there is no preview. The next call of preview builds a new one from the card
// selected then.
void Blacksmith::droppreview() {
    auto& preview = state().upgradedversion;
    if (preview) preview->dispose();
    preview = nullptr;
}

// The first source that applies wins: a pending tutorial line, then the bear's words, then a
// random line if the smith is chatty. Otherwise the text stays empty and no speech is drawn.
void Blacksmith::pickblacksmithtext(const std::string& type, const SmithPtr& smith) {
    (void)type;
    State& s = state();
    s.blacksmithtext.clear();
    s.blacksmithtext_split.clear();
    if (!smith) return;
    // Taken by reference because the line is cleared after use, which makes it heard once.
    std::string& tutorial = Tutorial::state().blacksmithtext;
    const auto p = smithplayer();
    if (!tutorial.empty()) {
        s.blacksmithtext = tutorial;
        tutorial.clear();
    } else if (p && p->name == "Bear") {
        s.blacksmithtext = Game::getfinalewords("Ned_bear", 1);
    } else if (smith->chattyblacksmith) {
        const std::int32_t level = ProgressTracking::isunlocked("episodes") ? 2 : 1;
        s.blacksmithtext =
            lumenkit::Random::pick(Gamedata::getshopkeeperlines("blacksmith", level)).value_or("");
    }
    s.blacksmithtext_split = Game::splittrimandtranslate(s.blacksmithtext);
    // Cleared whichever source gave the line, so a tutorial line also uses up the smith's chatty
    // visit.
    smith->chattyblacksmith = false;
}

// Grows by 12 with each upgrade used: 0 used gives 12, 3 used give 48, and no player counts as 0.
std::int32_t Blacksmith::upgradecost() {
    const auto p = smithplayer();
    return ((p ? p->usedupgrade : 0) + 1) * 12;
}

// Can be null when the inventory has no such grid.
Blacksmith::GridPtr Blacksmith::grid() {
    const auto& inv = Inventory::state();
    return backpackmode() ? inv.backpack : inv.equipmentslots;
}

// A selected item without equipment is treated as no selection, so callers may use get_equipment
// on the result without a test.
std::shared_ptr<elements::Collectible> Blacksmith::selected() {
    const auto g = grid();
    const auto card = g ? g->get_selected() : nullptr;
    return card && card->get_equipment() ? card : nullptr;
}

// Built on first need and then reused, so it does not notice a new selection by itself. With no
// card selected, or one that yields no equipment, it stays null and is tried again on the next
// call.
const std::shared_ptr<Equipment>& Blacksmith::preview() {
    auto& up = state().upgradedversion;
    if (!up)
        if (const auto card = selected())
            up = std::dynamic_pointer_cast<Equipment>(Game::upgrade(card->get_equipment()));
    return up;
}

// Where the tall upgrade of the card would go: its own cells count as free.
Blacksmith::GridPtr Blacksmith::tallplace(const elements::Collectible& card) {
    // Expects a grid and a card with equipment, which canupgrade ensures. The grid is changed for
    // a moment and restored before returning.
    const GridPtr home = grid();
    const auto& e = card.get_equipment();
    // The shared pointer and the cell are taken before the removal: they keep the card alive and
    // tell where it must go back.
    const auto self = home->getitem(e->column, e->row);
    const std::int32_t c = e->column, r = e->row;
    elements::Collectible tall(card.name);
    tall.size = 2;
    // The card leaves so that its own cell can be part of the two the tall one needs, and it
    // returns before the backpack is asked.
    home->remove(card);
    GridPtr found = Inventory::spacein(*home, tall) ? home : nullptr;
    if (self) home->place(self, c, r);
    // The backpack is a second choice for equipped cards alone; a card already in the backpack has
    // no other grid to go to.
    const auto& bag = Inventory::state().backpack;
    if (!found && !backpackmode() && bag && Inventory::spacein(*bag, tall)) found = bag;
    tall.dispose();
    return found;
}

// The cheap tests come first, and the search for a place runs just when a card of size 1 becomes
// size 2. Other upgrades keep their cells.
bool Blacksmith::canupgrade() {
    const auto card = selected();
    if (!card || card->get_equipment()->upgradetype.empty() || !preview()) return false;
    const bool grows = card->get_equipment()->size == 1 && preview()->size == 2;
    return !grows || tallplace(*card) != nullptr;
}

// The count is tested as well as the card, so a second call in the same visit changes nothing.
bool Blacksmith::upgrade() {
    State& s = state();
    if (s.numbought > 0 || !canupgrade()) return false;
    const auto card = selected();
    const auto e = card->get_equipment();
    audio::AudioControl::play("upgradeequipment");
    Screen::shake();
    ++s.numbought;
    // A card that grows is replaced by a new one, since its cells change; any other keeps its
    // place and only swaps its equipment.
    if (e->size == 1 && preview()->size == 2) {
        // Not null here, because canupgrade has just found a place for the same card.
        const GridPtr to = tallplace(*card);
        // Copied now, as the card is disposed before the name is used to create its successor.
        const std::string name = e->name;
        grid()->remove(*card);
        card->dispose();
        grid()->set_selected(nullptr);
        to->addandcreate(name, true, Rules::state().inventor_equipmentrust);
        // The new card stays selected so the confirmation shows it.
        for (const auto& item : to->getlist())
            if (item->name == name && item->upgraded) {
                to->set_selected(to->getitem(item->column, item->row));
                // When the new card went into the backpack the mode follows, or selected would
                // look in the equipped grid and the confirmation would be blank.
                if (to != grid()) s.upgradefrom = "backpack";
            }
    } else {
        // The card gets an upgrade of its own and not the preview, which is disposed below.
        const auto up = std::dynamic_pointer_cast<Equipment>(Game::upgrade(e));
        card->set_equipment(up);
        if (up) card->name = up->name;
    }
    droppreview();
    return true;
}

// Both grids are cleared, not just the current one, and the preview goes with the selection it was
// made from.
void Blacksmith::deselectequipment() {
    const auto& inv = Inventory::state();
    if (inv.equipmentslots) inv.equipmentslots->set_selected(nullptr);
    if (inv.backpack) inv.backpack->set_selected(nullptr);
    auto& up = state().upgradedversion;
    if (up) up->dispose();
    up = nullptr;
}

void Blacksmith::switchtobackpackmode() {
    const auto& inv = Inventory::state();
    // The comparison moves to the left for this grid: a width of 3840 puts its centre line at 990
    // instead of 2750.
    switchmode(inv.equipmentslots, EQUIPMENTX, inv.backpack, BACKPACKX, "backpack",
               StageSize::current().width - 2850);
    if (!state().blacksmithtext.empty() && state().textbox) state().textbox->animate_out();
}

void Blacksmith::switchtoequipmentmode() {
    const auto& inv = Inventory::state();
    switchmode(inv.backpack, BACKPACKX, inv.equipmentslots, EQUIPMENTX, "equipment", EQUIPMENTMID);
}

// The flag passed on is true for "shop" and false for "levelup"; other types do nothing here.
void Blacksmith::leaveafterupgrading() {
    const std::string& type = state().type;
    if (type == "shop" || type == "levelup") reequipandleave(type == "shop");
}

void Blacksmith::reset() {
    screeninit();
    NodeVisit::opengrids();
    ShopScreen::reset();
    // open restores the mode but not this line, which a visit to the backpack grid would have
    // moved.
    state().upgradeposition = EQUIPMENTMID;
}

void Blacksmith::screeninit() {
    ShopScreen::screeninit();
    State& s = state();
    s.textbox = std::make_shared<displayobjects::Textbox>();
    s.makewidgets();
}

// After an upgrade only "Ok" and "Exit" are offered and both lead to the same end; before it the
// choosing buttons are shown.
void Blacksmith::buttons() {
    State& s = state();
    const double bottom = StageSize::current().height;
    if (s.numbought > 0) {
        for (std::size_t i : {1, 2, 3, 4}) smithbutton(i).remove();
        const auto card = selected();
        // Read from where the card was last placed: a top of 720 and a height of 600 put the
        // button at 1380.
        const double y = card ? card->get_equipment()->y + card->get_equipment()->height + 60 : 0;
        Gui::moveto(EQUIPMENTMID - ExtendedGui::state().halfbuttonwidth, y);
        const bool ok = smithbutton(0).show("Ok");
        Gui::moveto(ShopScene::EXITX, bottom - ShopScene::EXITRISE);
        // Exit's show stands first in the condition so that it runs even when "Ok" was pressed;
        // draw below relies on it having been set up.
        if (smithbutton(3).show("Exit") || ok)
            NodeVisit::fadethen(&Blacksmith::leaveafterupgrading);
        smithbutton(0).draw();
        smithbutton(3).draw();
        return;
    }
    smithbutton(0).remove();
    bool& deselect = s.deselectrequest;
    // Any click is taken as a deselection at first, and the "Upgrade" and "Exit" branches withdraw
    // it.
    deselect = lumenkit::Mouse::leftclick();
    Gui::moveto(2630 - ExtendedGui::state().buttonwidth, bottom - BUTTONRISE);
    if (canupgrade()) {
        if (smithbutton(1).show("Upgrade")) {
            upgrade();
            // Without this the upgraded card would lose its selection and could not be shown in
            // the confirmation.
            deselect = false;
        }
        smithbutton(1).draw();
        // The live and the greyed button share one place, so the one not in use is removed.
        smithbutton(4).remove();
    } else {
        smithbutton(1).remove();
        smithbutton(4).unavailableshow("Upgrade");
        smithbutton(4).draw();
    }
    Gui::moveto(2870, bottom - BUTTONRISE);
    // The deselection is left standing here, so a click that changes the grid also drops the old
    // choice and its preview.
    if (smithbutton(2).show(backpackmode() ? "Equipment" : "Backpack"))
        backpackmode() ? switchtoequipmentmode() : switchtobackpackmode();
    smithbutton(2).draw();
    Gui::moveto(ShopScene::EXITX, bottom - ShopScene::EXITRISE);
    if (smithbutton(3).show("Exit")) {
        deselect = false;
        NodeVisit::fadethen([] { reequipandleave(); });
    }
    smithbutton(3).draw();
}

// Draws one of three pictures: the upgraded card alone, the bare grid, or the chosen card beside
// its upgrade with the grid.
void Blacksmith::drawcards() {
    State& s = state();
    const auto card = selected();
    if (s.numbought > 0) {
        if (!card) return;
        auto& e = *card->get_equipment();
        placecard(e, EQUIPMENTMID - e.width * 0.5, 720, 540);
        saycentred(0, EQUIPMENTMID, e.y - 180, MyLocale::translate("Equipment upgraded!"));
        return;
    }
    const GridPtr g = grid();
    if (!g) return;
    if (!card) {
        if (g->active) drawgridof(g);
        return;
    }
    const double u = s.upgradeposition;
    auto& e = *card->get_equipment();
    // The inner edges stand 120 either side of the centre line: with u 2750 and a width of 500 the
    // card starts at 2130 and the preview at 2870.
    placecard(e, u - 120 - e.width, 240, 60);
    if (!e.upgradetype.empty() && preview()) {
        Art::getdrawimage("upgradearrow").show(u - 90, 420, "combat/endturnarrow");
        placecard(*preview(), u + 120, 240, 60);
    } else {
        // Centred where a preview as wide as the card would have stood.
        saycentred(1, u + 120 + e.width * 0.5, 480, MyLocale::translate("Cannot upgrade"));
    }
    drawgridof(g);
}

void Blacksmith::speech() {
    State& s = state();
    if (s.blacksmithtext.empty() || !s.textbox || !waited()) return;
    say(900, StageSize::current().height - 1100, s.blacksmithtext_split, lumenkit::Text::CENTER);
}

// During the finale the buttons are not even shown, so none of them can be pressed.
bool Blacksmith::widgets() {
    if (state().gift.step != 0) return true;
    state().drawstatusbar();
    NodeVisit::clearhover();
    buttons();
    return true;
}

// The finale's end empties a map anvil.
void Blacksmith::drawanvil() {
    State& s = state();
    // While the gift runs it takes the whole scene, and neither cards nor the smith's speech are
    // drawn.
    if (s.gift.step != 0)
        return finale(800, 1050, lumenkit::Text::LEFT, 4, [] { leaveemptied(false); });
    drawcards();
    // After the grids drew: a press on a card selects it again from the next frame on.
    if (s.deselectrequest) deselectequipment();
    // Reset after each normal frame, so one click clears the selection once.
    s.deselectrequest = false;
    speech();
}

void Blacksmith::update() { frame(&Blacksmith::widgets, &Blacksmith::drawanvil); }

// The grids opened in reset are released first, then the preview, and the shared teardown comes
// last.
void Blacksmith::decompose() {
    NodeVisit::disposegrids();
    droppreview();
    ShopScreen::decompose();
}

// Built once on first use. The smith operations are added to the common lifecycle, followed by the
// calls for deselecting and changing grids.
const dyn::Class& Blacksmith::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<Blacksmith> b("states.Blacksmith");
        NodeVisit::smithoperations(leavablelifecycle(std::move(b)))
            .staticMethod("deselectequipment", [] { deselectequipment(); })
            .staticMethod("switchtobackpackmode", [] { switchtobackpackmode(); })
            .staticMethod("switchtoequipmentmode", [] { switchtoequipmentmode(); });
        return b.build();
    }();
    return cls;
}

} // namespace states
