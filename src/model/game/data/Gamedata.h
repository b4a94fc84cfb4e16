#pragma once

#include <cstdint>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "dyn/SharedList.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/ChallengeTemplate.h"
#include "elements/templates/CreditTemplate.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/templates/ItemTemplate.h"
#include "elements/templates/JesterLevelTemplate.h"
#include "elements/templates/RemixTemplate.h"
#include "elements/templates/ShopkeeperTemplate.h"
#include "elements/templates/SpellTemplate.h"
#include "elements/templates/StatusTemplate.h"

namespace dyn {
class Class;
}

// Every list of content records loaded from the data tables, the loaders that fill them
// and the lookups by name. Bad rows are reported (loadwarnings) and skipped; nothing a
// table holds stops the load.
class Gamedata {
public:
    // The lists scripts reach by name are shared with them (changed in place).
    template <class T>
    using List = dyn::SharedList<std::shared_ptr<T>>;
    using SharedNames = dyn::SharedList<std::string>;
    using Names = std::vector<std::string>;
    using EquipmentTemplate = elements::templates::EquipmentTemplate;
    using SpellTemplate = elements::templates::SpellTemplate;
    using FighterTemplate = elements::templates::FighterTemplate;
    using ItemTemplate = elements::templates::ItemTemplate;
    using CharacterTemplate = elements::templates::CharacterTemplate;
    using RemixTemplate = elements::templates::RemixTemplate;
    using StatusTemplate = elements::templates::StatusTemplate;
    using ShopkeeperTemplate = elements::templates::ShopkeeperTemplate;
    using ChallengeTemplate = elements::templates::ChallengeTemplate;
    using CreditTemplate = elements::templates::CreditTemplate;

    struct State {
        List<EquipmentTemplate> equipmenttemplates;
        SharedNames equipmentlist;
        SharedNames completeequipmentlist;
        List<SpellTemplate> spelltemplates;
        List<SpellTemplate> spelltemplates_vanilla;
        List<SpellTemplate> spelltemplates_paralleluniverse;
        SharedNames spelllist;
        List<FighterTemplate> fightertemplates;
        SharedNames fighterlist;
        SharedNames fighterlist_enemies;
        List<ItemTemplate> itemtemplates;
        SharedNames itemlist;
        List<CharacterTemplate> charactertemplates;
        SharedNames characterlist;
        List<RemixTemplate> remixtemplates;
        List<StatusTemplate> statustemplates;
        List<ShopkeeperTemplate> shopkeepertemplates;
        List<ChallengeTemplate> challengetemplates;
        List<CreditTemplate> credits;
        // finaleparty.csv: the finale's heroes, one row each.
        List<FighterTemplate> finaleparty;
        // The Jester's six levels, in order.
        std::vector<elements::templates::JesterLevelTemplate> jesterlevels;
        // Every row, column and line the tables refused since loadall began, in order.
        Names loadwarnings;
        // Of those, the script cells and files that do not parse.
        Names scriptsyntaxerrors;
        // Per file: the warnings listed, those past the list only counted, and for each
        // kind listed (its reason and consequence) the text shown and the lines like it.
        struct FileWarnings {
            struct Kind {
                std::string shown;
                std::int32_t line = 0, more = 0, lastline = 0;
            };
            std::size_t listed = 0;
            std::size_t unlisted = 0;
            std::map<std::string, Kind> kinds;
        };
        std::map<std::string, FileWarnings> warningsperfile;
        void reset() { *this = State(); }
    };
    static State& state();

    // The start-up's data loading: every table in order, the load warnings cleared first.
    static void loadall();

    static void loadequipmentdata();
    static void loadfighterdata();
    static void loaditemdata();
    static void loadcharacterandepisodedata();
    static void loadremixdata();
    static void loadstatusdata();
    static void loadshopkeepertext();
    static void loadchallengedata();
    static void loadcredits();
    static void loadfinalepartydata();
    static void loadjesterdata();

    static std::shared_ptr<EquipmentTemplate> getequipmenttemplate(const std::string& name);
    static std::shared_ptr<FighterTemplate> getfightertemplate(const std::string& name);
    static std::shared_ptr<ItemTemplate> getitemtemplate(const std::string& name);
    static std::shared_ptr<RemixTemplate> getremixtemplate(const std::string& name);
    static std::shared_ptr<StatusTemplate> getstatustemplate(const std::string& name);
    static std::shared_ptr<ChallengeTemplate> getchallengetemplate(const std::string& name);
    static std::shared_ptr<CharacterTemplate> getchar(const std::string& name);
    // Raises for an unknown name.
    static std::shared_ptr<SpellTemplate> getspelltemplate(const std::string& name);
    static std::shared_ptr<CreditTemplate> getcredit(const std::string& name);
    // A finale hero's row (name without "The "); for a name without one, a stand-in.
    static std::shared_ptr<FighterTemplate> getfinalemember(const std::string& name);
    static Names getshopkeeperlines(const std::string& speaker, std::int32_t intensity);
    static Names completeenemylist(std::int32_t level);
    static Names randomenemylist(std::int32_t level, std::int32_t count = -1);
    static std::string sanitisescript(const std::string& cell);
    static std::string upgradeeffect(const std::string& keyword);

    // Registers every template, vocabulary and table class by name; any use of the
    // class by name does it too.
    static void registerclasses();
    // "Gamedata": the lists, loaders and lookups by name.
    static const dyn::Class& reflection();
};
