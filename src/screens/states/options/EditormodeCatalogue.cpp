/*
 * Runs the editor's item and spell pages, where a name picked from a scrolling list becomes a card
 * preview that can be handed to the player. Each page runs whole in a frame: buttons first, then
 * the list, the "Select" button, the upgrade tick and last the preview, so a click shows in what
 * is drawn after it. The selection lives in Editormode::state() as a name, the card made from it,
 * its variants and a spell. Change it through clearselection, chooseentry and remakeentry, which
 * dispose of the old cards as they go.
 */
#include "states/options/Editormode.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Std.h"
#include "elements/equipment/Equipment.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/templates/EquipmentTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/data/EquipmentCatalogue.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "states/dungeon/PickupEquipment.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using elements::ItemCategory;
using Names = std::vector<std::string>;

constexpr int BLUE = 8, GREY = 0;
// At most this many names show at once; from 480, 23 rows of 72 end at 2136.
constexpr std::size_t ROWS = 23;
constexpr double ROWTOP = 480, ROWHEIGHT = 72, LISTWIDTH = 960;

// The centre of the space right of the list, where the chosen card shows.
double cardcentre() { return std::floor((StageSize::current().width - LISTWIDTH) / 2) + LISTWIDTH; }

// The label does three jobs: button text, tail of the button's id, and the value
// equipmentselectionstate is compared with. The list is a pointer to a member, so this constant
// table can name a cache that lives in the state.
struct Category {
    const char* label;
    double x;
    std::optional<ItemCategory> category;
    std::optional<Names> Editormode::State::*list;
};

const Category CATEGORIES[] = {
    {"All", 12, std::nullopt, &Editormode::State::equip_all},
    {"Weapons", 648, ItemCategory::WEAPON, &Editormode::State::equip_weapons},
    {"Shields", 1284, ItemCategory::SHIELD, &Editormode::State::equip_shields},
    {"Magic", 1920, ItemCategory::MAGIC, &Editormode::State::equip_magic},
    {"Items", 2556, ItemCategory::ITEM, &Editormode::State::equip_items},
};

// The catalogue of the current category, made on first use and kept; null for none.
const Names* itemcatalogue() {
    // The learn page's "Spells" matches no label here, so it yields null, and the callers must
    // check for that.
    auto& s = Editormode::state();
    for (const auto& c : CATEGORIES) {
        if (s.equipmentselectionstate != c.label) continue;
        auto& list = s.*c.list;
        if (!list) list = EquipmentCatalogue::getequipmentbycategory(c.category, true);
        return &*list;
    }
    return nullptr;
}

bool listed(const Names& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The variants of the shown card, which the build switch draws beside it.
void dropvariants() {
    // Each variant is made from the selected name, so it must go whenever that name or the card
    // changes; drawvariants makes it again when needed.
    auto& s = Editormode::state();
    for (auto* v : {&s.selectedequip_upgraded, &s.selectedequip_weakened,
                    &s.selectedequip_upgradedandweakened}) {
        if (*v) (*v)->dispose();
        *v = nullptr;
    }
}

// With the build switch on, the card ends 2 units left of and above the stage's middle, leaving
// room for three variants. A card 600 wide starts at widthmid - 602, and its right-hand variant,
// 630 further on, at widthmid + 28.
void place(elements::Equipment& card) {
    if (BuildConfig::state().show_upgradedandweakenedineditor) {
        card.x = StageSize::current().widthmid - card.width - 2;
        card.y = StageSize::current().heightmid - card.height - 2;
        return;
    }
    card.x = cardcentre() - std::floor(card.width / 2.0);
    card.y = 1110 - std::floor(card.height / 2.0);
}

// Needs a selected card, which it dereferences unchecked; giveitemscreen returns earlier when
// there is none. The four cards form a two by two block with gaps of 30.
void drawvariants() {
    auto& s = Editormode::state();
    const auto& card = *s.selectedequip;
    const auto variant = [&](std::shared_ptr<elements::Equipment>& v, bool upgraded, bool weakened,
                             double dx, double dy) {
        // Made on the first frame that shows it, then kept until dropvariants; one that cannot be
        // made is skipped.
        if (!v) v = elements::Equipment::makeorreport(s.selectedequipment, upgraded, weakened);
        if (!v) return;
        v->x = card.x + dx;
        v->y = card.y + dy;
        v->draw();
    };
    const double right = card.width + 30, down = card.height + 30;
    variant(s.selectedequip_upgraded, true, false, right, 0);
    variant(s.selectedequip_weakened, false, true, 0, down);
    variant(s.selectedequip_upgradedandweakened, true, true, right, down);
}

// The "Select" button under the shown card; true when clicked.
bool selectbutton() {
    Gui::moveto(cardcentre() - ExtendedGui::state().halfbuttonwidth, 1800);
    return Art::getbutton("editorselect").showanddraw("Select");
}

// The tick at the top right; true when it changed this frame.
bool upgradetick(const char* label) {
    auto& s = Editormode::state();
    Gui::moveto(StageSize::current().width - 540, 480);
    // The radio takes the old value and returns the new one, so comparing the two reports just the
    // frame of the change, and the card is not remade on the others.
    const bool was = s.selectedupgraded;
    s.selectedupgraded = Art::getgui("editorupgraded")
                             .radio(label, s.selectedupgraded, MyLocale::state().legiblefont);
    return s.selectedupgraded != was;
}

} // namespace

// Leaves the upgrade tick and the cached name lists alone. The scroll goes back to 0 because the
// next list may be shorter than the old position.
void Editormode::clearselection() {
    auto& s = state();
    s.selectedequipment.clear();
    if (s.selectedequip) s.selectedequip->dispose();
    s.selectedequip = nullptr;
    dropvariants();
    s.selectedspell = nullptr;
    s.equipmentlistscrollbar = 0;
}

// Stores the name before making the card, so the row stays lit even when no card can be made. The
// new card takes the tick's current value.
void Editormode::chooseentry(const std::string& name, bool withspell) {
    auto& s = state();
    s.selectedequipment = name;
    dropvariants();
    // The same name keeps its card. This is why remakeentry nulls the pointer first: otherwise a
    // changed tick would end here with the old card.
    if (s.selectedequip && s.selectedequip->name == name) return;
    if (s.selectedequip) s.selectedequip->dispose();
    s.selectedequip = elements::Equipment::makeorreport(name, s.selectedupgraded);
    if (!s.selectedequip) return;
    place(*s.selectedequip);
    if (withspell) s.selectedspell = elements::Spellbook::createspell(name);
}

void Editormode::remakeentry(bool withspell) {
    auto& s = state();
    if (s.selectedequip) s.selectedequip->dispose();
    s.selectedequip = nullptr;
    // The argument refers to the very string chooseentry assigns to; that self-assignment leaves
    // the name as it was.
    chooseentry(s.selectedequipment, withspell);
}

// Draws the visible part of the list and handles its clicks. The scroll position counts rows, not
// units, and is the index of the first name shown.
void Editormode::cataloguelist(const std::vector<std::string>& list, bool withspell) {
    auto& s = state();
    const auto& sc = Screen::state();
    auto& shade = Art::getfillrect("editorlistshade");
    shade.show(0, ROWTOP, LISTWIDTH, StageSize::current().height - ROWTOP, 0x000000, 0.5);
    shade.draw();
    const std::size_t n = list.size();
    if (n > ROWS) {
        // The last position still fills every row: with 30 names it is 7, which shows numbers 8 to
        // 30.
        const double top = static_cast<double>(n - ROWS);
        const int wheel = lumenkit::Mouse::state().mousewheel;
        if (wheel > 0) s.equipmentlistscrollbar -= 1;
        if (wheel < 0) s.equipmentlistscrollbar += 1;
        // Each wheel step moves one row and may pass an end, so the position is clamped before the
        // scrollbar widget gets it.
        s.equipmentlistscrollbar = std::clamp(s.equipmentlistscrollbar, 0.0, top);
        Gui::moveto(LISTWIDTH, ROWTOP);
        s.equipmentlistscrollbar =
            Art::getgui("editorlistscroll")
                .scrollbar(StageSize::current().height - ROWTOP, 0, top, s.equipmentlistscrollbar);
    }
    for (std::size_t r = 0; r < ROWS && r < n; ++r) {
        // The position can be a fraction, hence the floor: at 2.6, row 0 shows index 2 and row 1
        // index 3.
        const auto i =
            static_cast<std::size_t>(std::floor(static_cast<double>(r) + s.equipmentlistscrollbar));
        if (i >= n) break;
        const double y = ROWTOP + ROWHEIGHT * static_cast<double>(r);
        const bool hovered = lumenkit::Geom::inbox(sc.mousex, sc.mousey, 0, y, 840, ROWHEIGHT) &&
                             !lumenkit::Input::suppress();
        // The button counts while held, so dragging down the list selects as it goes. The
        // comparison with the selected name stops the same row from being chosen again in each
        // frame of the hold.
        if (hovered && lumenkit::Mouse::leftheld() && list[i] != s.selectedequipment)
            chooseentry(list[i], withspell);
        const bool lit = hovered || list[i] == s.selectedequipment;
        // Text fields are named by the row on screen, not by the entry, so scrolling reuses the
        // same 23.
        Art::gettextfield("editorrow" + std::to_string(r))
            .drawno_translate(48, y - 24,
                              std::to_string(i + 1) + ": " + MyLocale::translate(list[i]),
                              lit ? 0xFFFFFF : 0xBBBBBB, 1.0, MyLocale::state().legiblefont,
                              lumenkit::Text::LEFT);
    }
}

// Steps through the list and wraps at both ends. A name that is not in the list returns early,
// which also keeps an empty list away from the modulo.
void Editormode::arrowkeys(const std::vector<std::string>& list) {
    const auto& s = state();
    const auto at = std::find(list.begin(), list.end(), s.selectedequipment);
    if (at == list.end()) return;
    const auto i = static_cast<std::size_t>(at - list.begin());
    if (lumenkit::Input::delaypressed(lumenkit::Key::UP, 6))
        chooseentry(list[(i + list.size() - 1) % list.size()], false);
    else if (lumenkit::Input::delaypressed(lumenkit::Key::DOWN, 6))
        chooseentry(list[(i + 1) % list.size()], false);
}

void Editormode::giveitemscreen() {
    auto& s = state();
    backbutton("playerselect");
    for (const auto& c : CATEGORIES) {
        Gui::moveto(c.x, 300);
        const bool current = s.equipmentselectionstate == c.label;
        if (!Art::getbutton(std::string("editorcategory") + c.label)
                 .showanddraw(c.label, current ? BLUE : GREY))
            continue;
        // The list is looked up after this loop, so a click here already shows the new category in
        // the same frame. Clicking the current category clears the selection too.
        s.equipmentselectionstate = c.label;
        clearselection();
    }
    const Names* list = itemcatalogue();
    if (list) cataloguelist(*list, false);
    if (list && !s.selectedequipment.empty()) arrowkeys(*list);
    // The upgrade travels as a "+" at the end of the name. The return keeps the rest of the page
    // from running once the scene has been changed.
    if (s.selectedequip && selectbutton()) {
        PickupEquipment::openfromeditor(s.selectedequipment + (s.selectedupgraded ? "+" : ""));
        changecurrentscene("playerselect");
        return;
    }
    // The tick stands first in the condition because the call also draws it; behind the other
    // tests it would vanish while no list is shown.
    if (upgradetick("Upgraded?") && list && listed(*list, s.selectedequipment)) remakeentry(false);
    if (!list || !s.selectedequip) return;
    s.selectedequip->draw();
    if (BuildConfig::state().show_upgradedandweakenedineditor) drawvariants();
}

void Editormode::learnspellscreen() {
    auto& s = state();
    backbutton("playerselect");
    Gui::moveto(30, 300);
    if (Art::getbutton("editorspells")
            .showanddraw("Spells", s.equipmentselectionstate == "Spells" ? BLUE : GREY))
        s.equipmentselectionstate = "Spells";
    // Read after the button, so the click that switches to the spells counts at once.
    const bool current = s.equipmentselectionstate == "Spells";
    // A sorted copy: the game's own list keeps its order, so seeded runs repeat.
    if (current && !s.equip_spells1)
        s.equip_spells1 = EquipmentCatalogue::sortednames(Gamedata::state().spelllist);
    if (current) cataloguelist(*s.equip_spells1, true);
    if (s.selectedequip && selectbutton()) {
        // Hands over the bare name whatever the tick says: on this page the tick changes the
        // preview alone.
        PickupEquipment::openfromeditor(s.selectedequipment);
        changecurrentscene("playerselect");
        return;
    }
    if (upgradetick("Preview upgrade?") && current && listed(*s.equip_spells1, s.selectedequipment))
        remakeentry(true);
    // Both are tested because card and spell are made separately, and the card can be missing
    // while a spell is still set.
    if (current && s.selectedequip && s.selectedspell)
        Game::drawwitchpickup(cardcentre(), 630, s.selectedspell, s.selectedequip, s.spellbacking,
                              true);
}

} // namespace states
