/*
 * Draws a map node from its type, style and fighter data into five display objects kept on the
 * node. The drawing methods get these objects through display, which makes them at first use, so
 * the passes need no set-up call. Spots are placed from the node's x and y, while the content
 * graphic and the hover text also subtract its xoff and yoff. The mimic curse overrides both of
 * the latter: contents become chests and the texts go. Hovering a fighter also sets the game's
 * current monster, which later frames reuse.
 */
#include "elements/display/GraphNodeView.h"

#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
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

// An absent style is looked up as -1, and a style with no tile name leaves the suffix alone as the
// picture's name.
std::string spotname(GraphNodeView::Style style, const char* suffix) {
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

// A content graphic of the overworld atlas at its offset from the base point and its scale.
// The shop's stall and the apple are drawn a little under their pictures' size, low on their
// spot as the chest is: at full size the stall hid its spot and the apple stood up over it.
struct Feature {
    Kind kind;
    const char* name;
    double dx, dy, scale = 1;
};
// Offsets add to the base point: with it at (100, 200) the apple is shown at (119, 240) at scale
// 0.85. Rows without a fifth number keep scale 1.
constexpr Feature features[] = {
    {Kind::ITEM, "treasure", 0, 32},        {Kind::BOOSTERPACK, "boosterpack", -80, 0},
    {Kind::HEALTH, "apple", 19, 40, 0.85},  {Kind::UPGRADE, "anvil", -32, 32},
    {Kind::COPYSHOP, "copysmall", -32, 32}, {Kind::SHOP, "shop", -12, -8, 0.75},
    {Kind::TRADE, "trading_post", -32, -96}};

// A kind without a row gets the first one, the chest, so the reference returned is always valid.
const Feature& featureof(Kind kind) {
    for (const Feature& f : features)
        if (f.kind == kind) return f;
    return features[0];
}

std::vector<std::string> twoframes(const std::string& stem) { return {stem + "1", stem + "2"}; }

// Gives the fighter whose name and level the hover text shows, or null for a node without a
// template. It is kept as the game's current monster and made again only when the template's name
// differs, so that a steady hover does not build a fighter each frame.
std::shared_ptr<Fighter> hoverfighter(const GraphNode& node) {
    const auto& t = node.enemytemplate;
    if (!t) return nullptr;
    auto current = Game::monster();
    if (!current || current->name != t->name) {
        Game::set_monster(Fighter::make(t->name, node.enemyissuper, t));
        current = Game::monster();
    }
    return current;
}

std::string level(std::int32_t n) {
    return " [white](" + MyLocale::translate("lvl") + " " + std::to_string(n) + ")[]";
}

// Builds the hover line, trying super first, then teammate, then boss, so a super teammate is
// named as super and a plain teammate shows no level.
std::string fightertext(Kind kind, const Fighter& f) {
    const std::string name = MyLocale::translate(f.name);
    // A super fighter, teammate or not, is named by the one translated row.
    if (f.hassuper) {
        // The translated name goes into the translated row, so each language can place it where it
        // belongs. The level shown is one higher: a super fighter of level 3 reads "lvl 4".
        auto vars = std::make_shared<dyn::Dict>();
        vars->set("enemyname", dyn::Value(name));
        return MyLocale::variablestring(MyLocale::translate("Super {enemyname}"),
                                        dyn::Value::object(vars)) +
               level(f.level + 1);
    }
    if (kind == Kind::TEAMMATE) {
        // The teammate's own key, "The " and its name.
        const std::string key = "The " + f.name;
        return MyLocale::translate(key);
    }
    // Ordinary fighters share level 6 with the bosses; only a boss is marked so.
    if (f.level == 6 && f.fightertemplate && f.fightertemplate->boss)
        return name + " [yellow](" + MyLocale::translate("BOSS") + ")[]";
    return name + level(f.level);
}

} // namespace

// All five objects are made together, so once parts is set none of them needs its own check for
// null; decompose relies on this.
GraphNode::Parts& GraphNodeView::display(GraphNode& node) {
    auto& parts = node.parts;
    if (!parts) {
        parts = std::make_shared<GraphNode::Parts>();
        parts->ellipse = std::make_shared<displayobjects::DrawImage>();
        parts->extraellipse = std::make_shared<displayobjects::DrawImage>();
        parts->highlightellipse = std::make_shared<displayobjects::DrawImage>();
        parts->featuregraphic = std::make_shared<displayobjects::DrawImage>();
        parts->nodedetails = std::make_shared<displayobjects::Print>();
    }
    return *parts;
}

void GraphNodeView::drawprelayer(GraphNode& node, Style style, double xoffset, double yoffset) {
    auto& spot = *display(node).extraellipse;
    // Hidden explicitly, as a node that was drawn before may still have its spot showing.
    if (node.type == Kind::INVISIBLE) {
        spot.set_visible(false);
        return;
    }
    spot.set_visible(true);
    spot.show(node.x + xoffset - 188, node.y + yoffset - 120, spotname(style, "spot2"),
              Art::getspritesoverworldatlas());
}

void GraphNodeView::drawellipse(GraphNode& node, Style style, bool hovered, double xoffset,
                                double yoffset) {
    if (node.type == Kind::INVISIBLE) return;
    GraphNode::Parts& p = display(node);
    // The plain and the highlighted spot are two images of which one shows at a time; the other is
    // hidden here, or both would stay visible when the pointer enters or leaves.
    auto& shown = hovered ? *p.highlightellipse : *p.ellipse;
    (hovered ? *p.ellipse : *p.highlightellipse).set_visible(false);
    shown.set_visible(true);
    shown.show(node.x + xoffset - 188, node.y + yoffset - 120,
               spotname(style, hovered ? "spothighlight" : "spot"),
               Art::getspritesoverworldatlas());
}

void GraphNodeView::drawfeaturegraphic(GraphNode& node, double xoffset, double yoffset) {
    // The base point of the content: a node at x 500 with a camera offset of -100 and an xoff of
    // 20 gives 380.
    const double bx = node.x + xoffset - node.xoff, by = node.y + yoffset - node.yoff;
    auto& g = *display(node).featuregraphic;
    const Kind type = node.type;
    const auto atlas = Art::getspritesoverworldatlas();
    // Handled before the curse is looked at, which is what keeps the stairs in view.
    if (type == Kind::STAIRS)
        return g.showanimation(bx - 48, by - 66, twoframes("trapdoor_0"), atlas, 0.5);
    if (!holdssomething(type)) return;
    const bool fighter = type == Kind::ENEMY || type == Kind::TEAMMATE;
    const std::string& enemyanimation = node.enemyanimation;
    const bool mimic = node.enemysprite == 67 || enemyanimation == "mimic";
    // Under the curse every kind that gets this far becomes a chest; without it only a fighter
    // that is itself a mimic does.
    if (mimiccurse() || (fighter && mimic))
        return g.show(bx, by, "treasure", atlas, 1, 1, 0, 0, node.enemyissuper);
    const auto showfeature = [&](const Feature& f) {
        g.show(bx + f.dx, by + f.dy, f.name, atlas, 1, f.scale);
    };
    // Searched here instead of through featureof, so that a kind without a row would draw nothing
    // and not a chest.
    if (!fighter) {
        for (const Feature& f : features)
            if (f.kind == type) showfeature(f);
        return;
    }
    // This enemy poses as the health apple, so it takes that row's offset and scale too. A
    // teammate with the same animation is drawn as a fighter.
    if (type == Kind::ENEMY && enemyanimation == "applemimic")
        return showfeature(featureof(Kind::HEALTH));
    if (enemyanimation.empty()) return;
    const double ax = bx + node.animationoffsetx, ay = by + node.animationoffsety;
    // The atlas is asked once per node and the answer kept, to spare a lookup each frame. For an
    // animation called "rat" it looks for "enemies/rat_01"; if found, frames "enemies/rat_01" and
    // "enemies/rat_02" play, otherwise the single picture "overworld/rat" is shown.
    if (!node.enemyanimationexists_checked) {
        node.enemyanimationexists_checked = true;
        node.enemyanimationexists = atlas && atlas->has("enemies/" + enemyanimation + "_01");
    }
    if (node.enemyanimationexists)
        g.showanimation(ax, ay, twoframes("enemies/" + enemyanimation + "_0"), atlas, 0.5, 1, 1,
                        node.enemyissuper);
    else
        g.show(ax, ay, "overworld/" + enemyanimation, nullptr, 1, 1, 0, 0, node.enemyissuper);
}

void GraphNodeView::drawdetailstext(GraphNode& node, bool hovered, double xoffset, double yoffset) {
    const double tx = node.x + xoffset - node.xoff + 120, ty = node.y + yoffset - node.yoff - 90;
    auto& text = *display(node).nodedetails;
    const Kind type = node.type;
    auto print = [&](const std::string& line) {
        text.internalprint(tx, ty, line, lumenkit::Col::WHITE, 1.0, MyLocale::state().readablefont,
                           lumenkit::Text::CENTER);
        text.draw();
    };
    // Fighters show their name while hovered; health shows what it restores; the other kinds have
    // no text here.
    if (type == Kind::ENEMY || type == Kind::TEAMMATE) {
        if (hovered && !mimiccurse()) {
            if (auto f = hoverfighter(node)) print(fightertext(type, *f));
            return;
        }
        text.remove();
        if (Game::get_monster()) node.playedsound = false;
    } else if (type == Kind::HEALTH) {
        auto player = Game::player();
        if (!hovered || mimiccurse() || Rules::state().monstermode || !player) return text.remove();
        auto vars = std::make_shared<dyn::Dict>();
        // The apple's value is a fifth of the player's maximum health: 50 gives 10.
        vars->set("hp", dyn::Value(std::to_string(player->maxhp / 5)));
        print(MyLocale::variablestring(MyLocale::translate("[heart] {hp} health"),
                                       dyn::Value::object(vars)));
    }
}

// Does nothing for a node not drawn yet, and does not create its objects.
void GraphNodeView::animate(GraphNode& node) {
    if (node.parts && node.parts->featuregraphic) node.parts->featuregraphic->update();
}

// Reads parts directly and not through display, which would make five objects just to remove them.
void GraphNodeView::decompose(GraphNode& node) {
    const auto& parts = node.parts;
    if (!parts) return;
    parts->highlightellipse->remove();
    parts->ellipse->remove();
    parts->extraellipse->remove();
    parts->featuregraphic->remove();
    parts->nodedetails->remove();
}

} // namespace elements
