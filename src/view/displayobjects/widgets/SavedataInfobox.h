#pragma once

#include "dyn/Reflected.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Value.h"

namespace dyn {
class Class;
}

namespace displayobjects {

// The continue prompt's panel for the saved run: portrait, episode name, hit points, level and
// floor, copied from the run save when the box is built.
class SavedataInfobox : public dyn::Reflected {
public:
    // save is the run save (utils.ContinueSave), read by name.
    explicit SavedataInfobox(const dyn::Value& save);
    ~SavedataInfobox() override;
    SavedataInfobox(const SavedataInfobox&) = delete;
    SavedataInfobox& operator=(const SavedataInfobox&) = delete;

    void draw(double x, double y);
    void remove();
    void dispose();
    // "displayobjects.SavedataInfobox": made by name from a run save.
    static const dyn::Class& reflection();

    std::unique_ptr<LumenkitSprite> backingpanel;
    std::vector<std::unique_ptr<Print>> textfields;
    std::string character;
    // Unset when no episode matched.
    std::optional<std::string> episodename;
    int hp = 0, maxhp = 0, level = 0, floor = 0;
};

} // namespace displayobjects
