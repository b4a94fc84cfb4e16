// Every member the profile, run save, mechanics and mod loader name is reachable by name
// once the start-up chain has registered the classes; what writes or deletes a file stays
// out of scripts' reach.
#include "support/game/FightFixture.h"

#include <string>
#include <vector>

#include "dyn/Class.h"
#include "dyn/EnumType.h"
#include "dyn/Registry.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/mechanics/Deck.h"
#include "elements/templates/FighterTemplate.h"
#include "game/app/ApplicationMain.h"
#include "game/data/Gamedata.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/CharacterSelect.h"

namespace {

// One class under its registered name, with the members to look for. The list does not say whether
// a member belongs to an instance or to the class, since the test accepts either.
struct Named {
    const char* cls;
    std::vector<const char*> members;
};

// The table checks presence alone: a member that exists with another type or argument count still
// passes. Classes and members hidden from scripts belong here too, because the lookups are made
// with host access. When a member that is reached by name is renamed, its entry has to change with
// it; the last test, which expects some of these names to be absent for scripts, depends on them
// being spelled as here.
const std::vector<Named> NAMED = {
    {"Savedata",
     {"currfile",
      "currdata",
      "progress",
      "language",
      "languageselected",
      "languageversion",
      "fullscreen",
      "cloudfiles",
      "requestsaveatnextfade",
      "requestsaveenemylastwordprogressatnextfade",
      "fname",
      "readsave",
      "writesave",
      "setsavefile",
      "loadvalue",
      "savevalue",
      "saveexists",
      "deletesave",
      "jsonify",
      "mapify",
      "loadbool",
      "loadint",
      "loadfloat",
      "savebool",
      "loadsettings",
      "savesettings",
      "loadvolume",
      "applyloadedsettings",
      "loadlanguagesettings",
      "savelanguagesettings",
      "loadmodpath",
      "savemodpath",
      "initcloud",
      "cloudenabled",
      "cloudread",
      "cloudwrite",
      "getfilesfromcloud",
      "cloudsync",
      "checkflag",
      "checkflagvalue",
      "setflag",
      "clearflag",
      "setflagvalue",
      "setflagint",
      "getflagint",
      "hasplayedas",
      "getflaglist",
      "booltostring",
      "stringtobool",
      "flipstringbool",
      "loadprogress",
      "saveprogress",
      "reallysaveprogressrightnow",
      "loadenemylastwordsprogress",
      "saveenemylastwordsprogress",
      "reallysaveenemylastwordsprogress",
      "resetprogress",
      "unlockallprogress",
      "resetcutscenes",
      "viewallcutscenes",
      "reconcilefiles",
      "joinmaps",
      "reconcilekeys",
      "flagsafetycheck"}},
    {"ProgressTracking",
     {"jesterrun",
      "endgamereport",
      "charunlockedbefore",
      "challengecompletebefore",
      "isunlocked",
      "completedepisodes",
      "episodecomplete",
      "numepisodeswon",
      "unlock",
      "resetfornewrun",
      "dicerollchecks",
      "startturnchecks",
      "endturnchecks",
      "equipmentusechecks",
      "limitbreakchecks",
      "enemydefeatedchecks",
      "failedepisodechecks",
      "episodecompletechecks",
      "markcharacterasplayed",
      "selectepisodecompletecutscene",
      "checkpostgame",
      "gethardbonusroundcount",
      "checkchallengestatus"}},
    {"utils.ContinueSave",
     {"version", "startingseed", "descendseed", "currentseed", "playerstate", "floorstate",
      "rulesstate", "mods", "save", "load", "delete", "enc", "dec", "create", "updatedata",
      "applysaveddata", "applyplayerdata", "findnode"}},
    {"Achievements",
     {"achievements",
      "destroy",
      "loadAchievements",
      "saveAchievements",
      "clearAchievement",
      "setAchievement",
      "getAchievement",
      "resetAchievements",
      "API_resetAchievements",
      "API_clearAchievement",
      "API_getAchievement",
      "API_setAchievement",
      "saveAchievementsToXMLStr",
      "syncAchievementsFromXML",
      "syncAchievements",
      "unlockAchievement",
      "allowSteam",
      "xml_bool",
      "xml_f",
      "xml_name",
      "xml_str",
      "fastAtt",
      "allowCheevos",
      "modActive",
      "isDebug",
      "xml",
      "strToXml",
      "savePlainText",
      "loadPlainText"}},
    {"modkit.ModMetadata",
     {"id", "title", "description", "author", "apiVersion", "modVersion", "license", "licenseRef",
      "icon", "isModPack", "modPack", "metaData", "fromJsonStr", "toJsonStr"}},
    {"modkit.Modkit",
     {"onError", "library", "init", "scan", "getMetadata", "getModPack", "listModFiles", "error",
      "warning", "notice", "getDefaultIgnoreList"}},
    {"modkit.util.Util",
     {"stripXML", "stripComments", "copyXml", "uLastIndexOf", "uSubstr", "uSubstring", "appendXML",
      "appendSpecialXML", "appendCSVOrTSV", "mergeAndAppendText"}},
    {"modkit.format.JsonHelp", {"bool", "float", "int", "str", "arrStr", "mapStr"}},
    {"modkit.format.XMLParseFormat", {"format", "prettyPrint", "stripHeaders", "stripFooters"}},
    {"Mods",
     {"active", "usingMods", "customModPath", "installed", "alert", "getModRoot",
      "getPathToChangelog", "init", "loadMods", "onError", "popError", "scan"}},
    {"elements.Deck",
     {"drawpile",
      "discardpile",
      "inplaypile",
      "skillcard",
      "createcard",
      "addtodiscard",
      "drawcard",
      "shuffledraw",
      "nextup",
      "remainingcards",
      "createplaypile",
      "resetfornewturn",
      "endturn",
      "discardallcards",
      "getmatchingcards",
      "match2",
      "match3",
      "discardhand",
      "cardslotoffset",
      "getxoffset",
      "matchingcards",
      "newcombat",
      "presssnapbutton",
      "rearrangeplaypile",
      "remakelists",
      "removecard",
      "reset",
      "resetaftercombat",
      "resetallcardsfornewturn",
      "resetskillsfornewturn",
      "unweakenall",
      "updatejestersnapstyle",
      "mastercardlist"}},
    {"elements.DeckPublic",
     {"advance", "getcard", "gethandsize", "sethandsize", "lookahead", "snapbutton", "snapstyle"}},
    {"elements.Spellbook",
     {"precast", "spells", "equipmentslots", "learnspell", "spellat", "adddice", "cleanup",
      "cleanupsorceress", "createspell", "getselectedslot", "matchingspell", "reset",
      "sorceresssummon", "spells_availablethisturn", "startturn", "summon", "summonedequipment",
      "upgradedslots", "xoffset"}},
    {"Inventory",
     {"backpack", "equipmentslots", "slotwidth", "slotheight", "dispose", "drawequipmentslot",
      "prepare", "reequipplayer", "reset", "spacein"}},
    {"states.Combat",
     {"commandqueue",
      "commandqueuehistory",
      "queuedelay",
      "combatmode",
      "state",
      "turn",
      "turncount",
      "forcescenechange",
      "canflee",
      "fleedelay",
      "attempttoflee",
      "flee_showprompt",
      "limitbreaksfx",
      "limitusedthisturn",
      "showgold",
      "initialstrikecheck",
      "preventfurtheractions",
      "selectspellslotmode",
      "playerhaswoncombat",
      "defeatmonstertoneplayed",
      "isconfused",
      "previewingequipment",
      "previewtransition",
      "showplayerequipment",
      "showmonsterequipment",
      "showmessage",
      "currentmessage",
      "playerlowhealthwarning",
      "countdownmemory",
      "equipmentfreezekludge",
      "endcombatfreezekludge",
      "infinitecounter",
      "assetspreloaded",
      "scriptstate",
      "addcommand",
      "checktargetdeath",
      "init",
      "reset",
      "update"}},
    {"states.Dungeon", {"floor", "playerposition"}},
    {"states.DramaticBossIntro", {"getenemy"}},
    {"states.CharacterSelect", {"camerapan", "camerapanleft", "camerapanright"}},
    {"audio.AudioChannels", {"getchannel", "getvolume", "setvolume", "addchannel"}},
    {"audio.AudioChannel", {"type", "volume", "get_volume", "set_volume"}},
};

// Adds nothing to FightFixture; it gives these tests a suite name of their own.
class ByNameReachTest : public FightFixture {};

TEST_F(ByNameReachTest, EveryNamedMemberIsReachable) {
    // Registration has to come before the first lookup. Each test of this suite calls it on the
    // same global registry, so a repeated call within one process must be harmless.
    ApplicationMain::registerclasses();
    const dyn::Registry& r = dyn::Registry::global();
    for (const Named& n : NAMED) {
        // Host access is asked for by name because a plain find leaves out hidden classes:
        // modkit.Modkit is found here and yields null in the last test.
        const dyn::Class* cls = r.find(n.cls, dyn::Access::Host);
        // A missing class ends the test, as cls is used right below. A missing member only marks a
        // failure, so one run lists all the absent members of the classes it reaches.
        ASSERT_NE(cls, nullptr) << n.cls;
        for (const char* m : n.members)
            EXPECT_TRUE(cls->findMember(m, dyn::Access::Host) ||
                        cls->findStatic(m, dyn::Access::Host))
                << n.cls << "." << m;
    }
    // This lookup is made without host access, so Achievements must be visible to scripts as well
    // as open to creation by name.
    EXPECT_TRUE(r.find("Achievements")->canCreate());
    for (const char* e : {"elements.DungeonBlockType", "utils.LoadResult"})
        EXPECT_NE(r.findEnum(e), nullptr) << e;
    // Pins the order of the constructors, which code that works by index relies on: Error sits at
    // index 1, and the one at index 2 carries one argument.
    const dyn::EnumType& result = *r.findEnum("utils.LoadResult");
    EXPECT_EQ(result.indexOf("Error"), 1);
    EXPECT_EQ(result.constructors()[2].arity, 1);
}

// Paths the run save and the screens read by name lead where their C++ forms do: through
// the floors to their nodes, from a pile's card to its equipment, to the boss's template.
TEST_F(ByNameReachTest, PathsThroughFloorsPilesAndTheBossCardAnswer) {
    ApplicationMain::registerclasses();
    const dyn::Registry& r = dyn::Registry::global();
    using V = dyn::Value;
    // Reads a field by name, or gives an empty Value when the object is no instance or has no
    // class. This lets calls be nested along a path without a check at each link.
    auto field = [](const V& object, const char* name) {
        return object.isInstance() && object.asClass() ? object.asClass()->get(object, name) : V();
    };
    // The same for lists: something that is not an array, or an index past its end, gives an empty
    // Value instead of an access out of bounds.
    auto at = [](const V& list, std::size_t i) {
        return list.isArray() && i < list.asArray().size() ? list.asArray()[i] : V();
    };
    auto floor = elements::Floor::make();
    floor->addnode(0, 0, elements::DungeonBlockType::ITEM);
    // addnode returns the new node, which lets the template be set in the same statement. Of the
    // two nodes this is the one with an enemy, so Frog can be recognised later.
    floor->addnode(108, 0, elements::DungeonBlockType::ENEMY)->enemytemplate =
        Gamedata::getfightertemplate("Frog");
    // An empty floor goes in front so that index 1 matters: a lookup that took the first floor
    // would find no nodes and fail.
    states::Dungeon::state().floor = {elements::Floor::make(), floor};
    // The position shares the first node rather than describing it, which the identity check
    // further down depends on.
    states::Dungeon::state().playerposition = floor->nodes.front();
    const dyn::Class& dungeon = *r.find("states.Dungeon");
    // Follows floor[1].nodes[1] by name alone and should arrive at the enemy node, the one placed
    // at x = 108; the item node has x = 0.
    const V node = at(field(at(dungeon.getStatic("floor"), 1), "nodes"), 1);
    ASSERT_TRUE(node.isInstance()) << "states.Dungeon.floor[1].nodes[1]";
    EXPECT_EQ(field(node, "x").toFloat(), 108);
    // Compares identity, not content: the position read by name must be the very node found
    // through the floor list, so that a change made through one is seen through the other.
    EXPECT_TRUE(dungeon.getStatic("playerposition")
                    .identical(at(field(at(dungeon.getStatic("floor"), 1), "nodes"), 0)));
    // Calls the static by name with no arguments. The template that comes back must be the one set
    // on the enemy node above.
    const V boss = r.find("states.DramaticBossIntro")->callStatic("getenemy", {});
    EXPECT_EQ(field(boss, "name").toString(), "Frog");

    // Replaces the whole pile, so index 0 is certain to be this card. The path then goes from card
    // to equipment to name.
    elements::Deck::state().drawpile = {elements::Deck::createcard("Dagger")};
    const V card = at(r.find("elements.Deck")->getStatic("drawpile"), 0);
    EXPECT_EQ(field(field(card, "equipment"), "name").toString(), "Dagger");

    const dyn::Class& select = *r.find("states.CharacterSelect");
    // This call takes effect at once, so the stored value can be compared directly; 0.25 is exact
    // in binary.
    select.callStatic("camerapan", std::vector<V>{V(0.25)});
    EXPECT_EQ(states::CharacterSelect::state().camerapanpercent, 0.25);
    // The pan back is spread over time, so the test looks for a running tween and not for a final
    // position.
    select.callStatic("camerapanleft", {});
    EXPECT_GT(kit::tween::Tweens::shared().running(), 0u) << "the pan back runs";
    // Both states are shared by the whole process. Without the resets the floors and the Dagger
    // pile would still be there for later tests.
    states::Dungeon::state().reset();
    elements::Deck::state().reset();
}

// The allow-list: scripts read and request, the host alone writes and deletes.
TEST_F(ByNameReachTest, WhatWritesFilesIsTheHostsAlone) {
    ApplicationMain::registerclasses();
    // No access is passed here, which gives the narrower view that scripts get.
    const dyn::Class& savedata = *dyn::Registry::global().find("Savedata");
    // Each of these names is also in NAMED, where host access finds it. The two tests together
    // show that the member exists and is withheld; on its own, a null here could just as well come
    // from a misspelt name. A name added to this list should therefore be in NAMED too.
    for (const char* m : {"writesave", "savevalue", "deletesave", "savesettings",
                          "reallysaveprogressrightnow", "loadprogress"})
        EXPECT_EQ(savedata.findStatic(m), nullptr) << m;
    // The other side of the rule, so that hiding too much fails as well. saveprogress stays open
    // to scripts while reallysaveprogressrightnow above does not.
    for (const char* m : {"checkflag", "setflag", "saveprogress", "readsave", "joinmaps"})
        EXPECT_NE(savedata.findStatic(m), nullptr) << m;
    // Achievements itself is visible to scripts and only some members are held back, so findMember
    // is asked on a class that was found. For the mod loader below the class as a whole is absent.
    const dyn::Class& achievements = *dyn::Registry::global().find("Achievements");
    for (const char* m : {"saveAchievements", "unlockAchievement", "savePlainText"})
        EXPECT_EQ(achievements.findMember(m), nullptr) << m;
    EXPECT_EQ(dyn::Registry::global().find("modkit.Modkit"), nullptr) << "the mod loader is hidden";
}

} // namespace
