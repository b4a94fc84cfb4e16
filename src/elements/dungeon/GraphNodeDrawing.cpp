// One node on the map: its spot, its content graphic and its hover text.
#include "displayobjects/DrawImage.h"
#include "displayobjects/Print.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/fighter/Fighter.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/Pal.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

using Kind = DungeonBlockType;

// A floor without a style asks for tile -1; when no tile name comes back, the picture name is just
// the suffix.
std::string spotname(GraphNode::Style style, const char* suffix) {
    return Pal::getgridtiles(style ? static_cast<int>(*style) : -1).value_or("") + suffix;
}

bool mimiccurse() { return Rules::state().mimiccurse; }

// Kinds that show a chest under the mimic curse; the stairs never hide.
bool holdssomething(Kind k) {
    switch (k) {
    case Kind::ENEMY:
    case Kind::TEAMMATE:
    case Kind::ITEM:
    case Kind::BOOSTERPACK:
    case Kind::HEALTH:
    case Kind::UPGRADE:
    case Kind::COPYSHOP:
    case Kind::SHOP:
    case Kind::TRADE: return true;
    default: return false;
    }
}

// A content graphic of the overworld atlas at its offset from the base point.
struct Feature {
    Kind kind;
    const char* name;
    double dx, dy;
};
// Enemies and teammates have no row because their picture comes from the node's own animation.
// Offsets are added to the base point, so the booster pack sits 80 to the left of it.
constexpr Feature features[] = {
    {Kind::ITEM, "treasure", 0, 32},        {Kind::BOOSTERPACK, "boosterpack", -80, 0},
    {Kind::HEALTH, "apple", 10, -16},       {Kind::UPGRADE, "anvil", -32, 32},
    {Kind::COPYSHOP, "copysmall", -32, 32}, {Kind::SHOP, "shop", -32, -48},
    {Kind::TRADE, "trading_post", -32, -96}};

// The stem ends in the leading zero: "trapdoor_0" gives "trapdoor_01" and "trapdoor_02".
std::vector<std::string> twoframes(const std::string& stem) { return {stem + "1", stem + "2"}; }

// The hovered fighter is kept as the game's current monster, so hovering replaces that monster. It
// is built again only when the name differs, which spares making a fighter on every frame. Null
// when the node has no template.
std::shared_ptr<Fighter> hoverfighter(const GraphNode& node) {
    const auto& t = node.enemytemplate;
    if (!t) return nullptr;
    auto current = std::dynamic_pointer_cast<Fighter>(Game::get_monster());
    if (!current || current->name != t->name) {
        Game::set_monster(Fighter::make(t->name, node.enemyissuper, t));
        current = std::dynamic_pointer_cast<Fighter>(Game::get_monster());
    }
    return current;
}

std::string level(std::int32_t n) {
    return " [white](" + MyLocale::translate("lvl") + " " + std::to_string(n) + ")[]";
}

// A super fighter is shown one level higher than it is stored, so level 3 reads as 4. A teammate
// that is not super gets a name without a level.
std::string fightertext(Kind kind, const Fighter& f) {
    const std::string name = MyLocale::translate(f.name);
    if (kind == Kind::TEAMMATE && f.hassuper) return "Super " + name + level(f.level + 1);
    if (kind == Kind::TEAMMATE) {
        // The teammate's own key, "The " and its name.
        const std::string key = "The " + f.name;
        return MyLocale::translate(key);
    }
    // The whole phrase is translated with a placeholder, so a language can put the name where its
    // grammar needs it.
    if (f.hassuper) {
        auto vars = std::make_shared<dyn::Dict>();
        vars->set("enemyname", dyn::Value(name));
        return MyLocale::variablestring(MyLocale::translate("Super {enemyname}"),
                                        dyn::Value::object(vars)) +
               level(f.level + 1);
    }
    // Super fighters have returned by now, so a super one of level 6 shows a level and not the
    // boss mark.
    if (f.level == 6) return name + " [yellow](" + MyLocale::translate("BOSS") + ")[]";
    return name + level(f.level);
}

} // namespace

// The graphics are made together on the first draw, so a node that was never drawn owns none and
// non-null parts means that all five exist.
GraphNode::Parts& GraphNode::display() {
    if (!parts) {
        parts = std::make_shared<Parts>();
        parts->ellipse = std::make_shared<displayobjects::DrawImage>();
        parts->extraellipse = std::make_shared<displayobjects::DrawImage>();
        parts->highlightellipse = std::make_shared<displayobjects::DrawImage>();
        parts->featuregraphic = std::make_shared<displayobjects::DrawImage>();
        parts->nodedetails = std::make_shared<displayobjects::Print>();
    }
    return *parts;
}

void GraphNode::drawprelayer(Style style, std::int32_t, bool, double xoffset, double yoffset) {
    auto& spot = *display().extraellipse;
    // The graphic lives on between frames, so an invisible node has to hide it; skipping the draw
    // would leave an earlier spot in place.
    if (type == Kind::INVISIBLE) {
        spot.set_visible(false);
        return;
    }
    spot.set_visible(true);
    spot.show(x + xoffset - 188, y + yoffset - 120, spotname(style, "spot2"),
              Art::getspritesoverworldatlas());
}

void GraphNode::drawellipse(Style style, std::int32_t, bool hovered, double xoffset,
                            double yoffset) {
    if (type == Kind::INVISIBLE) return;
    Parts& p = display();
    // Plain and highlighted spots are separate graphics. The other one is hidden first, so the two
    // never show at once when the hover changes.
    auto& shown = hovered ? *p.highlightellipse : *p.ellipse;
    (hovered ? *p.ellipse : *p.highlightellipse).set_visible(false);
    shown.set_visible(true);
    shown.show(x + xoffset - 188, y + yoffset - 120,
               spotname(style, hovered ? "spothighlight" : "spot"),
               Art::getspritesoverworldatlas());
}

// The order of the checks matters: stairs come first, so the mimic curse cannot hide them, and
// kinds that hold nothing leave before the curse could give them a chest.
void GraphNode::drawfeaturegraphic(Style, std::int32_t, bool, double xoffset, double yoffset) {
    const double bx = x + xoffset - xoff, by = y + yoffset - yoff;
    auto& g = *display().featuregraphic;
    const auto atlas = Art::getspritesoverworldatlas();
    if (type == Kind::STAIRS)
        return g.showanimation(bx - 48, by - 66, twoframes("trapdoor_0"), atlas, 0.5);
    if (!holdssomething(type)) return;
    const bool fighter = type == Kind::ENEMY || type == Kind::TEAMMATE;
    const bool mimic = enemysprite == 67 || enemyanimation == "mimic";
    // Under the curse whatever the node holds looks like a chest; without it, only a mimic enemy
    // or teammate does.
    if (mimiccurse() || (fighter && mimic))
        return g.show(bx, by, "treasure", atlas, 1, 1, 0, 0, enemyissuper);
    if (!fighter) {
        for (const Feature& f : features)
            if (f.kind == type) g.show(bx + f.dx, by + f.dy, f.name, atlas);
        return;
    }
    // Uses the same picture and offset as the health row of the table, 10 and -16, so this enemy
    // looks just like an apple.
    if (type == Kind::ENEMY && enemyanimation == "applemimic")
        return g.show(bx + 10, by - 16, "apple", atlas);
    if (enemyanimation.empty()) return;
    const double ax = bx + animationoffsetx, ay = by + animationoffsety;
    // The atlas is searched once per node and the answer kept, since this runs on every draw. A
    // missing atlas counts as not found, and that answer is kept as well. Only the first of the
    // two frames is looked up.
    if (!enemyanimationexists_checked) {
        enemyanimationexists_checked = true;
        enemyanimationexists = atlas && atlas->has("enemies/" + enemyanimation + "_01");
    }
    if (enemyanimationexists)
        g.showanimation(ax, ay, twoframes("enemies/" + enemyanimation + "_0"), atlas, 0.5, 1, 1,
                        enemyissuper);
    else
        g.show(ax, ay, "overworld/" + enemyanimation, nullptr, 1, 1, 0, 0, enemyissuper);
}

// Fighters show their name and level, health nodes what they heal; other kinds print nothing here.
void GraphNode::drawdetailstext(Style, std::int32_t, bool hovered, double xoffset, double yoffset) {
    const double tx = x + xoffset - xoff + 120, ty = y + yoffset - yoff - 90;
    auto& text = *display().nodedetails;
    auto print = [&](const std::string& line) {
        text.internalprint(tx, ty, line, lumenkit::Col::WHITE, 1.0, MyLocale::state().gamefontsmall,
                           lumenkit::Text::CENTER);
        text.draw();
    };
    if (type == Kind::ENEMY || type == Kind::TEAMMATE) {
        // The curse also silences the hover text, which would otherwise give away what the chest
        // hides.
        if (hovered && !mimiccurse()) {
            if (auto f = hoverfighter(*this)) print(fightertext(type, *f));
            return;
        }
        text.remove();
        if (Game::get_monster()) playedsound = false;
    } else if (type == Kind::HEALTH) {
        auto player = Game::player();
        // Without a player there is no maximum health to work from, so the text is removed, as it
        // is in monster mode.
        if (!hovered || mimiccurse() || Rules::state().monstermode || !player) return text.remove();
        auto vars = std::make_shared<dyn::Dict>();
        // The amount shown is a fifth of the player's maximum health.
        vars->set("hp", dyn::Value(std::to_string(player->maxhp / 5)));
        print(MyLocale::variablestring(MyLocale::translate("[heart] {hp} health"),
                                       dyn::Value::object(vars)));
    }
}

void GraphNode::drawdebug() {
    throw dyn::Error("Drawdebug has not been ported to the new v0.11 system, and is not available");
}

// Takes the graphics off the screen but keeps the objects, so a later draw can reuse them.
void GraphNode::decompose() {
    if (!parts) return;
    parts->highlightellipse->remove();
    parts->ellipse->remove();
    parts->extraellipse->remove();
    parts->featuregraphic->remove();
    parts->nodedetails->remove();
}

} // namespace elements
