/*
 * Builds statuses from a type string and a value, and merges further amounts into them. The string
 * is split at '|' and its first piece, in lower case, becomes the type; that type then decides
 * whether the remaining fields come from the string itself (a jinx) or from the status table. The
 * stacks flag set at that point later steers how add merges.
 */
#include "elements/StatusEffect.h"

#include <algorithm>

#include "dyn/ClassBuilder.h"
#include "game/Gamedata.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// Starts with one empty piece, so the result is never empty and make can read parts[0] even for
// empty text. Empty pieces are kept: "a||b" gives "a", "" and "b".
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

// A type without a table entry is still a usable status: it shows its type as its name and keeps
// the field defaults, so it does not stack and has no end-of-turn removal.
void fromtable(StatusEffect& s) {
    auto t = Gamedata::getstatustemplate(s.type);
    if (!t) {
        s.name = s.type;
        return;
    }
    s.name = t->displayname.empty() ? t->name : t->displayname;
    s.symbol = t->symbol;
    s.description = {t->description};
    s.stacks = t->stacks;
    s.remove_at_endturn = t->removeatendturn;
    s.remove_at_startturn = t->removeatstartturn;
    s.invisible = t->invisible;
}

// For "jinx_1|Bad_Luck|Lose 2" the name becomes "Bad Luck" and the tooltip "Lose 2". Underscores
// turn into spaces in the name but stay in the tooltip, and a missing third piece leaves the
// tooltip empty.
void asjinx(StatusEffect& s, const std::vector<std::string>& parts) {
    s.jinx = true;
    s.stacks = true;
    s.symbol = "jinx";
    s.jinxname = parts.size() > 1 ? parts[1] : std::string();
    std::replace(s.jinxname.begin(), s.jinxname.end(), '_', ' ');
    s.name = s.jinxname;
    s.jinxtooltipdescription = parts.size() > 2 ? parts[2] : std::string();
    s.description = {s.jinxtooltipdescription};
}

} // namespace

std::shared_ptr<StatusEffect> StatusEffect::make(const std::string& type, std::int32_t value,
                                                 const dyn::InstancePtr& owner) {
    auto s = std::make_shared<StatusEffect>();
    const std::vector<std::string> parts = pieces(type, '|');
    s->type = lumenkit::S::lowercase(parts[0]);
    s->value = s->displayvalue = value;
    // Held weakly, so a status does not keep its owner alive.
    s->owner = owner;
    // The type is already in lower case, so "JINX_1|name" matches too. A bare "jinx_1" has no name
    // piece and is looked up in the table instead.
    if (s->type.rfind("jinx_", 0) == 0 && parts.size() > 1)
        asjinx(*s, parts);
    else
        fromtable(*s);
    return s;
}

// From 3, adding 2 gives 5 when stacking and stays 3 otherwise. The shown number is reset to the
// new value, dropping any difference a script had set.
void StatusEffect::add(std::int32_t amount) {
    value = stacks ? value + amount : std::max(value, amount);
    displayvalue = value;
}

std::shared_ptr<StatusEffect> StatusEffect::copy() const {
    return std::make_shared<StatusEffect>(*this);
}

std::vector<std::string> StatusEffect::tooltiplines() const {
    // Symbol "fire" and name "Fire" give "[fire]_Fire[]".
    std::vector<std::string> lines{"[" + symbol + "]_" + name + "[]"};
    lines.insert(lines.end(), description.begin(), description.end());
    return lines;
}

const dyn::Class& StatusEffect::reflection() {
    using S = StatusEffect;
    static const dyn::Class& cls = dyn::ClassBuilder<S>("elements.StatusEffect")
                                       .field("type", &S::type)
                                       .field("value", &S::value)
                                       .field("displayvalue", &S::displayvalue)
                                       .field("stacks", &S::stacks)
                                       .field("symbol", &S::symbol)
                                       .field("name", &S::name)
                                       .field("description", &S::description)
                                       .field("invisible", &S::invisible)
                                       .field("remove_at_startturn", &S::remove_at_startturn)
                                       .field("remove_at_endturn", &S::remove_at_endturn)
                                       .field("selfinflicted", &S::selfinflicted)
                                       .field("jinx", &S::jinx)
                                       .field("jinxname", &S::jinxname)
                                       .field("jinxtooltipdescription", &S::jinxtooltipdescription)
                                       .field("jinxcarddescription", &S::jinxcarddescription)
                                       .field("jinxscript", &S::jinxscript)
                                       .field("jinxcastby", &S::jinxcastby)
                                       .method("add", &S::add)
                                       .build();
    return cls;
}

} // namespace elements
