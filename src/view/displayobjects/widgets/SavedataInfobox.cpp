/*
 * Copies the few values the panel shows out of a run save, once, in the constructor; after that
 * nothing here reads the save again, so later changes to it do not appear. draw places the panel,
 * the portrait and four texts by offsets from the corner it is given. remove takes the widgets
 * down but keeps them, while dispose also frees them.
 */
#include "displayobjects/widgets/SavedataInfobox.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "dyn/Reflect.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "game/ui/GameDisplayView.h"

namespace displayobjects {

namespace {

constexpr std::array<const char*, 7> PORTRAITS = {"bear",  "inventor", "jester", "robot",
                                                  "thief", "warrior",  "witch"};

// Lets lookups be chained through a save that lacks a part: a null record gives a default value
// instead of being read.
dyn::Value field(const dyn::Value& record, std::string_view name) {
    return record.isNull() ? dyn::Value()
                           : dyn::Reflect::get(record, name, dyn::Access::HostProperty);
}

// Takes each character as unsigned char, because std::tolower is undefined for negative values
// other than EOF.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

SavedataInfobox::SavedataInfobox(const dyn::Value& save) {
    backingpanel = GameDisplayView::createbackingpanel();
    for (int i = 0; i < 4; ++i) textfields.push_back(std::make_unique<Print>());
    const dyn::Value player = field(save, "playerstate");
    const dyn::Value id = field(player, "character");
    const std::string stored = id.isNull() ? "" : id.toString();
    // The bear flag overrides the portrait only; the episode search below still uses the stored
    // name, in its original case.
    character = field(player, "isbear").truth() ? "bear" : lower(stored);
    const int episode = field(player, "episode").toInt();
    for (const auto& c : Gamedata::state().charactertemplates) {
        if (!c || c->name != stored) continue;
        for (const auto& e : c->episodes) {
            if (e && e->level == episode) {
                episodename = e->episodename;
                // Leaves the inner loop only, so if two templates shared the name, the later one
                // with a matching level would win.
                break;
            }
        }
    }
    const dyn::Value stats = field(player, "stats");
    hp = field(stats, "hp").toInt();
    maxhp = field(stats, "maxhp").toInt();
    level = field(stats, "level").toInt();
    // The saved floor counts from zero: 0 is shown as 1.
    floor = field(field(save, "floorstate"), "floor").toInt() + 1;
}

SavedataInfobox::~SavedataInfobox() { dispose(); }

void SavedataInfobox::draw(double x, double y) {
    if (backingpanel) {
        backingpanel->x = x;
        backingpanel->y = y;
        backingpanel->set_width(StageSize::current().widthmid - 360);
        backingpanel->set_height(300);
        backingpanel->set_alpha(0.8);
        backingpanel->draw();
    }
    // Only a listed name is built into a picture path, such as characters/witch/overworld_witch1;
    // any other name draws no portrait.
    if (std::find(PORTRAITS.begin(), PORTRAITS.end(), character) != PORTRAITS.end())
        Art::getdrawimage().show(x + 30, y - 24,
                                 "characters/" + character + "/overworld_" + character + "1",
                                 nullptr, 1.0, 0.8);
    // The loop below indexes four texts, and dispose leaves the list empty.
    if (textfields.size() < 4) return;
    const auto& l = MyLocale::state();
    // An episode no character has shows no name.
    const struct {
        double dx, dy;
        std::string text;
        std::shared_ptr<LocaleFont> font;
    } lines[] = {
        {390, 60, episodename ? MyLocale::translate(*episodename) : "", l.headerfont},
        {390, 132,
         MyLocale::translate("HP") + ": " + std::to_string(hp) + "/" + std::to_string(maxhp),
         l.gamefontsmall},
        {810, 132, MyLocale::translate("Level") + ": " + std::to_string(level), l.gamefontsmall},
        {1230, 132, MyLocale::translate("Floor") + ": " + std::to_string(floor), l.gamefontsmall},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        textfields[i]->internalprint(x + lines[i].dx, y + lines[i].dy, lines[i].text,
                                     lumenkit::Col::WHITE, 1.0, lines[i].font,
                                     lumenkit::Text::LEFT);
        textfields[i]->draw();
    }
}

void SavedataInfobox::remove() {
    for (auto& t : textfields) t->remove();
    if (backingpanel) backingpanel->remove();
}

// A second call finds no texts and no panel and does nothing, so the destructor can follow an
// explicit dispose.
void SavedataInfobox::dispose() {
    for (auto& t : textfields) t->dispose();
    textfields.clear();
    if (backingpanel) {
        backingpanel->remove();
        backingpanel->dispose();
        backingpanel.reset();
    }
}

} // namespace displayobjects
