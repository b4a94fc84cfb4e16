/*
 * Keeps the party's shared state and builds or draws the cards that depend on it. The switch check
 * and the party-size line both read partysize, which nothing here derives from cardlist, so code
 * that changes the list must update the count too. Drawing also stores its text object in the
 * state, where it lasts until a reset.
 */
#include "standins/MonstermodeStandin.h"

#include <algorithm>

#include "displayobjects/EquipmentPanel.h"
#include "displayobjects/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"

MonstermodeStandin::State& MonstermodeStandin::state() {
    static State s;
    return s;
}

void MonstermodeStandin::sortcards() {
    auto& list = state().cardlist;
    // Members with equal names keep their relative order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Member& a, const Member& b) { return a.name < b.name; });
}

std::shared_ptr<elements::Equipment>
MonstermodeStandin::createpreviewequipment(const std::string& name) {
    auto card = std::make_shared<elements::Equipment>();
    card->name = name;
    return card;
}

bool MonstermodeStandin::canswitch() {
    const State& s = state();
    // With maxswitches 1, the first switch passes (0 < 1) and a second fails (1 < 1); a party of
    // one can never switch.
    return s.switchesthisturn < s.maxswitches && s.partysize >= 2;
}

std::shared_ptr<elements::templates::EquipmentTemplate>
MonstermodeStandin::createmonstercard(const std::string& name) {
    const auto member = Gamedata::getfightertemplate(name);
    // An unknown fighter name gives null, so callers must check the result.
    if (!member) return nullptr;
    auto t = elements::templates::EquipmentTemplate::alloc();
    t->name = member->name;
    t->size = 2;
    t->category = elements::ItemCategory::MONSTERCARD;
    t->fulldescription = member->description;
    return t;
}

void MonstermodeStandin::drawskillcard(elements::Equipment& card, double x, double y) {
    card.currentheight = card.height;
    displayobjects::EquipmentPanel::of(card).draw(card, card.tx, card.ty, 1.0);
    // The backing starts 24 below the card: y 100 and height 400 give 524, which a draw scale of
    // 0.5 turns into 262 for the box.
    const double backy = y + card.height + 24;
    const double z = Screen::state().drawscale;
    lumenkit::Gfx::fillbox(x * z, backy * z, card.width * z, 168 * z, lumenkit::Col::BLACK, 1.0);
    State& s = state();
    auto values = std::make_shared<dyn::Dict>();
    values->set("totalpartysize", dyn::Value(s.partysize));
    const std::string line =
        s.partysize == 1 ? MyLocale::translate("Last fighter")
                         : MyLocale::variabletranslate("{totalpartysize} fighters remaining",
                                                       dyn::Value::object(values));
    // Created on the first draw and reused afterwards, so later frames only replace its text.
    if (!s.switchfighterstext) s.switchfighterstext = std::make_shared<displayobjects::Print>();
    s.switchfighterstext->internalprint(card.x + 12 + static_cast<int>(card.width * 0.5),
                                        backy + 30, line, lumenkit::Col::WHITE, 1.0,
                                        MyLocale::state().headerfont, lumenkit::Text::CENTER);
    s.switchfighterstext->draw();
}
