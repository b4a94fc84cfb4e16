/*
 * Shows what the current player carries and offers the actions that change it, for the player
 * page. The player's layout (spellbook, deck or equipment) picks the branch in both playerdetails
 * and playeractions. Positions pass from one step to the next through the Gui cursor: a button
 * moves it and the list under it starts from Gui::get_y(), so the order of the calls is also the
 * order on the page. Pages and viewers are opened by setting their state first and changing the
 * scene after.
 */
#include "states/options/Editormode.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/FillRect.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelProgress.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/state/Inventory.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Gui.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Text.h"
#include "states/dungeon/Backpack.h"
#include "states/dungeon/Blacksmith.h"
#include "states/fight/LevelUpScreen.h"
#include "states/viewers/ViewDeck.h"
#include "states/viewers/ViewSpellbook.h"

namespace states {

namespace {

using elements::EquipmentLayout;
constexpr double LINE = 72;

// The id picks the text field in Art's pool, so each line drawn in a frame needs its own.
void line(const std::string& id, double x, double y, const std::string& text, bool small = true) {
    const auto& l = MyLocale::state();
    Art::gettextfield(id).drawno_translate(
        x, y, text, 0xFFFFFF, 1.0, small ? l.legiblefont : l.readablefont, lumenkit::Text::LEFT);
}

// A heading and one "  - name" line per card under it.
void cardlist(const std::string& id, double x, double y, const std::string& heading,
              const std::vector<std::shared_ptr<elements::Equipment>>& cards) {
    line(id, x, y, MyLocale::translate(heading) + ":");
    // Card i stands i + 1 lines under the heading, the first 72 below it, with its index added to
    // the heading's id. Entries are dereferenced unchecked, so the list must hold no null.
    for (std::size_t i = 0; i < cards.size(); ++i)
        line(id + std::to_string(i), x, y + LINE * static_cast<double>(i + 1),
             "  - " + MyLocale::translate(cards[i]->name) + cards[i]->namemodifier);
}

// A viewer opened behind a fade.
void fadeto(void (*open)(), const dyn::Class& (*screen)()) {
    // The work waits for the fade to end, after this function has returned, so both pointers are
    // captured by value. The viewer is opened before the scene changes to it, and the fade in
    // comes last.
    FadeControl::fadeout(FadeControl::completion([open, screen] {
        open();
        Editormode::changescene(screen());
        FadeControl::fadein();
    }));
}

// Draws at the Gui cursor, so the caller places it with moveto. Without an id the label supplies
// one: "Deck" becomes "editorDeck".
bool button(const std::string& label, const std::string& id = "") {
    return Art::getbutton(id.empty() ? "editor" + label : id).showanddraw(label);
}

void spellbookpanel() {
    const double y = Gui::get_y();
    auto& panel = Art::getfillrect("editorspellpanel");
    panel.show(30, y - 30, 1140, 840, 0x222222, 1.0);
    panel.draw();
    const auto& spells = elements::Spellbook::state().spells;
    // Shows the first six slots at most. An empty slot is skipped but keeps its place: slot 2 is
    // drawn 264 below slot 0 whether or not slot 1 is filled.
    for (std::size_t k = 0; k < spells.size() && k < 6; ++k)
        if (spells[k]) spells[k]->draw(60, y + 132 * static_cast<double>(k));
}

void decklist() {
    std::vector<std::shared_ptr<elements::Equipment>> cards;
    // Cards that carry no equipment have no name to print here and are left out, which also keeps
    // nulls from cardlist.
    for (const auto& card : elements::Deck::state().mastercardlist)
        if (card && card->equipment) cards.push_back(card->equipment);
    cardlist("editordeck", 30, Gui::get_y(), "Deck", cards);
}

void inventorylists(const elements::Fighter& p) {
    double y = Gui::get_y();
    // The gadget is the first skill on the player's skill card. Each link to it may be missing, so
    // each is tested before the next; the lists below move down a line even when no gadget is
    // printed.
    if (p.name == "Inventor") {
        const auto skillcard = p.getskillcard();
        const auto skills = skillcard ? skillcard->skills : nullptr;
        const auto first =
            skills && !skills->empty()
                ? std::dynamic_pointer_cast<elements::Skill>((*skills)[0].instancePtr())
                : nullptr;
        if (first)
            line("editorgadget", 30, y,
                 MyLocale::translate("Gadget") + ": " + MyLocale::translate(first->name));
        y += LINE;
    }
    std::vector<std::shared_ptr<elements::Equipment>> equipped;
    // Equipment with a skillcard set is not listed.
    for (const auto& card : p.equipment)
        if (card && card->skillcard.empty()) equipped.push_back(card);
    cardlist("editorinventory", 30, y, "Inventory", equipped);
    const auto& backpack = Inventory::state().backpack;
    // Without a backpack the heading still prints, over an empty list.
    cardlist("editorbackpack", 1000, y, "Backpack",
             backpack ? backpack->getlist() : std::vector<std::shared_ptr<elements::Equipment>>{});
}

// What the item and spell pages start from.
void freshselection(const std::string& category) {
    // The category must be a label the target page compares with, "Spells" or one of the item
    // categories, or that page shows no list.
    auto& s = Editormode::state();
    s.equipmentselectionstate = category;
    Editormode::clearselection();
    // Reset here because clearselection leaves the tick as it was.
    s.selectedupgraded = false;
}

void deckviewer(const char* mode) {
    ViewDeck::open(mode, "shop");
    Editormode::changescene(ViewDeck::reflection());
}

} // namespace

void Editormode::playerdetails(const elements::Fighter& p) {
    // The name is translated by itself first, then put into the translated sentence in place of
    // {selectedplayer}.
    auto fill = std::make_shared<dyn::Dict>();
    fill->set("selectedplayer", dyn::Value(MyLocale::translate(p.name)));
    line("editorcurrentplayer", 30, 720,
         MyLocale::variabletranslate("Current player: {selectedplayer}", dyn::Value::object(fill)),
         false);
    Gui::moveto(30, 900);
    switch (p.layout) {
    case EquipmentLayout::SPELLBOOK:
        if (button("Spellbook")) fadeto(ViewSpellbook::openequipment, ViewSpellbook::reflection);
        spellbookpanel();
        break;
    case EquipmentLayout::DECK:
        // The lambda captures nothing, which lets it turn into the plain function pointer fadeto
        // takes.
        if (button("Deck"))
            fadeto([] { ViewDeck::open("viewdeck", "shop"); }, ViewDeck::reflection);
        decklist();
        break;
    case EquipmentLayout::EQUIPMENT:
        if (button("Inventory")) fadeto(Backpack::openequipment, Backpack::reflection);
        inventorylists(p);
        break;
    }
}

// Returns true when "Learn Spell", a give button or "Upgrade" has changed the scene, so the caller
// can stop. Otherwise it ends with "Level Up" and leaves the cursor for the number fields.
bool Editormode::playeractions(const elements::Fighter& p) {
    line("editoractions", 2040, 756, MyLocale::translate("Actions") + ":");
    Gui::moveto(2040, 876);
    switch (p.layout) {
    case EquipmentLayout::SPELLBOOK:
        if (button("Learn Spell")) {
            freshselection("Spells");
            changecurrentscene("learnspell");
            return true;
        }
        Gui::moveto(2040, Gui::get_y() + 240);
        break;
    case EquipmentLayout::DECK:
        if (giveentrybutton("Give Card", "")) return true;
        // The deck's four buttons stand two by two, 780 apart across and 240 down, so "Level Up"
        // goes to the next row at 876 + 2 * 240 = 1356.
        Gui::moveto(2820, 876);
        if (button("Delete Card")) deckviewer("delete");
        Gui::moveto(2040, 1116);
        if (button("Upgrade Card")) deckviewer("upgrade");
        Gui::moveto(2820, 1116);
        if (button("Copy Card")) deckviewer("copyshop");
        Gui::moveto(2040, 1356);
        break;
    case EquipmentLayout::EQUIPMENT:
        if (giveentrybutton("Give Item", "giveitembutton")) return true;
        if (button("Upgrade", "upgradebutton")) {
            Blacksmith::open("levelup", nullptr);
            changescene(Blacksmith::reflection());
            return true;
        }
        break;
    }
    levelupbutton();
    return false;
}

bool Editormode::giveentrybutton(const std::string& label, const std::string& id) {
    if (!button(label, id)) return false;
    state().currentscreenmode = "player";
    // "All" opens the item page on the whole catalogue, with nothing selected and the upgrade tick
    // off.
    freshselection("All");
    changecurrentscene("giveitem");
    return true;
}

void Editormode::levelupbutton() {
    if (!button("Level Up", "levelupbutton")) return;
    auto& l = LevelUpScreen::state();
    // Grants the full amount the next level asks for, as if a battle had just paid it, and no gold
    // with it.
    l.giveexp = elements::LevelProgress::state().nextlevelexp;
    l.lastbattleexpreward = elements::LevelProgress::state().nextlevelexp;
    elements::LevelProgress::state().lastbattlegoldreward = 0;
    // The reward fields are filled before the scene changes; the screen's own state is set after
    // it.
    lumenkit::Scene::change(LevelUpScreen::reflection());
    // The screen opens on its victory animation, not on the experience count.
    LevelUpScreen::state().state = "youwinanimation";
    LevelUpScreen::state().statedelay = 0;
}

} // namespace states
