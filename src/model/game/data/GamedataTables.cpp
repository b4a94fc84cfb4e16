// Gamedata's side of the table loaders: the start-up's loading order and the calls into each
// loader. Apart from Gamedata.cpp so that the loaders, which read and fill Gamedata, are not
// included by it.
#include "game/data/EpisodeLoader.h"
#include "game/data/EquipmentLoader.h"
#include "game/data/FighterLoader.h"
#include "game/data/FinalePartyLoader.h"
#include "game/data/Gamedata.h"
#include "game/data/ItemLoader.h"
#include "game/data/JesterLoader.h"
#include "game/data/SmallTableLoader.h"
#include "game/data/TableRowLines.h"
#include "kit/app/Loading.h"

// Hands the loaders to Loading::run as a list of steps. Their order carries a dependency:
// loadequipmentdata must come before loadjesterdata, because the Jester's cards are checked
// against the equipment templates.
void Gamedata::loadall() {
    // The records of the previous load are emptied before the first step, so whatever the loaders
    // report afterwards belongs to this run.
    state().loadwarnings.clear();
    state().warningsperfile.clear();
    TableRowLines::clear();
    kit::app::Loading::run({loadequipmentdata, loadfighterdata, loaditemdata,
                            loadcharacterandepisodedata, loadremixdata, loadstatusdata,
                            loadshopkeepertext, loadchallengedata, loadcredits, loadfinalepartydata,
                            loadjesterdata});
}

void Gamedata::loadequipmentdata() { EquipmentLoader::load(); }
void Gamedata::loadfighterdata() { FighterLoader::load(); }
// Items and remixes share one loader class but are separate steps: loadall() runs the character
// and episode step between them.
void Gamedata::loaditemdata() { ItemLoader::loaditems(); }
void Gamedata::loadcharacterandepisodedata() { EpisodeLoader::load(); }
void Gamedata::loadremixdata() { ItemLoader::loadremixes(); }
void Gamedata::loadstatusdata() { SmallTableLoader::loadstatuses(); }
void Gamedata::loadshopkeepertext() { SmallTableLoader::loadshopkeepers(); }
void Gamedata::loadchallengedata() { SmallTableLoader::loadchallenges(); }
void Gamedata::loadcredits() { SmallTableLoader::loadcredits(); }
void Gamedata::loadfinalepartydata() { FinalePartyLoader::load(); }
void Gamedata::loadjesterdata() { JesterLoader::load(); }

std::shared_ptr<Gamedata::FighterTemplate> Gamedata::getfinalemember(const std::string& name) {
    const auto found = FinalePartyLoader::row(name);
    return found ? found : FinalePartyLoader::standin(name);
}
