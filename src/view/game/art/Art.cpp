/*
 * Loads texture atlases from their description files, keeps the shared ones and hands out pooled
 * widgets. A getter fills its field in State on first use through cached, which runs
 * gettextureatlaspck: find the file, check it, load its page picture, build the regions, then
 * apply the exclusion list and the offsets. A failure before those last two steps is logged and
 * gives null. clearatlases empties the fields it covers, so the next getter call loads again, and
 * pointers taken before it then refer to disposed atlases. The widget functions pass an id and a
 * call site on to the pools in State.
 */
#include "game/art/Art.h"

#include <algorithm>
#include <exception>

#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "dyn/Dict.h"
#include "dyn/Json.h"
#include "game/art/Particles.h"
#include "game/state/Game.h"
#include "kit/display/Texture.h"
#include "kit/log/Log.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Data.h"

// One region per line, written as the atlas folder below data/graphics/, a slash and the region
// name.
const std::string Art::EXCLUDELIST = "data/text/_pack_exclude.txt";

namespace {

using AtlasPtr = Art::AtlasPtr;

// Only logs; the caller decides whether to give up with null or carry on.
void fail(const std::string& file, const std::string& problem) {
    kit::log::Log::error("ERROR: atlas " + file + ": " + problem);
}

// The result has no trailing slash, and a path without any slash gives an empty string.
std::string folderof(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The page must sit in the atlas folder or below it.
bool staysinfolder(const std::string& image) {
    // An empty path, a leading slash or backslash, and a colon as in a drive letter are all
    // refused, because the path is later joined to the atlas folder.
    if (image.empty() || image[0] == '/' || image[0] == '\\' ||
        image.find(':') != std::string::npos)
        return false;
    // Only a whole part equal to ".." is refused, so "a/../b.png" fails while "a..b.png" passes. A
    // backslash fails in any part, since Windows also reads it as a separator.
    std::string part;
    std::istringstream parts(image);
    while (std::getline(parts, part, '/'))
        if (part == ".." || part.find('\\') != std::string::npos) return false;
    return true;
}

// The folder below data/graphics/ that exclusion lines name.
std::string excludekey(const std::string& requested) {
    // "data/graphics/ui/curse/pack.pck" becomes "ui/curse". The prefix is removed wherever it
    // occurs, and the loop ends because each round shortens the key.
    std::string key = folderof(requested);
    const std::string prefix = "data/graphics/";
    for (auto at = key.find(prefix); at != std::string::npos; at = key.find(prefix))
        key.erase(at, prefix.size());
    return key;
}

// Gives null with the reason in error, which gettextureatlaspck then logs under the atlas file's
// name.
std::shared_ptr<const kit::gpu::Bitmap> loadpage(const std::string& image, std::string& error) {
    if (image.size() > 4 && image.compare(image.size() - 4, 4, ".atf") == 0) {
        error = "compressed textures are not supported";
        return nullptr;
    }
    return lumenkit::Data::getgraphicsasset(image, false, &error);
}

// The first row of a region holding a pixel a player sees, counted from its top; the height
// when it holds none.
int firstopaquerow(const kit::gpu::Bitmap& page, const kit::gpu::Rect& region) {
    // The lowest alpha, out of 255, that counts as visible; fainter edge pixels are skipped. Alpha
    // is the fourth byte of each four-byte pixel.
    constexpr std::uint8_t SEEN = 32;
    // Clamping to the page keeps the pixel index inside the bitmap when a region reaches over an
    // edge.
    const int left = std::max(0, static_cast<int>(region.x));
    const int right = std::min(page.width, static_cast<int>(region.x + region.width));
    const int top = std::max(0, static_cast<int>(region.y));
    const int bottom = std::min(page.height, static_cast<int>(region.y + region.height));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4 + 3] >= SEEN)
                return y - top;
    // For a region at y 100 with height 50, a first visible pixel in row 107 gives 7, and no
    // visible pixel gives 50.
    return bottom - top;
}

// Stored upright regions only: a turned one keeps its frame's top.
void measurecleartops(elements::ExtendedTextureAtlas& atlas, const kit::gpu::Bitmap& page) {
    // Needs the atlas built already, as it walks the regions by name. A turned region gets no
    // entry in cleartops, so readers must cope with a missing name.
    for (const auto& name : atlas.names()) {
        const auto* region = atlas.region(name);
        if (!region || region->rotated) continue;
        // A trimmed region's frame starts above the stored pixels with a negative y. With frame y
        // -12 and the first visible row at 3, the clear top is 12 + 3 = 15.
        const float frametop = region->frame ? -region->frame->y : 0.0f;
        atlas.cleartops[name] = frametop + static_cast<float>(firstopaquerow(page, region->region));
    }
}

// Needs atlas.path set, because the lines are compared with that folder plus the region name. A
// list that is absent or unreadable excludes nothing.
void applyexclusions(elements::ExtendedTextureAtlas& atlas) {
    std::string text;
    if (!lumenkit::Assets::exists(Art::EXCLUDELIST) ||
        !lumenkit::Assets::text(Art::EXCLUDELIST, text))
        return;
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // Drops the carriage return that a file with Windows line ends leaves on each line; the
        // comparison below is exact, so one would stop the match.
        std::erase(line, '\r');
        lines.push_back(line);
    }
    for (const auto& region : atlas.names())
        for (const auto& l : lines)
            if (l == atlas.path + "/" + region) {
                // The region is gone after the first match, so a line repeated in the list has no
                // further effect.
                atlas.removeRegion(region);
                break;
            }
}

// Reads offsets.json from the folder of the atlas file that was actually found. Offsets are
// optional: without the file the atlas stays as built.
void applyoffsets(elements::ExtendedTextureAtlas& atlas, const std::string& folder) {
    const Game::FinalPath p = Game::getfinalpath(folder + "/offsets.json", nullptr, false, true);
    std::string text;
    if (!p.found || !lumenkit::Assets::text(p.text(), text)) return;
    // The whole text is parsed before the first offset is set, so malformed JSON changes nothing.
    // The error is logged and the atlas is still returned.
    try {
        const dyn::Value root = dyn::Json::parse(text, p.text());
        if (!root.isDict()) return;
        for (const auto& key : root.asDict().keys()) {
            const dyn::Value v = root.asDict().get(key);
            if (!v.isDict()) continue;
            // A value that is not a number counts as 0, so an x of 5 beside a text y gives the
            // offset (5, 0).
            auto number = [&](const char* field) {
                const dyn::Value n = v.asDict().get(field);
                return n.isNumber() ? n.asNumber() : 0.0;
            };
            atlas.setOffset(key, number("x"), number("y"));
        }
    } catch (const std::exception& e) {
        fail(p.text(), e.what());
    }
}

// Takes the State field by reference so that the loaded atlas lands there. After a failed load the
// field is still null, so the next call tries again and logs again.
AtlasPtr cached(AtlasPtr& field, const std::string& path, const std::string& name) {
    if (!field) field = Art::gettextureatlaspck(path, name);
    return field;
}

void release(AtlasPtr& field) {
    // Disposes explicitly because other shared pointers may keep the object alive after the reset;
    // whoever holds one must ask the getter for a new atlas.
    if (field) field->dispose();
    field.reset();
}

} // namespace

// Assigns a newly built State, so a field added later is covered too. The dispose steps of
// clearatlases and clearupdisplayobjects are not run here.
void Art::State::reset() { *this = State{}; }

AtlasPtr Art::gettextureatlaspck(const std::string& path, const std::string& name) {
    const Game::FinalPath found = Game::getfinalpath(path, nullptr, true, true);
    if (!found.found) {
        fail(path, "File " + path + " does not exist.");
        return nullptr;
    }
    // The found path locates the page and the offsets, while the requested path makes the
    // exclusion key, so the list lines match wherever the file was found.
    const std::string file = found.text();
    std::string xml, error;
    kit::display::TextureAtlas::Description description;
    if (!lumenkit::Assets::text(file, xml)) {
        fail(file, "cannot be read");
        return nullptr;
    }
    pugi::xml_document doc;
    // Only well-formed XML with the wrong root is refused here. Text that pugixml cannot read
    // falls through to parse, which supplies the error message.
    if (doc.load_string(xml.c_str()) &&
        std::string(doc.document_element().name()) != "TextureAtlas") {
        fail(file, "atlas_path is not a texture atlas");
        return nullptr;
    }
    if (!kit::display::TextureAtlas::parse(xml, description, error)) {
        fail(file, error);
        return nullptr;
    }
    // Must come before loadpage, which is given the folder joined with this path.
    if (!staysinfolder(description.imagePath)) {
        fail(file, "its image path '" + description.imagePath + "' leaves the atlas folder");
        return nullptr;
    }
    const std::string folder = folderof(file);
    // The bitmap is held until the end of the function: the texture is made from it, and
    // measurecleartops reads its pixels afterwards.
    const auto page = loadpage(folder + "/" + description.imagePath, error);
    if (!page) {
        fail(file, error);
        return nullptr;
    }
    auto atlas =
        std::make_shared<elements::ExtendedTextureAtlas>(kit::display::Texture::fromBitmap(*page));
    if (!atlas->build(description, error)) {
        fail(file, error);
        return nullptr;
    }
    measurecleartops(*atlas, *page);
    // Has to be set before applyexclusions, which builds its keys from it.
    atlas->path = excludekey(path);
    atlas->name = name;
    applyexclusions(*atlas);
    applyoffsets(*atlas, folder);
    return atlas;
}

AtlasPtr Art::getepisodeselectatlas() {
    return cached(state().episodeselectatlas, "data/graphics/episodeselect/pack.pck",
                  "episode_select");
}
AtlasPtr Art::getequipmentbackpackatlas() {
    return cached(state().equipmentbackpackatlas, "data/graphics/ui/equipment/backpack/pack.pck",
                  "backpack");
}
AtlasPtr Art::getextracpuatlas() {
    return cached(state().extracpuatlas, "data/graphics/ui/extra_cpu/pack.pck", "extra_cpu");
}
AtlasPtr Art::getextradiceatlas() {
    return cached(state().extradiceatlas, "data/graphics/ui/extra_dice/pack.pck", "extra_dice");
}
AtlasPtr Art::getlimitbreakatlas() {
    return cached(state().limitbreakatlas, "data/graphics/ui/limit_break/pack.pck", "limit_break");
}
AtlasPtr Art::getsparklesatlas() {
    return cached(state().sparklesatlas, "data/graphics/ui/sparkles/pack.pck", "sparkles");
}
// Fills enemiesoverworldatlas; the player's map sprites have their own field,
// playeroverworldatlas.
AtlasPtr Art::getspritesoverworldatlas() {
    return cached(state().enemiesoverworldatlas, "data/graphics/overworld/overworld_sprites.pck",
                  "overworld_sprites");
}
AtlasPtr Art::getstatsiconsatlas() {
    return cached(state().statsiconsatlas, "data/graphics/ui/stats/icons.pck", "icons");
}
AtlasPtr Art::getwincombatatlas() {
    return cached(state().wincombatatlas, "data/graphics/ui/win_combat/pack.pck", "win_combat");
}
AtlasPtr Art::getwinepisodeatlas() {
    return cached(state().winepisodeatlas, "data/graphics/ui/win_episode/pack.pck", "win_episode");
}
AtlasPtr Art::getcurseanimationatlas() {
    return cached(state().curseanimationatlas, "data/graphics/ui/curse/pack.pck", "curse");
}
AtlasPtr Art::getglitchanimationatlas() {
    return cached(state().glitchanimationatlas, "data/graphics/ui/glitch/pack.pck", "glitch");
}
AtlasPtr Art::getbattlevfxatlas(const std::string& pack) {
    // The index operator adds a null entry for a new pack, which cached then fills. Pack "pack1"
    // loads data/graphics/battle_fx/pack1/pack1.pck under the name battle_fx_pack1.
    return cached(state().battlevfxatlases[pack],
                  "data/graphics/battle_fx/" + pack + "/" + pack + ".pck", "battle_fx_" + pack);
}

void Art::clearatlases() {
    State& s = state();
    // Pointers to the fields are walked so that release empties State itself and not a copy. With
    // playeroverworldatlas null, the map-sprite atlas loads again even for the same character.
    for (AtlasPtr* f :
         {&s.curseanimationatlas, &s.glitchanimationatlas, &s.playeroverworldatlas,
          &s.enemiesoverworldatlas, &s.episodeselectatlas, &s.winepisodeatlas, &s.wincombatatlas,
          &s.limitbreakatlas, &s.statsiconsatlas, &s.equipmentbackpackatlas})
        release(*f);
    for (auto& [pack, atlas] : s.battlevfxatlases) release(atlas);
    s.battlevfxatlases.clear();
    release(s.sparklesatlas);
    // The animated backgrounds go; the still ones stay but forget their areas.
    for (AnimatedPtr* a : {&s.animatedcombatbackground, &s.animateddungeonbackground,
                           &s.animatedoverworldbackground})
        if (*a) {
            (*a)->dispose();
            a->reset();
        }
    // With the area empty, the next request for a still background finds a mismatch, releases the
    // kept sprite and makes a new one.
    for (Area* a : {&s.currentanimatedcombatbackground, &s.currentanimateddungeonbackground,
                    &s.currentanimatedoverworldbackground, &s.currentcombatbackground,
                    &s.currentdungeonbackground, &s.currentoverworldbackground})
        a->reset();
}

// The call site must be passed on: the default argument in the header takes the caller's location,
// while asking for it here would give this line for every caller.
displayobjects::Print& Art::gettextfield(const std::string& id, Where where) {
    return state().textfieldmap.get(id, where);
}
displayobjects::Button& Art::getbutton(const std::string& id, Where where) {
    return state().buttonmap.get(id, where);
}
displayobjects::FillRect& Art::getfillrect(const std::string& id, Where where) {
    return state().fillrectmap.get(id, where);
}
displayobjects::DrawBox& Art::getdrawbox(const std::string& id, Where where) {
    return state().drawboxmap.get(id, where);
}
displayobjects::DrawImage& Art::getdrawimage(const std::string& id, Where where) {
    return state().drawimagemap.get(id, where);
}
displayobjects::BackingPlate& Art::getplate(const std::string& id, Where where) {
    return state().platemap.get(id, where);
}

displayobjects::GuiComponent& Art::getgui(const std::string& id, Where where) {
    return state().guimap.get(id, where);
}
displayobjects::Textbox& Art::gettextbox(const std::string& id, Where where) {
    return state().textboxmap.get(id, where);
}

void Art::cleartextboxes() {
    state().textboxmap.clear([](auto& w) { w.dispose(); });
}

// Starting a screen is the same work as leaving one, so widgets left from before cannot carry
// over.
void Art::initdisplayobjects() { clearupdisplayobjects(); }

// Widget references taken from the getters must not be used after this; ask for the widget again.
// To hide widgets and keep them, use detachalldisplayobjects.
void Art::clearupdisplayobjects() {
    State& s = state();
    s.textfieldmap.clear([](auto& w) { w.dispose(); });
    s.buttonmap.clear([](auto& w) { w.remove(); });
    s.fillrectmap.clear([](auto& w) { w.dispose(); });
    s.drawboxmap.clear([](auto& w) { w.dispose(); });
    s.drawimagemap.clear([](auto& w) { w.dispose(); });
    s.platemap.clear([](auto& w) { w.dispose(); });
    s.guimap.clear([](auto& w) { w.dispose(); });
    cleartextboxes();
    Particles::clear();
    // The text cache goes last, after the widgets that show text have been disposed.
    displayobjects::LumenkitTextField::clearcache();
}

// Takes the widgets off the display but leaves them in their pools, so the getters can hand the
// same ones out again.
void Art::detachalldisplayobjects() {
    State& s = state();
    s.textfieldmap.each([](auto& w) { w.remove(); });
    s.buttonmap.each([](auto& w) { w.remove(); });
    s.fillrectmap.each([](auto& w) { w.remove(); });
    s.drawboxmap.each([](auto& w) { w.remove(); });
    s.drawimagemap.each([](auto& w) { w.remove(); });
    s.platemap.each([](auto& w) { w.remove(); });
    s.guimap.each([](auto& w) { w.remove(); });
    s.textboxmap.each([](auto& w) { w.remove(); });
}
