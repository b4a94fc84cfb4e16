#pragma once

#include <map>
#include <memory>
#include <string>

#include "elements/ExtendedTextureAtlas.h"

// The art manager: loads texture atlases from the install and mod folders and keeps the
// ones the screens share until clearatlases. A class of static members; all state lives
// in State. Callers borrow cached atlases and never dispose them.
class Art {
public:
    using AtlasPtr = std::shared_ptr<elements::ExtendedTextureAtlas>;

    struct State {
        AtlasPtr episodeselectatlas, equipmentbackpackatlas, extracpuatlas, extradiceatlas,
            limitbreakatlas, sparklesatlas, enemiesoverworldatlas, statsiconsatlas, wincombatatlas,
            winepisodeatlas, curseanimationatlas, glitchanimationatlas, playeroverworldatlas;
        std::map<std::string, AtlasPtr> battlevfxatlases;
        std::string currentplayersprite;
        void reset();
    };
    static State& state();

    // A new atlas every call, never cached. A missing or unusable description is one log
    // line naming the file and gives null; so does a page path leaving the atlas folder.
    static AtlasPtr gettextureatlaspck(const std::string& path, const std::string& name = "");

    static AtlasPtr getepisodeselectatlas();
    static AtlasPtr getequipmentbackpackatlas();
    static AtlasPtr getextracpuatlas();
    static AtlasPtr getextradiceatlas();
    static AtlasPtr getlimitbreakatlas();
    static AtlasPtr getsparklesatlas();
    static AtlasPtr getspritesoverworldatlas();
    static AtlasPtr getstatsiconsatlas();
    static AtlasPtr getwincombatatlas();
    static AtlasPtr getwinepisodeatlas();
    static AtlasPtr getcurseanimationatlas();
    static AtlasPtr getglitchanimationatlas();
    static AtlasPtr getbattlevfxatlas(const std::string& pack);

    // Frees the cached atlases so that the getters load them again; the extra-dice and
    // extra-CPU atlases survive.
    static void clearatlases();

    static const std::string EXCLUDELIST;
};
