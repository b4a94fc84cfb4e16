/*
 * Creates floors for generator scripts and describes their fields and methods, so that a script
 * can fill a floor by name. Creation goes through make, which sees to the description first.
 */
#include "game/DungeonFloorStandin.h"

#include "dyn/ClassBuilder.h"
#include "game/GeneratorFunctions.h"

DungeonFloorStandin::Ptr DungeonFloorStandin::make() {
    // Runs before the floor exists, so a script that receives it finds the class already
    // described; a floor built directly with make_shared would skip this step.
    reflection();
    return std::make_shared<DungeonFloorStandin>();
}

void DungeonFloorStandin::loadtemplate(const std::string& name) {
    templatename = name;
    // The switch is copied at this moment: flipping it later leaves this floor as it is, and a
    // second call overwrites both the name and the flag.
    standardenemies = GeneratorFunctions::state()._usestandardenemies;
}

const dyn::Class& DungeonFloorStandin::reflection() {
    using F = DungeonFloorStandin;
    // Scripts know the class as "elements.Floor", not by its C++ name. A field added to the class
    // needs an entry here to be reachable.
    static const dyn::Class& cls = dyn::ClassBuilder<F>("elements.Floor")
                                       .field("depth", &F::depth)
                                       .field("theme", &F::theme)
                                       .field("style", &F::style)
                                       .field("templatename", &F::templatename)
                                       .field("standardenemies", &F::standardenemies)
                                       .field("requiredenemylist", &F::requiredenemylist)
                                       .field("easyenemylist", &F::easyenemylist)
                                       .field("hardenemylist", &F::hardenemylist)
                                       .field("requireditemlist", &F::requireditemlist)
                                       .field("gooditemlist", &F::gooditemlist)
                                       .field("basicitemlist", &F::basicitemlist)
                                       .field("otherstufflist", &F::otherstufflist)
                                       .field("goodotherstufflist", &F::goodotherstufflist)
                                       .method("changestyle", &F::changestyle)
                                       .method("loadtemplate", &F::loadtemplate)
                                       .build();
    return cls;
}
