/*
 * Gives the loaded data of many classes one home. Each state() or current() accessor below goes
 * through the current DataContext to its own member of DataParts, so Rules::state() ends at
 * parts().rules. Code elsewhere uses those accessors and need not know the context, and one
 * reset() clears the parts together.
 */
#include "game/state/DataContext.h"

#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "game/config/LaunchArguments.h"
#include "game/data/EquipmentSoundsJsonGenerator.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/data/Rules.h"
#include "game/locale/MissingTranslations.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/script/GeneratorFunctions.h"
#include "game/script/Script.h"
#include "game/state/StageSize.h"

// A new part needs a member here, a line in reset() and an accessor below. Without the reset line
// its values would survive a reset.
struct DataParts {
    BuildConfig::State buildconfig;
    Symbol::State symbol;
    MyLocale::State mylocale;
    utils::MissingTranslations::State missingtranslations;
    Rules::State rules;
    utils::EquipmentSoundsJsonGenerator::State equipmentsoundsjsongenerator;
    Mods::State mods;
    Gamedata::State gamedata;
    Script::State script;
    GeneratorFunctions::State generatorfunctions;
    AnimationPace animationpace;
    LaunchArguments launcharguments;
    StageSize stagesize;
};

// Defined here, where DataParts is complete; the header only declares its name.
DataContext::DataContext() = default;

// Each part is reset in place, so a reference already taken from an accessor still names the same
// object afterwards, now with its reset contents.
void DataContext::reset() {
    DataParts& p = parts();
    p.buildconfig.reset();
    p.symbol.reset();
    p.mylocale.reset();
    p.missingtranslations.reset();
    p.rules.reset();
    p.equipmentsoundsjsongenerator.reset();
    p.mods.reset();
    p.gamedata.reset();
    p.script.reset();
    p.generatorfunctions.reset();
    p.animationpace.reset();
    p.launcharguments.reset();
    p.stagesize.reset();
}

// The current context is asked for anew on each call, here and in the accessors below.
BuildConfig::State& BuildConfig::state() { return DataContext::current().parts().buildconfig; }
Symbol::State& Symbol::state() { return DataContext::current().parts().symbol; }
MyLocale::State& MyLocale::state() { return DataContext::current().parts().mylocale; }
utils::MissingTranslations::State& utils::MissingTranslations::state() {
    return DataContext::current().parts().missingtranslations;
}
Rules::State& Rules::state() { return DataContext::current().parts().rules; }
utils::EquipmentSoundsJsonGenerator::State& utils::EquipmentSoundsJsonGenerator::state() {
    return DataContext::current().parts().equipmentsoundsjsongenerator;
}
Mods::State& Mods::state() { return DataContext::current().parts().mods; }
Gamedata::State& Gamedata::state() { return DataContext::current().parts().gamedata; }
Script::State& Script::state() { return DataContext::current().parts().script; }
GeneratorFunctions::State& GeneratorFunctions::state() {
    return DataContext::current().parts().generatorfunctions;
}
// AnimationPace, LaunchArguments and StageSize are parts themselves, with no nested State, so
// their accessors return the whole object.
AnimationPace& AnimationPace::current() { return DataContext::current().parts().animationpace; }
LaunchArguments& LaunchArguments::current() {
    return DataContext::current().parts().launcharguments;
}
StageSize& StageSize::current() { return DataContext::current().parts().stagesize; }
