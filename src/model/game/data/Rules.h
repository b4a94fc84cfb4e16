#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dyn/SharedList.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}

// The run-wide modifiers of the current run. Every run starts from reset(); remix,
// challenge and episode scripts then change the fields and call the operations by name.
class Rules {
public:
    struct State {
        std::int32_t playerpoisondelta = 0;
        std::int32_t enemypoisondelta = 0;
        bool upgradeplayerequipment = false;
        bool upgradeenemyequipment = false;
        double enemyhpadjust = 0;
        bool enemiescanthrowdice = false;
        std::int32_t hpchangeonlevelup = 0;
        // Parallel lists, one entry per innate status: name, amount, first turn only.
        dyn::SharedList<std::string> playerinnatestat;
        dyn::SharedList<std::int32_t> playerinnatestatamount;
        dyn::SharedList<bool> playerinnatestat_firstturnonly;
        dyn::SharedList<std::string> enemyinnatestat;
        dyn::SharedList<std::int32_t> enemyinnatestatamount;
        dyn::SharedList<bool> enemyinnatestat_firstturnonly;
        // One entry per turn, each a list of die values.
        dyn::SharedList<std::vector<std::int32_t>> _stackplayerdice;
        dyn::SharedList<std::vector<std::int32_t>> _stackenemydice;
        std::int32_t burningdicecost = 0;
        std::int32_t alternateshockcost = 0;
        std::string shocktype;
        bool mimiccurse = false;
        bool monstermode = false;
        std::int32_t robot_startingcpu = 0;
        bool robot_nogoingback = false;
        std::int32_t robot_requestodds = 0;
        std::int32_t robot_errorpenalty = 0;
        bool witch_randomspellslot = false;
        bool inventor_inspiration = false;
        bool inventor_blindinspiration = false;
        std::int32_t _inventor_gadgets = 0;
        std::int32_t inventor_equipmentrust = 0;
        bool levelup_giveleveluprewards = false;
        std::int32_t bonusdamage = 0;
        bool ignitedice = false;
        dyn::SharedList<std::int32_t> igniterange;
        std::int32_t limitbreakcost = 0;
        bool equipmentrechargesbetweenturns = false;
        std::int32_t superenemieslevel2 = 0;
        std::int32_t superenemieslevel3 = 0;
        std::int32_t superenemieslevel4 = 0;
        std::int32_t superenemieslevel5 = 0;
        bool doublechests = false;
        bool remix = false;
        std::int32_t curseodds = 0;
        std::int32_t alternatedodgeodds = 0;
        bool bigequipmentmode = false;
        bool destroymatchingdice = false;
        bool lowhpmusic = false;
        bool includerareenemies = false;
        // A map from replaced name to replacement, or null until the first substitution.
        dyn::Value substitutions;
        dyn::SharedList<std::string> excludedenemies;
        dyn::SharedList<std::string> includedenemies;
        dyn::SharedList<std::string> extrascript_startcombat;
        dyn::SharedList<std::string> extrascript_aftercombat;
        dyn::SharedList<std::string> extrascript_beforestartturn;
        dyn::SharedList<std::string> extrascript_onstartturn;
        dyn::SharedList<std::string> extrascript_endturn;
        dyn::SharedList<std::string> extrascript_playerequipmentuse;
        dyn::SharedList<std::string> extrascript_enemyequipmentuse;
        dyn::SharedList<std::string> alternatestatus;
        dyn::SharedList<std::string> jackpotskills;
        dyn::SharedList<std::string> jackpotskills_lowodds;
        bool modifyenemydicerange = false;
        dyn::SharedList<std::int32_t> actualenemydicerange;
        bool modifyplayerdicerange = false;
        dyn::SharedList<std::int32_t> actualplayerdicerange;
        // Before the first run every field holds its type's zero.
        void reset() { *this = State(); }
    };
    static State& state();

    static void reset();
    static void enemydicerange(const std::vector<std::int32_t>& range);
    static void playerdicerange(const std::vector<std::int32_t>& range);
    static void excludeenemies(const std::vector<std::string>& names);
    static void includeenemies(const std::vector<std::string>& names);
    static void setalternate(const std::string& status);
    static bool hasalternate(const std::string& status);
    static void stackplayerdice(const std::vector<std::vector<std::int32_t>>& sequence,
                                bool resetsequence = false, bool loopsequence = true);
    static void stackenemydice(const std::vector<std::vector<std::int32_t>>& sequence,
                               bool resetsequence = false, bool loopsequence = true);
    static void addplayerinnatestatus(const std::string& status, std::int32_t amount = 1,
                                      bool firstturnonly = false);
    static void addenemyinnatestatus(const std::string& status, std::int32_t amount = 1,
                                     bool firstturnonly = false);
    // Raises for a hook name outside the seven.
    static void addextrascript(const std::string& script, const std::string& hook);
    // Raises for any level but 2.
    static void addsuperenemies(std::int32_t level);
    static void inventor_setgadgets(std::int32_t count);
    static void makeallequipmentbig();
    static void mixedupshops();
    static void substitute(const std::string& from, const std::string& to);
    static void switchtofinderskeepers();
    static void switchtoitllbefine();

    // The replacement recorded for a name, if any.
    static const dyn::Value* substitution(const std::string& name);

    // "Rules": every field and operation by name, in the class's order.
    static const dyn::Class& reflection();

private:
    static dyn::SharedList<std::string>* extrascriptlist(const std::string& hook);
};
