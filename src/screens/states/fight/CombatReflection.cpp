// "states.Combat" by name: the fight's state that commands, scripts and other screens read
// and write, the queue and the death check. The display objects stay the screen's own.
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/turns/CombatCommand.h"
#include "states/fight/Combat.h"

namespace states {

namespace {

using Memory = std::map<std::string, std::int32_t>;

// The map is built anew on each read, so a script that edits what it was given changes only its
// own copy; to change the fight's memory it has to assign a whole map back through the setter.
dyn::Value mapof(const Memory& memory) {
    dyn::Value out = dyn::Value::map();
    for (const auto& [name, left] : memory) out.asDict().set(name, dyn::Value(left));
    return out;
}

// Assigning replaces rather than merges: names absent from the new map are forgotten, and a value
// that is not a map leaves the memory empty.
Memory memoryof(const dyn::Value& v) {
    Memory memory;
    if (v.isDict())
        for (const auto& e : v.asDict().entries()) memory[e.first] = e.second.toInt();
    return memory;
}

} // namespace

// The class is built on the first call and the same object comes back from then on, which lets
// onscenelist recognise the current scene by comparing addresses.
const dyn::Class& Combat::reflection() {
    elements::CombatCommand::reflection();
    // The builder below takes the addresses of these fields, not their values, so the fight's
    // state has to stay at one address and be reset in place.
    auto& f = elements::Fight::state();
    // The quoted names are what scripts look up, and some differ from the field behind them:
    // message is exposed as currentmessage, equipmentfreeze as equipmentfreezekludge. A field can
    // be renamed without scripts noticing, a string cannot. countdownmemory goes through a getter
    // and a setter because its std::map has to be converted to and from a dynamic map.
    static const dyn::Class& cls =
        lifecycle(dyn::ClassBuilder<Combat>("states.Combat"))
            .staticField("commandqueue", &f.commandqueue)
            .staticField("commandqueuehistory", &f.commandqueuehistory)
            .staticField("queuedelay", &f.queuedelay)
            .staticField("combatmode", &f.combatmode)
            .staticField("state", &f.state)
            .staticField("turn", &f.turn)
            .staticField("turncount", &f.turncount)
            .staticField("forcescenechange", &f.forcescenechange)
            .staticField("canflee", &f.canflee)
            .staticField("fleedelay", &f.fleedelay)
            .staticField("attempttoflee", &f.attempttoflee)
            .staticField("flee_showprompt", &f.flee_showprompt)
            .staticField("limitbreaksfx", &f.limitbreaksfx)
            .staticField("limitusedthisturn", &f.limitusedthisturn)
            .staticField("showgold", &f.showgold)
            .staticField("initialstrikecheck", &f.initialstrikecheck)
            .staticField("preventfurtheractions", &f.preventfurtheractions)
            .staticField("selectspellslotmode", &f.selectspellslotmode)
            .staticField("playerhaswoncombat", &f.playerhaswoncombat)
            .staticField("defeatmonstertoneplayed", &f.defeatmonstertoneplayed)
            .staticField("isconfused", &f.isconfused)
            .staticField("previewingequipment", &f.previewingequipment)
            .staticField("previewtransition", &f.previewtransition)
            .staticField("showplayerequipment", &f.showplayerequipment)
            .staticField("showmonsterequipment", &f.showmonsterequipment)
            .staticField("showmessage", &f.showmessage)
            .staticField("currentmessage", &f.message)
            .staticField("playerlowhealthwarning", &f.playerlowhealthwarning)
            .staticField(
                "countdownmemory", [] { return mapof(elements::Fight::state().countdownmemory); },
                [](const dyn::Value& v) { elements::Fight::state().countdownmemory = memoryof(v); })
            .staticField("equipmentfreezekludge", &f.equipmentfreeze)
            .staticField("endcombatfreezekludge", &f.endcombatfreeze)
            .staticField("infinitecounter", &f.infinitecounter)
            .staticField("assetspreloaded", &f.assetspreloaded)
            .staticField("scriptstate", &f.scriptstate)
            .staticMethod("checktargetdeath", [] { checktargetdeath(); })
            .staticMethod("addcommand",
                          [](const std::string& cmd, const std::string& contents, double delay,
                             const dyn::Value& extra) { addcommand(cmd, contents, delay, extra); })
            .build();
    return cls;
}

} // namespace states
