#pragma once

#include <map>
#include <memory>
#include <string>

#include "displayobjects/Button.h"
#include "displayobjects/DrawBox.h"
#include "displayobjects/DrawImage.h"
#include "displayobjects/FillRect.h"
#include "displayobjects/GuiComponent.h"
#include "displayobjects/Print.h"
#include "displayobjects/Textbox.h"
#include "elements/ExtendedTextureAtlas.h"
#include "game/WidgetPool.h"
#include "kit/SourceLocation.h"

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
        WidgetPool<displayobjects::Print> textfieldmap;
        WidgetPool<displayobjects::Button> buttonmap;
        WidgetPool<displayobjects::FillRect> fillrectmap;
        WidgetPool<displayobjects::DrawBox> drawboxmap;
        WidgetPool<displayobjects::DrawImage> drawimagemap;
        WidgetPool<displayobjects::GuiComponent> guimap;
        WidgetPool<displayobjects::Textbox> textboxmap;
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

    // Pooled widgets by id, or by call site when no id is given.
    using Where = kit::SourceLocation;
    static displayobjects::Print& gettextfield(const std::string& id = "",
                                               Where where = Where::current());
    static displayobjects::Button& getbutton(const std::string& id = "",
                                             Where where = Where::current());
    static displayobjects::FillRect& getfillrect(const std::string& id = "",
                                                 Where where = Where::current());
    static displayobjects::DrawBox& getdrawbox(const std::string& id = "",
                                               Where where = Where::current());
    static displayobjects::DrawImage& getdrawimage(const std::string& id = "",
                                                   Where where = Where::current());
    static displayobjects::GuiComponent& getgui(const std::string& id = "",
                                                Where where = Where::current());
    static displayobjects::Textbox& gettextbox(const std::string& id = "",
                                               Where where = Where::current());
    // Dispose every pooled speech box and forget it.
    static void cleartextboxes();
    static void clearalltextboxes() { cleartextboxes(); }
    static void initdisplayobjects();
    // Frees every pooled widget and every live particle: nothing outlives its screen.
    static void clearupdisplayobjects();
    static void detachalldisplayobjects();

    static const std::string EXCLUDELIST;
};
