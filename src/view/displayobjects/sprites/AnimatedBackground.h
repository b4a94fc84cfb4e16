#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "displayobjects/sprites/LayeredScenery.h"
#include "elements/dungeon/DungeonPlace.h"
#include "elements/dungeon/FloorStyle.h"

namespace utils {
class WarpFilter;
}

namespace displayobjects {

// The moving scenery of an area and place: named layers drawn in their map's order, most
// of them vector animations sharing the area's atlas, a still picture where the area has
// none, and the finale's hand-built set pieces with their warping capes.
class AnimatedBackground : public LayeredScenery {
public:
    using Ptr = std::shared_ptr<AnimatedBackground>;
    using Style = elements::FloorStyle;
    using Place = elements::DungeonPlace;

    AnimatedBackground();

    // Where the scenery of an area and place lies.
    static std::string folder(Style style, Place place);

    void load(Style style, Place place, bool force = false);
    void showlayer(const std::string& name);
    void hidelayer(const std::string& name);
    void update(const std::optional<std::string>& name = std::nullopt);
    void draw(const std::optional<std::string>& name = std::nullopt);
    void drawBottom();
    void drawTop();
    // A viewer's scenery: every layer moves on; both halves drawn only when shown.
    void updateanddraw(bool shown);
    void pan(double amount);
    void overworldfinale(const std::string& folder, AtlasPtr atlas);
    void combatfinale(const std::string& folder, AtlasPtr atlas);

    static const dyn::Class& reflection();

    std::optional<Style> style;
    std::optional<Place> place;
    std::vector<std::shared_ptr<utils::WarpFilter>> warpfilters;
    std::map<std::string, int> capeoffsety{{"cape1", 800}, {"cape2", 815}};
    // A layer that does not move with the set when the fight camera pans: how far it moves
    // for a unit of pan, and whether it stands at its place with the camera at its bottom
    // (the hero's turn; its place then is on the picture, not the set) rather than its top. The
    // host's halo and her rig hands leave the hero's view faster than the set; her leaning face and
    // hands move against the pan, so that they come down into view as the camera goes down.
    struct PanRate {
        double rate = 1;
        bool atbottom = false;
    };
    std::map<std::string, PanRate> panrates;

private:
    bool finalescene() const;
    void dimlamps(double amount);
    void disposeextra() override;
    void addcape(const std::string& name, std::shared_ptr<utils::WarpFilter> filter, double x,
                 double y, float scalex, float scaley, bool centred);
    void loadfiles(const std::string& folder, const AtlasPtr& atlas);
    void loadstill(Style style, Place place);
};

} // namespace displayobjects
