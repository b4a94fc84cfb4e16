/*
 * Runs a turn's requests for dice and shows their odds and results. A press in drawbuttons goes to
 * roulettespin, which draws against grantchance, records the outcome in rollhistory and then
 * either rolls the wanted die or closes that value and calls errorcard. The history is drawn after
 * the buttons, so an outcome shows in the same frame. It also sets the odds, so clearhistory has
 * to run at each new turn to bring back the first request's better chance and reopen the values.
 */
#include "displayobjects/cards/RobotRequestPanel.h"

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "lumenkit/Col.h"
#include "lumenkit/Random.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

using CardPtr = std::shared_ptr<elements::Equipment>;
// The face given to dicebutton for a refused value, one past the six real ones.
constexpr int CLOSEDFACE = 7;
constexpr std::size_t HISTORY = 8;

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

// A refused request errors one ready card of the player: the last Fuse, else one at random.
void errorcard(elements::Fighter& robot) {
    std::vector<CardPtr> candidates;
    CardPtr fuse;
    for (const CardPtr& c : robot.equipment)
        if (c->skillcard.empty() && !(c->onceperbattle && c->usedthisbattle) && c->ready) {
            candidates.push_back(c);
            if (c->name == "Fuse") fuse = c;
        }
    if (candidates.empty()) return;
    // The random pick is made even when a Fuse then replaces it, so having a Fuse does not change
    // how many random draws are used.
    CardPtr target = *lumenkit::Random::pick(candidates);
    if (fuse) target = fuse;
    // An immune card still absorbs the error: it keeps its dice and stays ready, and no other card
    // is tried in its place.
    if (target->immunetoerrors) {
        target->animate("immuneerror", 0, true);
        return;
    }
    target->animate("error", 0, true);
    // Loops over a copy, so the loop stays valid even if consuming a die alters the card's own
    // list.
    for (const auto& d : std::vector<elements::Equipment::DicePtr>(target->assigneddice))
        if (d) d->consumedice();
    target->ready = target->active = false;
}

// A list of flags as scripts read it.
template <class List>
dyn::Value flags(const List& list) {
    // Scripts get a fresh array, so writing to it leaves the panel's flags alone. The unused index
    // 0 of buttonavailable is kept, so scripts index it by die value too.
    dyn::Array out;
    for (const bool b : list) out.push_back(dyn::Value(b));
    return dyn::Value::array(std::move(out));
}

} // namespace

RobotRequestPanel* RobotRequestPanel::of(Card& card) {
    // A card without a panel gives null as well, since a dynamic_cast of a null pointer is null.
    return dynamic_cast<RobotRequestPanel*>(card.equipmentpanel.get());
}

// drawodds takes the front of robottextfield, so the count of prints must stay at least 1; false
// means that taking a jackpot reward here runs no echo scripts.
RobotRequestPanel::RobotRequestPanel() : RobotCardPanel(1, false) {}
RobotRequestPanel::~RobotRequestPanel() = default;

// A new face starts the turn's history afresh.
void RobotRequestPanel::buildface(Card&) { clearhistory(); }

void RobotRequestPanel::drawface(Card& e, double px, double, const elements::Fighter*) {
    const int middle = centre(e, px);
    const int step = static_cast<int>(e.width / 5);
    drawbuttons(e, middle - step - 123, middle + step - 123);
    drawodds(e, middle);
    drawhistory(e, middle);
}

void RobotRequestPanel::drawbuttons(Card& e, int left, int right) {
    for (std::int32_t n = 1; n <= 6; ++n) {
        // Odd values stand left and even ones right, in rows 270 apart: 1 and 2 are 50 below the
        // card's top, 3 and 4 are 320, 5 and 6 are 590.
        Gui::moveto(n % 2 ? left : right, e.y + 50 + 270 * ((n - 1) / 2));
        Button& b = Art::getbutton("robotrequest_" + std::to_string(n));
        const bool open = buttonavailable[static_cast<std::size_t>(n)];
        // dicebutton is called first, so the buttons are still drawn while the fight blocks
        // actions. A press on a closed value can pass this test, but roulettespin turns it away.
        if (b.dicebutton(open ? n : CLOSEDFACE) && !elements::Fight::state().preventfurtheractions)
            roulettespin(n);
    }
}

void RobotRequestPanel::drawodds(Card& e, int middle) {
    auto values = std::make_shared<dyn::Dict>();
    values->set("odds", dyn::Value(Rules::state().robot_requestodds));
    const std::string line = MyLocale::variablestring(
        MyLocale::translate("{odds}% of rolls cause errors"), dyn::Value::object(values));
    Print& odds = *robottextfield.front();
    // The readable face: the small one is drawn 8 pixels tall on a 1280 x 720 window.
    odds.internalprint(middle, e.y + e.height - 210, line, lumenkit::Col::WHITE, 1.0,
                       MyLocale::state().readablefont, lumenkit::Text::CENTER);
    odds.draw();
}

void RobotRequestPanel::drawhistory(Card& e, int middle) {
    // A ninth result pushes out the oldest. This never empties the list, so grantchance stays at
    // the full odds.
    if (rollhistory.size() > HISTORY) rollhistory.erase(rollhistory.begin());
    const std::size_t count = rollhistory.size();
    for (std::size_t i = 0; i < HISTORY; ++i) {
        DrawImage& slot = Art::getdrawimage("robotrollhistory" + std::to_string(i));
        // Tile 18 marks a granted request, 17 a refused one and 1 a slot not yet used. Only the
        // next slot to fill is drawn at full strength; with eight results there is none.
        const int tile = i < count ? (rollhistory[i] ? 18 : 17) : 1;
        slot.showtile(static_cast<int>(middle - 376) + 94.0 * static_cast<double>(i),
                      e.y + e.height - 90, "ui/symbols", tile, i == count ? 1.0 : 0.5);
    }
}

void RobotRequestPanel::clearhistory() {
    rollhistory.clear();
    buttonavailable.fill(true);
}

double RobotRequestPanel::grantchance() const {
    const double odds = Rules::state().robot_requestodds;
    // The first request of a turn carries half the risk: odds of 40 give a chance of 80 at first
    // and 60 afterwards.
    return 100 - odds * (rollhistory.empty() ? 0.5 : 1);
}

bool RobotRequestPanel::roulettespin(std::int32_t n) {
    if (n < 1 || n > 6 || !buttonavailable[static_cast<std::size_t>(n)]) return false;
    const auto robot = player();
    if (!robot) return false;
    // Has to be drawn before the result is added, because grantchance looks at whether the history
    // is still empty.
    const bool granted = lumenkit::Random::chance(grantchance());
    rollhistory.push_back(granted);
    if (granted) {
        // A granted value stays open, so it can be requested again in the same turn.
        Game::robotroll(robot, 0, 0, n);
        ++robot->roll_totaldice;
        Game::robotactivateequipment(robot);
        return true;
    }
    buttonavailable[static_cast<std::size_t>(n)] = false;
    errorcard(*robot);
    return false;
}

const dyn::Class& RobotRequestPanel::reflection() {
    using T = RobotRequestPanel;
    // Built once, on the first call, and shared by later ones.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.RobotRequestPanel", &EquipmentPanel::reflection())
            .constructor<>()
            .field("rollhistory", [](T& p) { return flags(p.rollhistory); })
            .field("buttonavailable", [](T& p) { return flags(p.buttonavailable); })
            .method("clearhistory", &T::clearhistory)
            .method("roulettespin", &T::roulettespin)
            .build();
    return cls;
}

} // namespace displayobjects
