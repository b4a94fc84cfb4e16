#include "support/game/DataFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "displayobjects/sprites/PlayerOverworld.h"
#include "displayobjects/widgets/Button.h"
#include "elements/display/BattleVFX.h"
#include "elements/special/JesterEnemy.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "kit/gpu/Bitmap.h"
#include "lumenkit/Assets.h"
#include "starling/text/TextLocale.h"
#include "states/runsetup/ChallengeButton.h"
#include "states/runsetup/RemixPanel.h"
#include "utils/animation/AnimationLayer.h"
#include "utils/animation/LayerTransform.h"
#include "utils/Point.h"
#include "utils/animation/LayerMask.h"
#include "BuildPaths.h"
#include "support/game/TextPattern.h"

namespace {

// Every picture and atlas region the game asks for by name is in the built art set.
class ShippedArt : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installgame();
        Art::state().reset();
    }
};

const char* const kColours[] = {"grey",   "blue",   "red",    "green",
                                "yellow", "purple", "orange", "pink"};
const char* const kStyles[] = {"dungeon",  "castle",  "darkforest", "grotto",  "jungle",
                               "mountain", "library", "ice",        "volcano", "gameshow"};
const char* const kCharacters[] = {"warrior", "thief", "robot", "inventor", "witch", "jester"};

std::vector<std::string> images() {
    std::vector<std::string> out = {"ui/symbols",
                                    "ui/panels/small_silence",
                                    "ui/panels/witch/emptyslot",
                                    "ui/panels/witch/upgradedslot",
                                    "ui/panels/witch/button_panel",
                                    "ui/panels/robot/calculate_panel",
                                    "ui/panels/robot/calculate_target",
                                    "ui/panels/robot/calculate_jackpot",
                                    "ui/panels/robot/calculate_yellowbar",
                                    "ui/panels/robot/calculate_graybar",
                                    "ui/panels/robot/calculate_blackbar",
                                    "ui/panels/robot/calculate_grayunit",
                                    "ui/dice/dice",
                                    "ui/dice/locked",
                                    "ui/dice/blind",
                                    "ui/dice/flash",
                                    "ui/dice/frozen/ice1000",
                                    "ui/dice/burn/flame20017",
                                    "ui/dice/lildie_empty",
                                    "ui/dice/lildie_solid",
                                    "ui/diceslots/diceslot",
                                    "ui/diceslots/doubles",
                                    "ui/diceslots/extradice_1",
                                    "ui/diceslots/extradice_6",
                                    "ui/diceslots/greydice_1",
                                    "ui/diceslots/greydice_6",
                                    "ui/diceslots/countdown_black",
                                    "ui/diceslots/shade_black",
                                    "characters/charicon_unknown",
                                    "characters/misc/charicon_zizarava",
                                    "characters/misc/charicon_zizarava_1080",
                                    "ui/combat/shadowbar",
                                    "ui/combat/statusbar_back",
                                    "ui/combat/limitbar_back",
                                    "ui/combat/limitbar_front",
                                    "ui/combat/highlightbar",
                                    "ui/combat/limitbar_glow",
                                    "backgrounds/cutscenes/placeholder_bg",
                                    "backgrounds/combat/finale/zizarava_finale",
                                    "backgrounds/overworld/mountain_02",
                                    "backgrounds/equipment/equipmentbg_forest",
                                    "combat/fleearrow",
                                    "combat/leftarrow",
                                    "combat/endturnarrow"};
    for (int d = 1; d <= 6; ++d) {
        out.push_back("ui/dice/dice" + std::to_string(d));
        out.push_back("ui/dice/lildie_" + std::to_string(d));
    }
    for (const char* c : kColours) {
        const std::string s = c;
        for (const char* kind : {"small_", "usmall_", "borderless_"})
            out.push_back("ui/panels/" + std::string(kind) + s);
        out.push_back("ui/panels/witch/spellbookslot_" + s);
        out.push_back("ui/diceslots/countdown_" + s);
        out.push_back("ui/diceslots/shade_" + s);
    }
    // The speech boxes' and the status bar's portraits.
    for (const char* c : kCharacters) {
        out.push_back("characters/" + std::string(c) + "/charicon_" + c + "_1080");
        out.push_back(std::string(c) + "_icon_1080");
    }
    for (const char* c : kCharacters)
        for (int i = 1; i <= 4; ++i)
            out.push_back("characters/" + std::string(c) + "/overworld_" + c + std::to_string(i));
    for (const char* a : {"dungeon", "castle", "darkforest", "grotto", "jungle", "library"}) {
        out.push_back("backgrounds/combat/" + std::string(a));
        out.push_back("backgrounds/overworld/" + std::string(a) + "_01");
    }
    for (const char* a : {"dungeon", "castle", "grotto", "jungle", "mountain", "library"})
        out.push_back("backgrounds/equipment/equipmentbg_" + std::string(a));
    for (const char* a : {"gameshow", "boss"}) {
        const std::string s = a;
        out.push_back("backgrounds/combat/" + s + "/combat_1080");
        out.push_back("backgrounds/equipment/" + s + "/equipmentbg_1080");
        out.push_back("backgrounds/overworld/" + s + "/overworld_1080");
    }
    // The spell rows: every colour a spell may have, the unavailable row and the highlight.
    for (int col = -1; col <= 12; ++col) out.push_back(Pal::getspellbookslot(col));
    out.push_back("ui/panels/witch/spellbookslot_white");
    return out;
}

// The names the code builds from parts: every button look of every colour the palette has
// (and the colours out of its range).
std::vector<std::string> builtnames() {
    std::vector<std::string> out = displayobjects::Button::shortlookimages();
    for (int col = -1; col <= 13; ++col)
        for (const auto& look : displayobjects::Button::lookimages(col)) out.push_back(look);
    return out;
}

TEST_F(ShippedArt, EveryNamedPictureExists) {
    for (const std::string& name : images())
        EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + name + ".png")) << name;
}

TEST_F(ShippedArt, EveryPictureBuiltFromPartsExists) {
    for (const std::string& name : builtnames())
        EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + name + ".png")) << name;
}

// A name the code numbers itself ("ui/dice/burn/flame" + 20000): its frames exist.
bool framesexist(const std::string& name) {
    const auto path = std::filesystem::path(ROLLMIRE_DATA) / "graphics" / name;
    const std::string stem = path.filename().string();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        const std::string s = e.path().stem().string();
        if (s.size() > stem.size() && s.starts_with(stem) &&
            s.find_first_not_of("0123456789", stem.size()) == std::string::npos)
            return true;
    }
    return false;
}

// Every whole picture name written in the game's source, under data/graphics/ or in a picture
// folder (the parts of built names end in "_" or "/" and are covered above), found as a
// picture, an atlas or a document.
TEST_F(ShippedArt, EveryPictureNamedInTheSourceExists) {
    const TextPattern named(R"re("(?:data/graphics/([A-Za-z0-9_./]*[A-Za-z0-9])|)re"
                            R"re(((?:ui|characters|backgrounds|overworld|episodeselect|battle_fx)re"
                            R"re(|lang)/[A-Za-z0-9_./]*[A-Za-z0-9]))")re");
    const auto src = std::filesystem::path(ROLLMIRE_FIXTURES) / ".." / ".." / "src";
    int names = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(src)) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            if (line.find_first_not_of(' ') == line.find("//")) continue; // a comment's example
            for (const auto& m : named.matches(line)) {
                std::string n = m.matched(1) ? m[1] : m[2];
                if (n.size() > 4 && n[n.size() - 4] == '.') n.resize(n.size() - 4);
                ++names;
                bool found = false;
                for (const char* kind : {".png", ".pck", ".json"})
                    found = found || lumenkit::Assets::exists("data/graphics/" + n + kind);
                found = found || framesexist(n);
                EXPECT_TRUE(found) << n << " in " << e.path().filename();
            }
        }
    }
    EXPECT_GT(names, 40);
}

// The fonts take image symbols from the image library; each needs its picture.
TEST_F(ShippedArt, EveryImageSymbolHasItsPicture) {
    Symbol::init();
    int images = 0;
    for (const auto& [name, kind] : starling::text::TextLocale::state().symboltile) {
        if (kind != Symbol::IMAGE) continue;
        ++images;
        EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + name + ".png")) << name;
    }
    EXPECT_GT(images, 0);
}

// The fonts cut symbol tile t at x 90 t of one row: every tile the symbol table names is
// inside the sheet and drawn, and tiles of different symbols differ (a symbol pointing past the
// sheet's end drew a sliver of its last tile).
TEST_F(ShippedArt, EverySymbolTileIsDrawnAtItsNumber) {
    Symbol::init();
    std::string error;
    const auto sheet = kit::gpu::Bitmap::decodeFile(
        std::string(ROLLMIRE_DATA) + "/graphics/ui/symbols.png", error);
    ASSERT_FALSE(sheet.empty()) << error;
    ASSERT_EQ(sheet.height, Symbol::TILESIZE);
    const auto tilepixels = [&](int t) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < Symbol::TILESIZE; ++y)
            for (int x = 0; x < Symbol::TILESIZE; ++x)
                out.push_back(sheet.pixel(t * Symbol::TILESIZE + x, y));
        return out;
    };
    std::map<int, std::string> named;
    for (const auto& [name, tile] : starling::text::TextLocale::state().symboltile)
        if (tile >= 0) named.emplace(tile, name);
    ASSERT_GT(named.size(), 20u);
    std::map<std::vector<std::uint32_t>, std::string> seen;
    for (const auto& [tile, name] : named) {
        ASSERT_LE((tile + 1) * Symbol::TILESIZE, sheet.width) << name;
        const auto pixels = tilepixels(tile);
        const auto inked = std::count_if(pixels.begin(), pixels.end(),
                                         [](std::uint32_t p) { return (p & 0xFF) > 128; });
        EXPECT_GT(inked, Symbol::TILESIZE * Symbol::TILESIZE / 10) << name;
        const auto [at, fresh] = seen.emplace(pixels, name);
        EXPECT_TRUE(fresh) << name << " draws like " << at->second;
    }
}

TEST_F(ShippedArt, CurseAndGlitchPlayOnceFromAtlasesLoadedOnce) {
    struct Row {
        Art::SpritePtr (*get)();
        Art::AtlasPtr Art::State::*atlas;
        std::size_t frames;
        double seconds;
    };
    for (const Row& r :
         {Row{Art::getcursedanimation, &Art::State::curseanimationatlas, 14, 1.0},
          Row{Art::getglitchanimation, &Art::State::glitchanimationatlas, 18, 0.4}}) {
        const auto first = r.get();
        const auto atlas = Art::state().*r.atlas;
        ASSERT_TRUE(atlas);
        const auto second = r.get();
        ASSERT_NE(first, second);
        EXPECT_EQ(first->frames.size(), r.frames);
        EXPECT_FALSE(first->loop);
        EXPECT_TRUE(first->animated);
        EXPECT_DOUBLE_EQ(first->framedelay * r.frames, r.seconds);
        EXPECT_EQ(Art::state().*r.atlas, atlas);
    }
}

TEST_F(ShippedArt, MapAtlasIsLoadedAgainOnlyForAnotherCharacter) {
    const auto atlas = Art::getplayeroverworldatlas_byname("thief");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(Art::getplayeroverworldatlas_byname("thief"), atlas);
    EXPECT_NE(Art::getplayeroverworldatlas_byname("witch"), atlas);
    EXPECT_TRUE(atlas->disposed);
}

TEST_F(ShippedArt, PanelsHoldTheNineSliceGridAndDiceAreFullSize) {
    std::string error;
    const auto panel =
        lumenkit::Data::getgraphicsasset("data/graphics/ui/panels/small_blue.png", false, &error);
    ASSERT_TRUE(panel) << error;
    EXPECT_GE(panel->width, 116 + 604 + 1);
    EXPECT_GE(panel->height, 171 + 319 + 1);
    const auto die =
        lumenkit::Data::getgraphicsasset("data/graphics/ui/dice/dice6.png", false, &error);
    ASSERT_TRUE(die) << error;
    EXPECT_EQ(die->width * 2, 240); // drawn at scale 2.0
}

TEST_F(ShippedArt, EveryCachedAtlasLoadsWithTheRegionsAskedFor) {
    for (auto getter :
         {Art::getepisodeselectatlas, Art::getequipmentbackpackatlas, Art::getextracpuatlas,
          Art::getextradiceatlas, Art::getlimitbreakatlas, Art::getsparklesatlas,
          Art::getstatsiconsatlas, Art::getwincombatatlas, Art::getwinepisodeatlas})
        EXPECT_TRUE(getter());
    EXPECT_TRUE(Art::getbattlevfxatlas("pack1"));
    EXPECT_TRUE(Art::getbattlevfxatlas("pack2"));
    const auto curse = Art::getcurseanimationatlas();
    const auto glitch = Art::getglitchanimationatlas();
    ASSERT_TRUE(curse && glitch);
    EXPECT_EQ(curse->names("curse_").size(), 14u);
    EXPECT_EQ(glitch->names("glitch_").size(), 18u);
    const auto map = Art::getspritesoverworldatlas();
    ASSERT_TRUE(map);
    for (const char* style : kStyles)
        for (const char* piece : {"linevertical", "lineright", "lineleft"}) {
            const std::string name = std::string("grid/") + style + "/" + style + piece;
            EXPECT_TRUE(map->has(name)) << name;
        }
}

TEST_F(ShippedArt, EveryCharacterHasItsMapFigureFrames) {
    for (const char* c : kCharacters) {
        const auto a =
            Art::gettextureatlaspck(std::string("data/graphics/overworld/overworld_") + c + ".pck");
        ASSERT_TRUE(a) << c;
        for (const char* walk : {"back", "front", "se", "sw", "ne", "nw"}) {
            for (int i = 0; i < 8; ++i)
                EXPECT_TRUE(a->has(std::string(walk) + "_000" + std::to_string(i))) << c << walk;
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(a->has(std::string("idle") + walk + "_000" + std::to_string(i)))
                    << c << walk;
        }
    }
}

// What the fight, the status bar, the map and character select ask of each row of the
// character table.
TEST_F(ShippedArt, EveryCharacterOfTheTableHasItsPortraitsMapFigureAndCombatAnimation) {
    quietly(Gamedata::loadall);
    ASSERT_TRUE(Gamedata::getchar("Bear"));
    for (const auto& c : Gamedata::state().charactertemplates) {
        SCOPED_TRACE(c->name);
        // The finale door is played as the hero chosen behind it.
        if (c->name == "Backstage") continue;
        const std::string key = Cells::lower(c->name);
        // Character select's icon and stage figures too, before and after the end game.
        for (const std::string& name :
             {c->icon, c->icon + "_1080", "characters/" + key + "/charicon_" + key + "_1080",
              c->selectnormalsprite, c->selectendgamesprite})
            EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + name + ".png")) << name;
        const auto map =
            Art::gettextureatlaspck("data/graphics/overworld/" + c->overworldsprite + ".pck");
        ASSERT_TRUE(map) << c->overworldsprite;
        EXPECT_TRUE(map->has("front_0000") && map->has("idlenw_0001"));
        const auto body = displayobjects::AnimatedAESprite::loadFromJSON(
            "data/graphics/characters/" + key + "/data.json");
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->textureAtlas && !body->textureAtlas->names().empty());
    }
}

// The rule-change cards of the table: each icon from the map's atlas or a picture of its own.
TEST_F(ShippedArt, EveryRuleChangeHasItsIcon) {
    quietly(Gamedata::loadall);
    ASSERT_FALSE(Gamedata::state().remixtemplates.empty());
    const auto map = Art::getspritesoverworldatlas();
    ASSERT_TRUE(map);
    for (const auto& r : Gamedata::state().remixtemplates) {
        const auto icon = states::RemixPanel::iconof(r->image, 0);
        if (icon.picture.empty()) continue;
        EXPECT_TRUE((icon.atlas && map->has(icon.picture)) ||
                    lumenkit::Assets::exists("data/graphics/" + icon.picture + ".png"))
            << r->name << ": " << icon.picture;
    }
}

// Each challenge's card, once collected, shows its enemy's picture from the map's atlas.
TEST_F(ShippedArt, EveryChallengeHasItsIcon) {
    quietly(Gamedata::loadall);
    ASSERT_FALSE(Gamedata::state().challengetemplates.empty());
    const auto map = Art::getspritesoverworldatlas();
    ASSERT_TRUE(map);
    // A hidden card shows an emblem of what its challenge asks, each its own: eight cards
    // alike read as placeholders.
    std::set<std::string> hidden;
    for (const auto& c : Gamedata::state().challengetemplates) {
        EXPECT_TRUE(map->has("enemies/" + c->iconname + "_01")) << c->name << ": " << c->iconname;
        const std::string picture = states::ChallengeButton::hiddenpicture(*c);
        EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + picture + ".png")) << picture;
        EXPECT_TRUE(hidden.insert(picture).second) << c->name << " shares " << picture;
    }
}

// A text box's face darkens down its height without an edge: its nine-slice grid stretches
// the middle, where a shadow's cut edge ran across the box as a seam between two tones.
// Row means over a hatch period or two, a block of 8 rows against the next.
TEST_F(ShippedArt, TextBoxPanelsShadeWithoutASeam) {
    for (const char* name : {"ui/panels/small_silence", "ui/panels/witch/emptyslot"}) {
        std::string error;
        const auto panel = lumenkit::Data::getgraphicsasset(
            "data/graphics/" + std::string(name) + ".png", false, &error);
        ASSERT_TRUE(panel) << error;
        const int x0 = panel->width / 2 - 40, x1 = panel->width / 2 + 40;
        std::vector<double> rows;
        for (int y = 0; y < panel->height; ++y) {
            double sum = 0;
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t c = panel->pixel(x, y);
                sum += (c >> 24 & 0xFF) + (c >> 16 & 0xFF) + (c >> 8 & 0xFF);
            }
            rows.push_back(sum / (3.0 * (x1 - x0)));
        }
        const auto block = [&rows](int y) {
            double sum = 0;
            for (int k = 0; k < 8; ++k) sum += rows[static_cast<std::size_t>(y + k)];
            return sum / 8;
        };
        double jump = 0;
        for (int y = 180; y + 16 < panel->height - 180; ++y)
            jump = std::max(jump, std::abs(block(y + 8) - block(y)));
        EXPECT_LT(jump, 3.0) << name;
    }
}

// A monster's map figure: a two-frame animation in the map's atlas, or a picture of its own.
TEST_F(ShippedArt, EveryMonsterOfTheTableTheJesterAndEachContestantHasItsFigures) {
    quietly(Gamedata::loadall);
    elements::JesterEnemy::init();
    const auto map = Art::getspritesoverworldatlas();
    ASSERT_TRUE(map);
    auto monsters = Gamedata::state().fightertemplates;
    monsters.push_back(elements::JesterEnemy::gettemplate(1));
    // The finale's contestants, each fought in its hero's figure.
    for (const char* hero : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}) {
        monsters.push_back(elements::Monstermode::createfightertemplate(hero));
        const std::string& fight = monsters.back()->combatAnimation;
        EXPECT_TRUE(lumenkit::Assets::exists("data/animations/" + fight + "/data.json")) << fight;
    }
    ASSERT_GT(monsters.size(), 1u);
    for (const auto& t : monsters) {
        const std::string& a = t->overworldAnimation;
        if (a.empty() || a == "mimic" || a == "applemimic") continue;
        EXPECT_TRUE((map->has("enemies/" + a + "_01") && map->has("enemies/" + a + "_02")) ||
                    lumenkit::Assets::exists("data/graphics/overworld/" + a + ".png"))
            << t->name << ": " << a;
    }
    elements::JesterEnemy::state().reset();
}

// The win banner's coin and star counts come in on the intro's markers and go out on the
// outro's, in this order: an intro that also sent them out left the coin and the star without
// their counts through the loop.
TEST_F(ShippedArt, TheWinBannerCarriesItsCoinAndStarMarkers) {
    const std::pair<const char*, std::vector<std::string>> parts[] = {
        {"intro", {"coin_in", "star_in"}}, {"outro", {"coin_out", "star_out"}}};
    for (const auto& [part, expected] : parts) {
        const auto s = displayobjects::AnimatedAESprite::loadFromJSON(
            std::string("data/graphics/ui/win_combat/") + part + ".json");
        ASSERT_TRUE(s && s->manager) << part;
        std::vector<std::string> names;
        for (const auto& m : s->manager->markers) names.push_back(m.value.asString());
        EXPECT_EQ(names, expected) << part;
    }
}

// The numbered pictures of an effect, a banner's loop and the limit break play in turn through
// a time remap of their layer; the banners' intros unroll through a mask.
TEST_F(ShippedArt, NumberedPicturesPlayInTurnAndTheBannersUnrollThroughAMask) {
    struct Sequence {
        const char *path, *stem, *pack;
    };
    const Sequence sequences[] = {
        {"data/graphics/battle_fx/pack1/burn.json", "burn_", "pack1"},
        {"data/graphics/battle_fx/pack2/attack_large.json", "attack_", "pack2"},
        {"data/graphics/ui/win_combat/loop.json", "win_combat_", nullptr},
        {"data/graphics/ui/limit_break/data.json", "limit_break_", nullptr}};
    for (const auto& [path, stem, pack] : sequences) {
        const auto s = displayobjects::AnimatedAESprite::loadFromJSON(
            path, pack ? Art::getbattlevfxatlas(pack) : nullptr);
        ASSERT_TRUE(s && s->manager && !s->manager->layers.empty()) << path;
        const auto& layer = *s->manager->layers.front();
        EXPECT_EQ(layer.type, utils::AnimationLayer::SEQUENCE) << path;
        ASSERT_TRUE(layer.remap_keyframes) << path;
        std::vector<std::string> shown;
        for (const auto& k : layer.remap_keyframes->keyframes)
            shown.push_back(std::get<std::string>(k->start_value));
        const std::string s0 = stem;
        EXPECT_EQ(shown,
                  (std::vector<std::string>{s0 + "0000", s0 + "0001", s0 + "0002", s0 + "0003"}))
            << path;
    }
    for (const char* path :
         {"data/graphics/ui/win_combat/intro.json", "data/graphics/ui/win_episode/intro.json"}) {
        const auto s = displayobjects::AnimatedAESprite::loadFromJSON(path);
        ASSERT_TRUE(s && s->manager && !s->manager->layers.empty()) << path;
        const auto& layer = *s->manager->layers.front();
        EXPECT_TRUE(layer.hasMask && layer.mask) << path;
        ASSERT_TRUE(layer.mask && layer.mask->keyframes) << path;
        EXPECT_TRUE(layer.mask->keyframes->animated) << path;
    }
}

// The band over an area's scenery and the finale's arc bob up and back over their loop.
TEST_F(ShippedArt, SceneryBandsBobOverTheirLoop) {
    for (const char* path : {"data/graphics/backgrounds/combat/dungeon/top.json",
                             "data/graphics/backgrounds/overworld/castle/top.json",
                             "data/graphics/backgrounds/combat/finale/arc.json"}) {
        const auto s = displayobjects::AnimatedAESprite::loadFromJSON(path);
        ASSERT_TRUE(s && s->manager && !s->manager->layers.empty()) << path;
        const auto& position = *s->manager->layers.front()->transform->position;
        EXPECT_TRUE(position.animated) << path;
        ASSERT_GE(position.keyframes.size(), 2u) << path;
        const auto up = utils::animation::pointOf(position.keyframes[0]->end_value);
        const auto back = utils::animation::pointOf(position.keyframes[1]->end_value);
        ASSERT_TRUE(up && back) << path;
        EXPECT_LT(up->y, 0) << path;
        EXPECT_EQ(back->y, 0) << path;
    }
}

// Every battle effect's animation loads with its pack's atlas.
TEST_F(ShippedArt, EveryBattleEffectLoadsFromItsPack) {
    for (const auto& e : elements::BattleVFX::supported()) {
        const auto s = displayobjects::AnimatedAESprite::loadFromJSON(
            elements::BattleVFX::path(e), Art::getbattlevfxatlas(e.pack));
        ASSERT_TRUE(s) << e.effect;
        EXPECT_GT(s->get_totalframes(), 0) << e.effect;
    }
}

// Every colour index a card, a slot or a spell row may carry, and those out of range: the
// pictures the palette builds from parts for each kind of card face and slot.
TEST_F(ShippedArt, EveryCardAndSlotFaceOfEveryColourExists) {
    using Getter = std::string (*)(int);
    for (Getter get : {Getter{Pal::getcountdowndiceslot}, Getter{Pal::getdiceslotshading},
                       Getter{Pal::getnormalpaneltileset}, Getter{Pal::getsolidpaneltileset},
                       Getter{Pal::getspellbookslot}, Getter{Pal::getupgradedpaneltileset}})
        for (int col = -1; col <= 13; ++col) {
            const std::string name = get(col);
            EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + name + ".png"))
                << col << ": " << name;
        }
}

// The map figure of every character a run can take walks and idles in all six directions with
// every frame the walk asks for, in both art sets.
TEST_F(ShippedArt, EveryMapFigureHasEveryWalkAndIdleFrameInBothSets) {
    std::vector<std::string> figures(std::begin(kCharacters), std::end(kCharacters));
    figures.push_back("bear");
    for (bool fourk : {false, true}) {
        Screen::state().use4kassets = fourk;
        for (const std::string& c : figures) {
            Art::state().reset();
            auto figure = displayobjects::PlayerOverworld::load(c);
            ASSERT_TRUE(figure) << c;
            // 1 to 6 walk (8 frames each), 7 to 12 stand idle (2 frames each).
            for (int pose = 1; pose <= 12; ++pose) {
                figure->changestate(pose);
                EXPECT_EQ(figure->get_totalframes(), pose <= 6 ? 8 : 2)
                    << c << " pose " << pose << (fourk ? " 4K" : " 1080");
            }
            figure->dispose();
        }
    }
    Screen::state().use4kassets = false;
}

// The 4K set's name of a 1080 set's picture or atlas.
std::string fourktwin(const std::string& stem) {
    const auto at = stem.find("_1080");
    if (at == std::string::npos) return stem + "_4k";
    return stem.substr(0, at) + "_4k" + stem.substr(at + 5);
}

// Every atlas of the 1080 set has a 4K twin with the same regions at twice the size, and every
// "_1080" picture and area background its twin at twice the size.
// A full health bar hides its back: the front stands 6 of 102 lower and fills 597 of 634, and
// the back's trough showed past its right end and over its top as a second bar.
TEST_F(ShippedArt, AFullHealthBarCoversItsBack) {
    std::string error;
    const auto back = kit::gpu::Bitmap::decodeFile(
        std::string(ROLLMIRE_DATA) + "/graphics/ui/combat/healthbar_back.png", error);
    ASSERT_FALSE(back.empty()) << error;
    const int right = back.width * 597 / 634, top = back.height * 6 / 102;
    int inked = 0, outside = 0;
    for (int y = 0; y < back.height; ++y)
        for (int x = 0; x < back.width; ++x) {
            if ((back.pixel(x, y) & 0xFF) < 32) continue;
            ++inked;
            if (x >= right || y < top) ++outside;
        }
    EXPECT_GT(inked, back.width * back.height / 2);
    EXPECT_EQ(outside, 0);
}

// The map centres a figure's frame on its node: every frame of each hero's figure keeps a
// fifth of the frame clear above it, so that on a top-row node the Warrior's plume and the
// Witch's hat stay off the window's edge (the plume stood 3 pixels from it).
TEST_F(ShippedArt, EveryMapFigureLeavesHeadroomInItsFrames) {
    const std::string folder = std::string(ROLLMIRE_DATA) + "/graphics/overworld/";
    for (const char* hero : {"warrior", "thief", "robot", "inventor", "witch", "jester"}) {
        SCOPED_TRACE(hero);
        std::ifstream in(folder + "overworld_" + hero + ".pck");
        const std::string xml{std::istreambuf_iterator<char>(in), {}};
        std::string error;
        const auto atlas =
            kit::gpu::Bitmap::decodeFile(folder + "overworld_" + hero + ".png", error);
        ASSERT_FALSE(atlas.empty()) << error;
        int frames = 0, top = 1 << 20, h = 0;
        for (auto at = xml.find("<SubTexture"); at != std::string::npos;
             at = xml.find("<SubTexture", at + 1)) {
            int x = 0, y = 0, w = 0;
            ASSERT_EQ(std::sscanf(xml.c_str() + at,
                                  "<SubTexture name=\"%*[^\"]\" x=\"%d\" y=\"%d\" "
                                  "width=\"%d\" height=\"%d\"",
                                  &x, &y, &w, &h),
                      4);
            ++frames;
            for (int r = 0; r < std::min(h, top); ++r)
                for (int c = 0; c < w; ++c)
                    if ((atlas.pixel(x + c, y + r) & 0xFF) > 128) {
                        top = std::min(top, r);
                        break;
                    }
        }
        ASSERT_GT(frames, 40);
        EXPECT_GE(top, h / 5) << "of " << h;
        EXPECT_LT(top, h / 2) << "a figure is drawn";
    }
}

TEST_F(ShippedArt, TheFourKSetTwinsEveryAtlasAndQualityPicture) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(ROLLMIRE_DATA).parent_path();
    int atlases = 0, pictures = 0;
    for (const auto& e : fs::recursive_directory_iterator(data / "data" / "graphics")) {
        const fs::path file = e.path();
        const std::string stem = file.stem().string();
        if (stem.ends_with("_4k") || !e.is_regular_file()) continue;
        const std::string name = fs::relative(file, data).replace_extension().string();
        const std::string twin = (fs::path(name).parent_path() / fourktwin(stem)).string();
        if (file.extension() == ".pck") {
            ++atlases;
            const auto small = Art::gettextureatlaspck(name + ".pck");
            const auto big = Art::gettextureatlaspck(twin + ".pck");
            ASSERT_TRUE(small && big) << twin;
            ASSERT_EQ(big->names(), small->names()) << twin;
            for (const auto& region : small->names())
                EXPECT_EQ(big->texture(region)->width(), 2 * small->texture(region)->width())
                    << twin << " " << region;
            continue;
        }
        const bool quality = stem.find("_1080") != std::string::npos ||
                             name.starts_with("data/graphics/backgrounds/combat/") ||
                             name.starts_with("data/graphics/backgrounds/equipment/") ||
                             name.starts_with("data/graphics/backgrounds/overworld/");
        const bool page = fs::exists(fs::path(file).replace_extension(".pck"));
        if (file.extension() != ".png" || !quality || page) continue;
        ++pictures;
        std::string error;
        const auto a = kit::gpu::Bitmap::decodeFile(file.string(), error);
        const auto b = kit::gpu::Bitmap::decodeFile((data / (twin + ".png")).string(), error);
        ASSERT_FALSE(b.empty()) << twin << ": " << error;
        EXPECT_EQ(b.width, 2 * a.width) << twin;
        EXPECT_EQ(b.height, 2 * a.height) << twin;
    }
    EXPECT_GT(atlases, 40);
    EXPECT_GT(pictures, 30);
}

// The vector animations asked for by name: each loads with the atlas its layer shows.
TEST_F(ShippedArt, EveryNamedAnimationLoadsWithItsRegions) {
    quietly(Gamedata::loadall);
    std::vector<std::string> paths = {"data/animations/bear/data.json",
                                      "data/graphics/ui/limit_break/data.json",
                                      "data/graphics/ui/win_combat/intro.json",
                                      "data/graphics/ui/win_combat/loop.json",
                                      "data/graphics/ui/win_combat/outro.json",
                                      "data/graphics/ui/win_episode/intro.json",
                                      "data/graphics/ui/win_episode/loop.json",
                                      "data/graphics/ui/extra_dice/intro.json",
                                      "data/graphics/ui/extra_cpu/intro.json",
                                      "data/graphics/episodeselect/intro.json",
                                      "data/graphics/episodeselect/loop.json",
                                      "data/graphics/episodeselect/door.json",
                                      "data/graphics/episodeselect/spacedoor.json",
                                      "data/graphics/overworld/smoke.json",
                                      "data/graphics/cutscenes/intro/background_stage.json"};
    for (const char* c : kCharacters)
        paths.push_back("data/graphics/characters/" + std::string(c) + "/data.json");
    int monsters = 0;
    for (const auto& t : Gamedata::state().fightertemplates)
        if (!t->combatAnimation.empty()) {
            paths.push_back("data/animations/" + t->combatAnimation + "/data.json");
            ++monsters;
        }
    EXPECT_GT(monsters, 20);
    for (const std::string& path : paths) {
        // The tutorial's smoke plays from the map's sprites, as the game loads it.
        const bool smoke = path == "data/graphics/overworld/smoke.json";
        const auto s = displayobjects::AnimatedAESprite::loadFromJSON(
            path, smoke ? Art::getspritesoverworldatlas() : nullptr);
        ASSERT_TRUE(s) << path;
        EXPECT_GT(s->get_totalframes(), 0) << path;
        ASSERT_TRUE(s->textureAtlas) << path;
        EXPECT_FALSE(s->textureAtlas->names().empty()) << path;
    }
}

TEST_F(ShippedArt, EveryPartyMemberHasItsIdleAnimationAtlasAndTheShadow) {
    EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/cutscenes/shadow.png"));
    for (const char* c : kCharacters) {
        const std::string folder = "data/graphics/cutscenes/" + std::string(c) + "/" + c;
        const auto atlas = Art::gettextureatlaspck(folder + ".pck");
        ASSERT_TRUE(atlas) << c;
        EXPECT_TRUE(atlas->has("body")) << c;
        EXPECT_TRUE(displayobjects::AnimatedAESprite::loadFromJSON(folder + "_idle.json", atlas))
            << c;
    }
}

TEST_F(ShippedArt, TheFinaleLineUpHasAnAnimationPerHeroOnItsSharedPack) {
    const std::string folder = "data/graphics/characterselect/endgame/";
    const auto atlas = Art::gettextureatlaspck(folder + "pack_1080.pck");
    ASSERT_TRUE(atlas);
    for (const char* c : kCharacters)
        EXPECT_TRUE(
            displayobjects::AnimatedAESprite::loadFromJSON(folder + c + ".json", atlas, true))
            << c;
}

// The scenery of data/: dungeon and castle in every place, the boss's map, both finale set
// pieces with every layer they build, and the three shopkeepers' scenes.
TEST_F(ShippedArt, EveryAnimatedSceneryLoadsItsLayers) {
    using elements::DungeonPlace;
    using elements::FloorStyle;
    struct Scene {
        FloorStyle style;
        DungeonPlace place;
        std::size_t layers;
    };
    std::vector<Scene> scenes = {{FloorStyle::BOSS, DungeonPlace::OVERWORLD, 2},
                                 {FloorStyle::FINALE, DungeonPlace::OVERWORLD, 5},
                                 {FloorStyle::FINALE, DungeonPlace::COMBAT, 19}};
    for (FloorStyle area : {FloorStyle::DUNGEON, FloorStyle::CASTLE})
        for (DungeonPlace place :
             {DungeonPlace::OVERWORLD, DungeonPlace::COMBAT, DungeonPlace::EQUIPMENT})
            scenes.push_back({area, place, 2});
    for (const Scene& c : scenes) {
        const std::string folder = displayobjects::AnimatedBackground::folder(c.style, c.place);
        SCOPED_TRACE(folder);
        displayobjects::AnimatedBackground b;
        b.load(c.style, c.place);
        ASSERT_EQ(b.backgrounds.size(), c.layers);
        for (const auto& e : b.backgrounds.entries)
            EXPECT_TRUE(e.key.find("cape") != std::string::npos ||
                        std::dynamic_pointer_cast<displayobjects::AnimatedAESprite>(e.value))
                << e.key;
        EXPECT_EQ(b.textures.size(), 1u);
        b.dispose();
    }
    displayobjects::AnimatedShopBackground shop;
    for (const char* name : {"shop", "trading_post", "blacksmith"}) {
        shop.load(name);
        EXPECT_EQ(shop.backgrounds.keys(), (std::vector<std::string>{"idle", "talking"})) << name;
    }
    shop.dispose();
}

} // namespace

namespace {

// Every language folder's logo is drawn, and every language but English, whose words the
// plain pictures carry, has its fight-won banner under its picture-name language.
TEST_F(ShippedArt, EveryLanguageHasItsLogoAndBanner) {
    static const TextPattern logoname("\"logoname\": *\"([^\"]+)\"");
    int languages = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ROLLMIRE_DATA) /
                                                             "text" / "locale")) {
        std::ifstream in(e.path() / "meta.json");
        if (!in) continue;
        ++languages;
        const std::string lang = e.path().filename().string();
        const std::string meta((std::istreambuf_iterator<char>(in)), {});
        const auto named = logoname.matches(meta);
        ASSERT_EQ(named.size(), 1u) << lang;
        EXPECT_TRUE(lumenkit::Assets::exists("data/graphics/" + named[0][1] + ".png")) << lang;
        if (lang == "en") continue;
        const std::string banner =
            "data/graphics/ui/win_combat/pack_" + MyLocale::converttoassetstring(lang);
        EXPECT_TRUE(lumenkit::Assets::exists(banner + ".pck")) << lang;
        EXPECT_TRUE(lumenkit::Assets::exists(banner + "_4k.pck")) << lang;
    }
    EXPECT_GE(languages, 16);
}

} // namespace
