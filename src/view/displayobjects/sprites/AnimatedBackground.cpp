#include "displayobjects/sprites/AnimatedBackground.h"

#include <algorithm>
#include <utility>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/DrawableSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "kit/display/Graphics.h"
#include "kit/display/Image.h"
#include "lumenkit/Assets.h"
#include "utils/animation/WarpFilter.h"

namespace displayobjects {

namespace {

using elements::DungeonPlace;
using elements::FloorStyle;

std::string areafolder(FloorStyle style, DungeonPlace place) {
    switch (style) {
    case FloorStyle::DUNGEON: return "dungeon";
    case FloorStyle::CASTLE: return "castle";
    case FloorStyle::DARKFOREST: return "forest";
    case FloorStyle::GROTTO: return "grotto";
    case FloorStyle::JUNGLE: return "jungle";
    case FloorStyle::MOUNTAIN: return "mountain";
    case FloorStyle::LIBRARY: return "library";
    case FloorStyle::ICE: return "ice";
    case FloorStyle::VOLCANO: return "volcano";
    case FloorStyle::BOSS: return "boss";
    case FloorStyle::FINALE:
        return place == DungeonPlace::OVERWORLD || place == DungeonPlace::COMBAT ? "finale"
                                                                                 : "gameshow";
    default: return "gameshow";
    }
}

std::string placefolder(FloorStyle style, DungeonPlace place) {
    switch (place) {
    case DungeonPlace::OVERWORLD: return "overworld";
    case DungeonPlace::COMBAT: return "combat";
    case DungeonPlace::EQUIPMENT: return style == FloorStyle::BOSS ? "overworld" : "equipment";
    default: return "other";
    }
}

// The vertical place of a layer, which the interface does not carry.
void sety(ISprite& layer, double y) {
    if (auto* a = dynamic_cast<AnimatedAESprite*>(&layer))
        a->y = y;
    else if (auto* l = dynamic_cast<LumenkitSprite*>(&layer))
        l->y = y;
    else if (auto* d = dynamic_cast<DrawableSprite*>(&layer))
        d->y = y;
}

} // namespace

AnimatedBackground::AnimatedBackground() = default;

std::string AnimatedBackground::folder(Style style, Place place) {
    return "data/graphics/backgrounds/" + placefolder(style, place) + "/" +
           areafolder(style, place);
}

bool AnimatedBackground::finalescene() const {
    return style == FloorStyle::FINALE &&
           (place == DungeonPlace::OVERWORLD || place == DungeonPlace::COMBAT);
}

void AnimatedBackground::load(Style s, Place p, bool force) {
    if (!force && style == s && place == p) return;
    style = s;
    place = p;
    dispose();
    const std::string where = folder(s, p);
    // An area without scenery of its own shows its still picture; that is no fault.
    const std::string pack = where + "/pack.pck";
    AtlasPtr atlas = lumenkit::Assets::exists(pack) ? Art::gettextureatlaspck(pack) : nullptr;
    if (!atlas) {
        loadstill(s, p);
        return;
    }
    if (finalescene() && p == DungeonPlace::OVERWORLD)
        overworldfinale(where, atlas);
    else if (finalescene())
        combatfinale(where, atlas);
    else
        loadfiles(where, atlas);
    textures.push_back(atlas);
}

void AnimatedBackground::loadfiles(const std::string& where, const AtlasPtr& atlas) {
    for (const char* name : {"bottom", "top"}) {
        const std::string json = where + "/" + name + ".json";
        if (!lumenkit::Assets::exists(json)) continue;
        if (auto layer = AnimatedAESprite::loadFromJSON(json, atlas)) backgrounds.set(name, layer);
    }
}

// The area's still picture is the art service's: it is shown here, never disposed.
void AnimatedBackground::loadstill(Style s, Place p) {
    Layer still;
    if (p == DungeonPlace::OVERWORLD) still = Art::getoverworldbackground(s);
    if (p == DungeonPlace::COMBAT) still = Art::getcombatbackground(s);
    if (p == DungeonPlace::EQUIPMENT) still = Art::getdungeonbackground(s);
    if (still) borrow("bottom", still);
}

void AnimatedBackground::showlayer(const std::string& name) {
    if (Layer l = backgrounds.get(name)) l->set_visible(true);
}

void AnimatedBackground::hidelayer(const std::string& name) {
    if (Layer l = backgrounds.get(name)) l->set_visible(false);
}

void AnimatedBackground::update(const std::optional<std::string>& name) {
    updatelayers(name);
    for (const auto& f : warpfilters)
        if (f) f->update();
}

void AnimatedBackground::draw(const std::optional<std::string>& name) {
    if (name) {
        if (Layer l = backgrounds.get(*name)) l->draw();
        return;
    }
    for (const Layer& l : backgrounds.iterator()) {
        if (!l) continue;
        if (l->get_visible())
            l->draw();
        else
            l->remove();
    }
}

void AnimatedBackground::drawBottom() {
    if (finalescene())
        draw();
    else
        draw("bottom");
}

void AnimatedBackground::drawTop() {
    if (!finalescene()) draw("top");
}

void AnimatedBackground::updateanddraw(bool shown) {
    update();
    if (!shown) return;
    drawBottom();
    drawTop();
}

void AnimatedBackground::pan(double amount) {
    const auto& finale = elements::ZizaRavaEnemy::state();
    for (const auto& name : backgrounds.keys()) {
        Layer l = backgrounds.get(name);
        if (!l) continue;
        const auto rest = capeoffsety.find(name);
        const bool cape = name.find("cape") != std::string::npos;
        const auto own = panrates.find(name);
        double y = (cape && rest != capeoffsety.end() ? rest->second : 0) - amount;
        // A layer of its own rate stands at its place with the camera at its anchor: on the
        // set at the top, on the picture (as the hero's view shows it) at the bottom.
        if (own != panrates.end() && own->second.atbottom)
            y = own->second.rate * (finale.camera_bottom - amount);
        else if (own != panrates.end())
            y += (own->second.rate - 1) * (finale.camera_top - amount);
        sety(*l, y);
    }
    dimlamps(amount);
}

// The truss's lamps shine on her stage and dim out as the camera goes down: at the hero's
// turn none peeks clipped between the cards that stand over the truss.
void AnimatedBackground::dimlamps(double amount) {
    const auto& finale = elements::ZizaRavaEnemy::state();
    const double span = finale.camera_bottom - finale.camera_top;
    if (Layer lamps = backgrounds.get("riglamps"))
        lamps->set_alpha(span > 0 ? std::clamp((finale.camera_bottom - amount) / span, 0.0, 1.0)
                                  : 1.0);
}

void AnimatedBackground::disposeextra() {
    for (const auto& f : warpfilters)
        if (f) f->dispose();
    warpfilters.clear();
    panrates.clear();
}

void AnimatedBackground::addcape(const std::string& name, std::shared_ptr<utils::WarpFilter> filter,
                                 double x, double y, float scalex, float scaley, bool centred) {
    warpfilters.push_back(filter);
    auto cape = std::make_shared<DrawableSprite>(0, 0, 256, 256);
    kit::display::Graphics& g = cape->lock();
    g.beginFill(0x000000, 1.0);
    g.drawRect(0, 0, 256, 256);
    cape->unlock();
    cape->image->setFilter(std::move(filter));
    cape->x = x;
    cape->y = y;
    cape->image->setPivotX(0);
    cape->image->setPivotY(0);
    cape->image->setScaleX(scalex);
    cape->image->setScaleY(scaley);
    if (centred) {
        cape->image->setPivotX(128);
        cape->image->setPivotY(128);
    }
    addlayerwithsprite(name, cape);
}

void AnimatedBackground::overworldfinale(const std::string& where, AtlasPtr atlas) {
    auto add = [&](const char* name) {
        addlayerwithtexture(name, where + "/" + name + ".json", atlas);
    };
    add("background");
    add("under_start");
    addcape("cape", std::make_shared<utils::WarpFilter>(), 0, 640, 15, 5.078125f, false);
    add("idle");
    add("over_start");
    hidelayer("under_start");
    hidelayer("over_start");
}

void AnimatedBackground::combatfinale(const std::string& where, AtlasPtr atlas) {
    auto add = [&](const char* name) {
        addlayerwithtexture(name, where + "/" + name + ".json", atlas);
    };
    for (const char* name :
         {"background", "arc", "zizarava_back", "zizarava_happy_back", "zizarava_hurt_back"})
        add(name);
    // Her gown's waving lining hangs behind its middle, narrower than the skirt's top and
    // short of the hem's width, so that it shows only under the scallops, never as a band.
    for (const auto& [name, x] : {std::pair{"cape1", 1880.0}, std::pair{"cape2", 1960.0}}) {
        auto filter = std::make_shared<utils::WarpFilter>();
        filter->set_speed(0.6);
        filter->set_frequency(6.0);
        filter->set_amplitude(0.3);
        filter->set_dunno1(0.35);
        filter->set_dunno2(0.15);
        filter->set_dunno3(0.35);
        filter->set_color(std::make_shared<utils::WarpEffect::Vec4>(
            utils::WarpEffect::Vec4{12.0 / 255, 17.0 / 255, 53.0 / 255, 1.0}));
        addcape(name, filter, x, capeoffsety[name], 8, 0.9375f, true);
    }
    // The giant host past her figure: her gown's sequins over its waving shape, and her hands
    // gripping the truss from above at the picture's sides, going with it as the camera does.
    add("gown");
    // The contestants she speaks to behind the truss; gone from the hero's view above it.
    add("contestants");
    panrates["contestants"] = {2, false};
    for (const char* name : {"zizarava", "zizarava_happy", "zizarava_hurt", "riglamps",
                             "scaffolding", "lights", "hands"})
        add(name);
    // At the hero's turn she leans over the show at the top right corner; her figure and
    // its halo have left the view.
    add("leanface");
    panrates["leanface"] = {-2, true};
    // The curtain legs framing her stage stand still in the view, in front of all of her.
    for (const char* name : {"drapeleft", "draperight"}) {
        add(name);
        panrates[name] = {0, false};
    }
    for (const char* name : {"zizarava", "zizarava_happy", "zizarava_hurt", "zizarava_back",
                             "zizarava_happy_back", "zizarava_hurt_back"})
        panrates[name] = {1.25, false};
    pan(Game::get_combatcamera());
    for (const char* name :
         {"zizarava_hurt", "zizarava_happy", "zizarava_hurt_back", "zizarava_happy_back"})
        hidelayer(name);
}

const dyn::Class& AnimatedBackground::reflection() {
    using T = AnimatedBackground;
    using Name = std::optional<std::string>;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.AnimatedBackground")
            .field("style",
                   [](T& b) { return b.style ? dyn::Convert<Style>::to(*b.style) : dyn::Value(); })
            .field("place",
                   [](T& b) { return b.place ? dyn::Convert<Place>::to(*b.place) : dyn::Value(); })
            .field("textures", &T::textures)
            .field("warpfilters", &T::warpfilters)
            .method("load",
                    [](T& b, Style style, Place place, bool force) { b.load(style, place, force); })
            .defaults({{}, {}, dyn::Value(false)})
            .method("addlayer", &T::addlayer)
            .method("addlayerwithtexture", &T::addlayerwithtexture)
            .method("addlayerwithsprite",
                    [](T& b, const std::string& name, const std::shared_ptr<dyn::Reflected>& s) {
                        b.addlayerwithsprite(name, std::dynamic_pointer_cast<ISprite>(s));
                    })
            .method("getlayer",
                    [](T& b, const std::string& name) {
                        return std::dynamic_pointer_cast<dyn::Reflected>(b.getlayer(name));
                    })
            .method("removelayer", &T::removelayer)
            .method("showlayer", &T::showlayer)
            .method("hidelayer", &T::hidelayer)
            .method("update", [](T& b, const Name& name) { b.update(name); })
            .defaults({dyn::Value()})
            .method("draw", [](T& b, const Name& name) { b.draw(name); })
            .defaults({dyn::Value()})
            .method("drawBottom", &T::drawBottom)
            .method("drawTop", &T::drawTop)
            .method("remove", [](T& b, const Name& name) { b.remove(name); })
            .defaults({dyn::Value()})
            .method("pan", &T::pan)
            .method("dispose", &T::dispose)
            .method("overworldfinale", &T::overworldfinale)
            .method("combatfinale", &T::combatfinale)
            .build();
    return cls;
}

} // namespace displayobjects
