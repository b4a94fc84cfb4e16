/*
 * Builds a status from a type string and an amount, and keeps its text in step with the shown
 * number. make takes one of two paths by the type's prefix: a jinx carries its texts in the string
 * itself, while other types are looked up in the status table. Later changes go from add to
 * set_displayvalue, which has updatedescription rebuild the lines when the number differs. Lines
 * that don't come from the table or the jinx text are put in after that build, so the order of
 * steps in make and clone matters.
 */
#include "elements/statuses/StatusEffect.h"

#include <algorithm>
#include <cstdlib>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/StatusTemplate.h"
#include "elements/turns/Fight.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// Splits on every separator and keeps empty pieces: "a||b" gives "a", "" and "b". The list starts
// with one empty string, so even an empty text yields one piece and a caller may read the first
// without a check.
std::vector<std::string> pieces(const std::string& text, char sep) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = lumenkit::S::uppercase(text.substr(0, 1))[0];
    return text;
}

// A status without a living fighter does not count as the player's. The test for owner is needed
// because a null owner would otherwise equal a null player.
bool isplayer(const std::weak_ptr<Fighter>& f) {
    auto owner = f.lock();
    return owner && owner == Game::get_player();
}

// A status made without a fighter gets the enemy's rate, since isplayer is false for it.
std::int32_t poisondelta(const std::weak_ptr<Fighter>& f) {
    const Rules::State& r = Rules::state();
    return isplayer(f) ? r.playerpoisondelta : r.enemypoisondelta;
}

} // namespace

StatusEffect::Ptr StatusEffect::make(const std::string& t, std::int32_t v,
                                     const std::shared_ptr<Fighter>& f) {
    auto s = std::make_shared<StatusEffect>();
    s->type = lumenkit::S::lowercase(t);
    // A fallback name only: "frost" becomes "Frost". The table's display name or the jinx's own
    // name replaces it when there is one.
    s->name = capitalised(s->type);
    s->fighter = f;
    if (s->type.rfind("jinx_", 0) == 0) {
        // The text is passed as given, not in lower case, because the jinx's name and tooltip are
        // cut out of it and are shown to the player.
        s->asjinx(t, v);
    } else {
        s->fromtable(t, v);
        // Must follow fromtable, which fills the description this line is appended to.
        if (s->type == "poison") s->addpoisonline();
    }
    if (s->type == "vampire") {
        auto player = Game::player();
        // Replaces the table's lines as a whole for this one player name, so it too has to come
        // after fromtable.
        if (player && player->name == "Bear")
            s->description = {"Can only be killed with a wooden stake[;]", "or your bear hands."};
    }
    if (s->type == "infinite") Fight::state().infinitecounter = 0;
    return s;
}

void StatusEffect::asjinx(const std::string& t, std::int32_t v) {
    // For example "jinx_2|Slow Down|Lose a die" gives the type "jinx_2", the name "Slow_Down" and
    // the tooltip "Lose a die". Missing pieces become empty strings, which is what happens when
    // clone passes the bare type.
    const std::vector<std::string> parts = pieces(t, '|');
    type = parts[0];
    jinxname = parts.size() > 1 ? parts[1] : std::string();
    std::replace(jinxname.begin(), jinxname.end(), ' ', '_');
    jinxtooltipdescription = parts.size() > 2 ? parts[2] : std::string();
    jinx = true;
    name = jinxname;
    symbol = "jinx";
    stacks = true;
    value = _displayvalue = v;
    updatedescription();
}

// A type the table does not know keeps the amount asked for, so a status named only by a
// script or a mod still acts; it has no description and does not stack.
void StatusEffect::fromtable(const std::string& t, std::int32_t v) {
    statustemplate = Gamedata::getstatustemplate(t);
    if (!statustemplate) {
        value = _displayvalue = v;
        return;
    }
    name = statustemplate->displayname;
    symbol = statustemplate->symbol;
    stacks = statustemplate->stacks;
    // A status that does not stack ignores the amount asked for and starts at 1; asking for 4
    // still gives 1.
    value = _displayvalue = stacks ? v : 1;
    remove_at_endturn = statustemplate->removeatendturn;
    remove_at_startturn = statustemplate->removeatstartturn;
    invisible = statustemplate->invisible;
    updatedescription();
}

void StatusEffect::addpoisonline() {
    // No lines means the table had no text for poison, and a lone line about its change is not
    // added.
    if (description.empty()) return;
    const std::int32_t change = poisondelta(fighter);
    if (change == 0) return;
    // Looked up as a template, so a translation can place the amount itself.
    dyn::Value amount = dyn::Value::object();
    // The sentence already says up or down, so only the size goes in: a change of -1 reads as
    // reduced by 1.
    amount.asDict().set("amount", dyn::Value(std::abs(change)));
    description.push_back(MyLocale::variabletranslate(
        change < 0 ? "Reduced by {amount} on each turn." : "Increases by {amount} on each turn.",
        amount));
}

void StatusEffect::add(std::int32_t amount) {
    // Stacking 3 with 2 more gives 5. Without stacking, 1 and 3 give 3, and a further 2 leaves it
    // at 3. The value is written before the shown number because the rebuilt jinx text picks its
    // wording by value.
    value = stacks ? value + amount : std::max(value, amount);
    set_displayvalue(value);
}

std::int32_t StatusEffect::set_displayvalue(std::int32_t v) {
    // An unchanged number leaves the description alone, including any lines appended to it since
    // the last build.
    if (v != _displayvalue) {
        _displayvalue = v;
        updatedescription();
    }
    return _displayvalue;
}

void StatusEffect::updatedescription() {
    // The jinx test comes first since a jinx has no table entry. A status with neither keeps
    // whatever description it has.
    if (jinx) {
        // One text with a place for the jinx, so a language may order the two.
        dyn::Value vars = dyn::Value::object();
        vars.asDict().set("jinx", dyn::Value(MyLocale::translate(jinxtooltipdescription)));
        description = {MyLocale::variabletranslate(
            value == 1 ? "In 1 turn[;] {jinx}." : "In <value> turns[;] {jinx}.", vars)};
    } else if (statustemplate) {
        description = Game::splittrimandtranslate(statustemplate->description);
    } else {
        return;
    }
    // The lines are filled in with the shown number, which can differ from value when it is set by
    // itself.
    for (std::string& line : description) line = Game::statusstring(line, _displayvalue);
}

// Runs make again, which finds the table entry and sets the jinx flag from the type, then copies
// the state that may have changed since. The copy points at the same fighter but is not added to
// it here.
StatusEffect::Ptr StatusEffect::clone() const {
    Ptr c = make(type, value, fighter.lock());
    c->stacks = stacks;
    c->symbol = symbol;
    c->col = col;
    // Needed because make starts a non-stacking status at 1; one raised to 3 by add would
    // otherwise come back as 1.
    c->value = value;
    c->set_displayvalue(_displayvalue);
    c->name = name;
    // Has to stay after set_displayvalue, which may rebuild the lines. A jinx would then be
    // described with an empty tooltip, as its texts are not yet copied at that point.
    c->description = description;
    c->remove_at_endturn = remove_at_endturn;
    c->remove_at_startturn = remove_at_startturn;
    c->selfinflicted = selfinflicted;
    c->invisible = invisible;
    // An undone turn gives a jinx back whole: its texts, script and caster come with it.
    c->jinxname = jinxname;
    c->jinxtooltipdescription = jinxtooltipdescription;
    c->jinxcarddescription = jinxcarddescription;
    c->jinxscript = jinxscript;
    c->jinxcastby = jinxcastby;
    return c;
}

// Removal goes by type, not by this object. It does nothing once the fighter is gone.
void StatusEffect::removenow() {
    if (auto f = fighter.lock()) f->removestatus(type);
}

// With symbol "fire", an untranslated name "Fire" and 3 shown, a stacking status gives
// "[fire]Fire_3" and a non-stacking one "[fire]Fire". Without a symbol the plain name is returned,
// with neither translation nor number.
std::string StatusEffect::toshortString() const {
    if (invisible) return "";
    if (symbol.empty()) return name;
    const std::string shown = "[" + symbol + "]" + MyLocale::translate(name);
    return stacks ? shown + "_" + std::to_string(_displayvalue) : shown;
}

// The same status gives "[fire]3" here. Spaces around the symbol are trimmed, unlike in the longer
// form.
std::string StatusEffect::totinyString() const {
    if (invisible) return "";
    if (symbol.empty()) return name;
    const std::string shown = "[" + lumenkit::S::trimspaces(symbol) + "]";
    return stacks ? shown + std::to_string(_displayvalue) : shown;
}

// There is always at least the heading line; the invisible flag is not looked at here.
std::vector<std::string> StatusEffect::tooltiplines() const {
    std::vector<std::string> lines{"[" + symbol + "]_" + MyLocale::translate(name) + "[]"};
    for (const std::string& line : description) lines.push_back(MyLocale::translate(line));
    return lines;
}

const dyn::Class& StatusEffect::reflection() {
    using S = StatusEffect;
    // Scripts reach the shown number in two ways: "displayvalue" goes through the setter and
    // rebuilds the description, while "_displayvalue" writes the bare field and leaves the lines
    // as they are. Writing "value" changes neither the shown number nor the text.
    static const dyn::Class& cls =
        dyn::ClassBuilder<S>("elements.StatusEffect")
            .factory([](std::span<const dyn::Value> a) {
                // Reading past the end gives a default value instead, so a script may leave out
                // trailing arguments.
                auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : dyn::Value(); };
                auto f = Fighter::of(arg(2));
                return make(dyn::Std::string(arg(0)), dyn::Std::toInt(arg(1)), f);
            })
            .field("stacks", &S::stacks)
            .field("symbol", &S::symbol)
            .field("col", &S::col)
            .property("displayvalue", "get_displayvalue", "set_displayvalue")
            .field("_displayvalue", &S::_displayvalue)
            .field("value", &S::value)
            .field("type", &S::type)
            .field("name", &S::name)
            .field("description", &S::description)
            .field("remove_at_endturn", &S::remove_at_endturn)
            .field("remove_at_startturn", &S::remove_at_startturn)
            .field("selfinflicted", &S::selfinflicted)
            .field("invisible", &S::invisible)
            .field("template", &S::statustemplate)
            .field("jinx", &S::jinx)
            .field("jinxname", &S::jinxname)
            .field("jinxtooltipdescription", &S::jinxtooltipdescription)
            .field("jinxcarddescription", &S::jinxcarddescription)
            .field("jinxscript", &S::jinxscript)
            .field("jinxcastby", &S::jinxcastby)
            .field("fighter", &S::fighter)
            .method("add", &S::add)
            .method("clone", &S::clone)
            .method("removenow", &S::removenow)
            .method("get_displayvalue", &S::get_displayvalue)
            .method("set_displayvalue", &S::set_displayvalue)
            .method("toshortString", &S::toshortString)
            .method("totinyString", &S::totinyString)
            .method("updatedescription", &S::updatedescription)
            .build();
    return cls;
}

} // namespace elements
