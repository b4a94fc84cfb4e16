/*
 * Plays the game's built art through the real drawing path and judges the result by its pixels.
 * Documents are found by listing the assets, each is paired with its atlas, advanced to a chosen
 * time and drawn for one frame, and the stage is then copied at half size into a transparent
 * bitmap. Two samplers turn that bitmap into numbers: how much is covered, and where the covered
 * part lies and how red it is. Tests that walk the asset list also demand a minimum count, so that
 * an empty list cannot pass. Time is stepped by hand in frames of 1/60 s.
 */
#include "view/displayobjects/WidgetFixture.h"

#include <filesystem>
#include <functional>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/sprites/AnimatedBackground.h"
#include "displayobjects/sprites/AnimatedShopBackground.h"
#include "displayobjects/sprites/CutsceneSprite.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/display/FighterMotions.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "kit/display/RenderTexture.h"
#include "kit/gpu/Matrix.h"
#include "lumenkit/Assets.h"
#include "lumenkit/Core.h"

using displayobjects::AnimatedAESprite;

namespace {

// Every vector animation of the built data drawn on Mesa at a keyframe time, read back;
// the ones worth looking over are written beside the build's data.
class ShippedAnimationGlTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The folder that comes back is where named shots are written as PNG files.
        shots = useshippedart("test/shots");
        Game::state().deltatime = 1.0 / 60;
    }
    // The atlas whose name starts the document's ("hero.pck" for "hero_idle.json") or names
    // its folder (a battle effect's "pack1/pack1.pck"), else none, and the document takes its
    // folder's "pack.pck".
    static std::string packfor(const std::string& json) {
        const std::filesystem::path p(json);
        // The title's Ziza Rava shares the dice's atlas.
        if (json == "data/graphics/titlescreen/new/ziza_rava.json")
            return "data/graphics/titlescreen/new/dice.pck";
        // The tutorial's smoke is played from the map's sprites.
        if (json == "data/graphics/overworld/smoke.json")
            return "data/graphics/overworld/overworld_sprites.pck";
        // Only atlases in the document's own folder are considered, and the first match in list
        // order wins. If both "hero.pck" and "hero_idle.pck" were there for "hero_idle.json", the
        // one listed earlier would be taken. An atlas called "pack" is passed over, since the
        // empty answer already leaves that choice to the loader.
        for (const auto& id : lumenkit::Assets::list()) {
            const std::filesystem::path a(id);
            if (a.parent_path() == p.parent_path() && a.extension() == ".pck" &&
                a.stem() != "pack" &&
                (p.stem().string().rfind(a.stem().string(), 0) == 0 ||
                 a.stem() == p.parent_path().filename()))
                return id;
        }
        return "";
    }
    // Picks by path alone, so a JSON file that is no animation can be among the results; the
    // caller has to look at the text.
    static std::vector<std::string> documents() {
        std::vector<std::string> out;
        for (const auto& id : lumenkit::Assets::list()) {
            const std::filesystem::path p(id);
            if (p.extension() != ".json" || p.filename() == "offsets.json") continue;
            if (id.rfind("data/animations/", 0) == 0 || id.rfind("data/graphics/", 0) == 0)
                out.push_back(id);
        }
        return out;
    }
    // An empty pack name becomes a null atlas, which leaves the loader to find one. The result can
    // be null, so callers assert it before use.
    AnimatedAESprite::Ptr load(const std::string& json) {
        const std::string pack = packfor(json);
        auto atlas = pack.empty() ? nullptr : Art::gettextureatlaspck(pack);
        return AnimatedAESprite::loadFromJSON(json, atlas);
    }
    // The sprite alone at the screen's top left, at half the logical screen.
    kit::gpu::Bitmap shoot(AnimatedAESprite& s, const std::string& name = "") {
        // The alignment is changed on the sprite itself and stays changed after the shot.
        s.halign = s.valign = 0;
        const auto b = shoot([&] { s.draw(); }, name);
        // Taken off the stage again, or the sprite would also appear in the next shot.
        s.remove();
        return b;
    }
    // One frame of what drawing draws, at half the logical screen.
    kit::gpu::Bitmap shoot(const std::function<void()>& drawing, const std::string& name = "") {
        // The calls before and after the drawing make up one whole frame, and the stage is copied
        // only once that frame is finished.
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        drawing();
        Screen::endrender();
        Gui::finish();
        auto target = kit::display::RenderTexture::create(1920, 1080);
        // Cleared to full transparency, so an alpha above 0 in the copy means that something was
        // drawn there. Both samplers depend on this.
        target->clear(0, 0);
        kit::gpu::Matrix half;
        // The logical screen of 3840 x 2160 becomes 1920 x 1080. Positions measured in a shot are
        // therefore half the logical ones: x of 1200 is found at 600.
        half.scale(0.5, 0.5);
        target->draw(*stage, &half);
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        std::string error;
        if (!name.empty()) {
            EXPECT_TRUE(out.writePng((shots / ("anim_" + name + ".png")).string(), error)) << error;
        }
        return out;
    }
    // Counts samples, not pixels: one in every 4 x 4 block, so a full shot of 1920 x 1080 gives
    // 480 x 270 = 129,600. The thresholds in the tests are in this unit.
    static int covered(const kit::gpu::Bitmap& b) {
        int n = 0;
        for (int y = 0; y < b.height; y += 4)
            for (int x = 0; x < b.width; x += 4)
                if (rgba(b, x, y)[3] > 0) ++n;
        return n;
    }
    // The covered pixels' middle across, and how many of them are red.
    struct Coverage {
        double middle = 0;
        int red = 0;
    };

    // Samples every second pixel both ways. The middle is the mean x of the covered samples, in
    // shot pixels, or 0 when nothing is covered. A full shot adds up to about 497 million, which
    // fits even a 32-bit long.
    static Coverage coverage(const kit::gpu::Bitmap& b) {
        long sum = 0, n = 0;
        Coverage c;
        for (int y = 0; y < b.height; y += 2)
            for (int x = 0; x < b.width; x += 2) {
                const auto p = rgba(b, x, y);
                if (p[3] == 0) continue;
                sum += x;
                ++n;
                // Strong red with little green and blue, so that white or yellow parts are not
                // taken for the hurt flash.
                if (p[0] > 170 && p[1] < 90 && p[2] < 90) ++c.red;
            }
        c.middle = n ? static_cast<double>(sum) / n : 0;
        return c;
    }
    std::filesystem::path shots;
};

TEST_F(ShippedAnimationGlTest, EveryAnimationDrawsAtItsMiddleFrame) {
    const auto docs = documents();
    int drawn = 0;
    for (const auto& json : docs) {
        std::string text;
        // Documents without layers are skipped rather than failed, as the list holds other JSON
        // too.
        if (!lumenkit::Assets::text(json, text) || text.find("\"layers\"") == std::string::npos)
            continue;
        SCOPED_TRACE(json);
        auto s = load(json);
        ASSERT_TRUE(s);
        ASSERT_GT(s->get_totalframes(), 0);
        // The middle is used because an animation may rightly be empty at its ends, as the fight
        // transition is when it has finished.
        s->seek(s->get_totalframes() / 2);
        EXPECT_GT(covered(shoot(*s)), 0) << "something shows";
        s->dispose();
        ++drawn;
    }
    // Keeps the skipping above honest: if the filter dropped too much, the loop would pass with
    // little or nothing drawn.
    EXPECT_GT(drawn, 60);
}

TEST_F(ShippedAnimationGlTest, TheFightTransitionCoversTheScreenAtItsMarker) {
    auto s = load("data/animations/fight_transition/data.json");
    ASSERT_TRUE(s);
    std::vector<std::string> markers;
    s->manager->onMarker = [&](const dyn::Value& v) { markers.push_back(v.asString()); };
    // Without looping the animation can complete, which the end of the test asks for.
    s->set_loop(false);
    const auto start = shoot(*s);
    EXPECT_EQ(rgba(start, 960, 540)[3], 0) << "the cover starts off the screen";
    // Frames of 1/60 s; drawing a frame reads the clock, so each step sets its time.
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Game::state().deltatime = 1.0 / 60;
            s->update();
        }
    };
    // 24 frames of 1/60 s make 0.4 s. Comparing the whole list shows that the marker has fired
    // once and that no other came before it.
    step(24);
    EXPECT_EQ(markers, std::vector<std::string>{"changescene"}) << "at 0.4 s";
    const auto covering = shoot(*s, "transition");
    // Two opposite corners and the centre of the 1920 x 1080 shot: opaque black at all three means
    // that the change of scene is hidden.
    for (auto [x, y] : {std::pair{2, 2}, {960, 540}, {1917, 1077}})
        EXPECT_TRUE(near(rgba(covering, x, y), {0, 0, 0, 255})) << x << "," << y;
    step(24);
    EXPECT_TRUE(s->get_completed());
    EXPECT_EQ(covered(shoot(*s)), 0) << "gone by 0.8 s";
}

TEST_F(ShippedAnimationGlTest, TheLimitBreakAndTheBannerAtItsCoinShowTheirPictures) {
    auto limit = load("data/graphics/ui/limit_break/data.json");
    ASSERT_TRUE(limit);
    limit->seek(1);
    EXPECT_GT(covered(shoot(*limit, "limitbreak")), 100);
    auto banner = load("data/graphics/ui/win_combat/intro.json");
    ASSERT_TRUE(banner);
    std::vector<std::string> markers;
    banner->manager->onMarker = [&](const dyn::Value& v) { markers.push_back(v.asString()); };
    // Plays up to the first marker, so the shot below shows the banner at that moment. The frame
    // test is the other way out, for when the last frame is reached with no marker.
    while (markers.empty() && banner->get_frame() < banner->get_totalframes()) {
        Game::state().deltatime = 1.0 / 60;
        banner->update();
    }
    EXPECT_EQ(markers, std::vector<std::string>{"coin_in"});
    EXPECT_GT(covered(shoot(*banner, "banner")), 100);
}

TEST_F(ShippedAnimationGlTest, EveryAreaAndPlaceShowsItsScenery) {
    using elements::DungeonPlace;
    // Walks the styles by number, up to and including EMPTY. This needs the values to run on
    // without gaps, and a style placed after EMPTY would not be visited.
    for (int area = 0; area <= static_cast<int>(elements::FloorStyle::EMPTY); ++area) {
        const auto style = static_cast<elements::FloorStyle>(area);
        for (DungeonPlace place :
             {DungeonPlace::OVERWORLD, DungeonPlace::COMBAT, DungeonPlace::EQUIPMENT}) {
            SCOPED_TRACE(displayobjects::AnimatedBackground::folder(style, place));
            displayobjects::AnimatedBackground b;
            b.load(style, place);
            b.update();
            const auto frame = shoot([&] {
                b.drawBottom();
                b.drawTop();
            });
            EXPECT_GT(covered(frame), 1000) << "the scenery fills the screen";
            b.remove();
            b.dispose();
        }
        // Done once the area's three backgrounds are disposed, so the next area starts from a
        // fresh art state.
        Art::state().reset();
    }
}

TEST_F(ShippedAnimationGlTest, ShopScenesAndCutsceneFiguresShow) {
    // One object is loaded again for each scene. It is removed after every shot, so that the next
    // one cannot pass on scenery left from the last.
    displayobjects::AnimatedShopBackground shop;
    for (const char* name : {"shop", "trading_post", "blacksmith"}) {
        shop.load(name);
        shop.update();
        EXPECT_GT(covered(shoot([&] { shop.drawidle(); })), 1000) << name;
        shop.remove();
    }
    shop.dispose();
    for (const char* c : {"warrior", "thief", "robot", "inventor", "witch", "jester"}) {
        // For "witch" this gives "data/graphics/cutscenes/witch/witch", to which the document's
        // and the atlas's endings are added.
        const std::string folder = "data/graphics/cutscenes/" + std::string(c) + "/" + c;
        displayobjects::CutsceneSprite figure;
        figure.addanimatedsprite(c, "idle", folder + "_idle.json", folder + ".pck", true, 1.0);
        figure.show("idle");
        figure.update();
        EXPECT_GT(covered(shoot([&] { figure.draw(); })), 0) << c;
        figure.remove();
        figure.dispose();
    }
}

TEST_F(ShippedAnimationGlTest, TheFightFinaleWarpsItsCapesAndKeepsHiddenFacesOff) {
    displayobjects::AnimatedBackground b;
    b.load(elements::FloorStyle::FINALE, elements::DungeonPlace::COMBAT);
    ASSERT_EQ(b.warpfilters.size(), 2u);
    auto draw = [&] {
        b.drawBottom();
        b.drawTop();
    };
    shoot(draw, "finale");
    // The gown's lining alone, which the gown hides but for its hem: it waves.
    const auto lining = [&] {
        b.draw(std::string("cape1"));
        b.draw(std::string("cape2"));
    };
    const auto start = shoot(lining, "finale_lining");
    // The 30 updates that follow add up to 0.5 s, the time between the two shots of the lining.
    lumenkit::Core::set_delta(1.0 / 60);
    for (int i = 0; i < 30; ++i) b.update();
    const auto later = shoot(lining);
    // The lining's band, behind the middle of the gown and high on the screen.
    int changed = 0;
    // Samples every fourth pixel of the band, 33 rows of 265, and counts those whose colour has
    // clearly changed. Ten of these 8,745 may differ without counting as movement.
    for (int y = 340; y < 470; y += 4)
        for (int x = 430; x < 1490; x += 4)
            if (!near(rgba(start, x, y), rgba(later, x, y))) ++changed;
    EXPECT_GT(changed, 10) << "the lining moves between 0 and 0.5 s";
    auto face = std::dynamic_pointer_cast<AnimatedAESprite>(b.getlayer("zizarava_hurt"));
    ASSERT_TRUE(face);
    EXPECT_FALSE(face->attached) << "hidden until shown";
    // Showing the layer only allows it to be drawn; it is attached by the next frame.
    b.showlayer("zizarava_hurt");
    shoot(draw);
    EXPECT_TRUE(face->attached);
    b.remove();
    b.dispose();
}

// Every fighter's body document (the enemies', the heroes' and the finale's contestants').
std::vector<std::string> fighterbodies() {
    std::vector<std::string> out;
    for (const auto& id : lumenkit::Assets::list()) {
        const std::filesystem::path p(id), folder = p.parent_path();
        if (p.filename() != "data.json" || folder.filename() == "fight_transition") continue;
        // The document must lie exactly one folder below either root:
        // "data/animations/frog/data.json" counts, one a folder deeper does not. The fight
        // transition has the same shape of path but is no fighter, hence the exclusion above.
        if (folder.parent_path() == "data/animations" ||
            folder.parent_path() == "data/graphics/characters")
            out.push_back(id);
    }
    return out;
}

TEST_F(ShippedAnimationGlTest, EveryFighterHasAnAttackAndAHurtMotionThatTheFightShows) {
    const auto bodies = fighterbodies();
    EXPECT_GT(bodies.size(), 70u);
    for (const auto& json : bodies) {
        SCOPED_TRACE(json);
        std::shared_ptr<displayobjects::ISprite> body = load(json);
        ASSERT_TRUE(body);
        auto motions = elements::FighterMotions::load(body, json);
        ASSERT_TRUE(motions);
        elements::Fighter f;
        // The timers are set one at a time, so each answer can come from one cause only. Pointers
        // are compared: a motion must be a sprite other than the body, and at rest the body itself
        // must come back.
        f.hurttime = 0.4;
        EXPECT_NE(motions->pick(f), body) << "a hurt motion";
        f.hurttime = 0;
        f.attacktime = 0.4;
        EXPECT_NE(motions->pick(f), body) << "an attack motion";
        f.attacktime = 0;
        EXPECT_EQ(motions->pick(f), body) << "at rest, the body";
        motions->dispose();
        body->dispose();
    }
    // The Frog on the enemy's side: its lunge goes left, toward the hero, its hurt shows red.
    elements::Fighter frog;
    frog.graphic = load("data/animations/frog/data.json");
    frog.motions = elements::FighterMotions::load(frog.graphic, "data/animations/frog/data.json");
    frog.graphicanimated = true;
    frog.x = 1200;
    frog.y = 200;
    // Plays one state for 12 frames of 1/60 s, 0.2 s, which is halfway through a time of 0.4, and
    // measures the shot. The body is hidden at the end so that the next measurement begins without
    // it.
    auto at = [&](double attack, double hurt, const std::string& name) {
        frog.attacktime = attack;
        frog.hurttime = hurt;
        elements::FighterView::show(frog, 0, 0, 0);
        for (int i = 0; i < 12; ++i) {
            Game::state().deltatime = 1.0 / 60;
            elements::FighterView::animate(frog);
        }
        const auto c = coverage(shoot([&] { elements::FighterView::show(frog, 0, 0, 0); }, name));
        elements::FighterView::hidebody(frog);
        return c;
    };
    // The three run in this order on the same fighter, each call setting both timers anew.
    const Coverage rest = at(0, 0, "frog_rest"), attack = at(0.4, 0, "frog_attack"),
                   hurt = at(0, 0.4, "frog_hurt");
    // A smaller middle lies further left. Ten shot pixels are 20 logical units.
    EXPECT_LT(attack.middle, rest.middle - 10) << "lunged toward the hero";
    EXPECT_GT(hurt.middle, rest.middle + 5) << "recoiled away from the hero";
    // Compared with the resting shot and not with zero, so red in the Frog's own picture does not
    // pass for the flash.
    EXPECT_GT(hurt.red, rest.red + 200) << "flashed red";
    frog.motions->dispose();
    frog.graphic->dispose();
}

} // namespace
