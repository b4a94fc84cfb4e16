#include "support/game/ShippedScreenFixture.h"
#include "support/game/ScreenLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "elements/display/EnemyLedge.h"
#include "elements/display/EnemyRoom.h"
#include "elements/display/FighterHud.h"
#include "elements/display/FighterView.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/JesterEnemy.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/state/StageSize.h"
#include "lumenkit/Gfx.h"

namespace {

// The top of the top row of cards at 1280 x 720, at every board size.
constexpr int CARDSTOP = 147;

struct Board;

// Every enemy of the shipped game (the tables' fighters, the finale's contestants and the
// Jester of each level) where a fight stands it, drawn from the shipped art on Mesa at a
// 1280 x 720 window, first alone through its idle motion and then its name and health bar
// alone: the two drawings share no pixel, so no stat of the enemy's covers its figure; and
// the figure's feet stay above the cards dealt under it.
class FighterBarClearanceGlTest : public ShippedScreenFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        openshipped("test/shots/fighter_bars");
        elements::JesterEnemy::init();
        empty = shotafterframes(
            1, [] {}, "empty.png");
    }
    void TearDown() override {
        elements::JesterEnemy::state().reset();
        ShippedScreenFixture::TearDown();
    }
    // The fighter of t where the fight's opening slides it, fitted to the room a board ending
    // at boardright (in pixels at 1280 x 720) leaves it.
    static std::shared_ptr<elements::Fighter>
    standing(const std::shared_ptr<elements::templates::FighterTemplate>& t, int boardright) {
        auto f = std::make_shared<elements::Fighter>();
        f->name = t->name;
        f->fightertemplate = t;
        f->hp = f->maxhp = std::max(t->health, 1);
        f->dice = std::max(t->dice, 1);
        f->x = StageSize::current().width - 1343;
        f->y = 5;
        Art::changemonster(*f);
        elements::EnemyRoom::fit(*f, boardright * 3.0);
        return f;
    }
    // The Frog of the shipped tables, the first foe a player meets; none when it is missing.
    static std::shared_ptr<elements::templates::FighterTemplate> frogtemplate() {
        const auto& all = Gamedata::state().fightertemplates;
        const auto frog =
            std::find_if(all.begin(), all.end(), [](const auto& t) { return t->name == "Frog"; });
        return frog == all.end() ? nullptr : *frog;
    }
    // The pixels of shot apart from the empty frame's.
    std::vector<bool> drawn(const kit::gpu::Bitmap& shot) const {
        std::vector<bool> out(static_cast<std::size_t>(shot.width * shot.height));
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const std::uint32_t a = shot.pixel(x, y), b = empty.pixel(x, y);
                int most = 0;
                for (int shift = 8; shift < 32; shift += 8)
                    most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                                   static_cast<int>(b >> shift & 0xFF)));
                out[static_cast<std::size_t>(y * shot.width + x)] = most > 24;
            }
        return out;
    }
    // The rows and columns a drawing's pixels span (right and bottom are the last ones).
    struct Extent {
        int left, top, right = -1, bottom = -1;
        int height() const { return bottom - top + 1; }
    };
    Extent extent(const std::vector<bool>& pixels) const {
        Extent e{empty.width, empty.height};
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (!pixels[i]) continue;
            const int x = static_cast<int>(i) % empty.width, y = static_cast<int>(i) / empty.width;
            e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x),
                 std::max(e.bottom, y)};
        }
        return e;
    }
    // The pixels of f's figure through its idle loop's poses, a quarter second apart over a
    // second (or, with poses 8 a tenth of a second apart, through the motion it shows).
    std::vector<bool> idleposes(elements::Fighter& f, const std::string& file, int poses = 4,
                                int frames = 15) {
        std::vector<bool> body;
        for (int pose = 0; pose < poses; ++pose) {
            const auto shot = drawn(shotafterframes(
                frames,
                [&] {
                    elements::FighterView::animate(f);
                    elements::FighterView::show(f, 0, 0, 0);
                },
                (file + "_body.png").c_str()));
            if (body.empty()) body = shot;
            for (std::size_t i = 0; i < shot.size(); ++i) body[i] = body[i] || shot[i];
        }
        return body;
    }
    // What one enemy's drawing shows: its figure through its idle loop, its stats, the ledge
    // and its framed plate, each drawn alone, and how many figure pixels the stats lie on.
    struct Drawing {
        Extent figure, stats, ledge, plate, niche, attack{0, 0};
        int covered = 0;
    };
    Drawing measure(const std::shared_ptr<elements::templates::FighterTemplate>& t,
                    const std::string& file, int boardright) {
        auto f = standing(t, boardright);
        Drawing d;
        const std::vector<bool> body = idleposes(*f, file);
        d.figure = extent(body);
        // Its attack's motion, where it has one, through the motion's first 0.8 seconds.
        if (f->motions) {
            f->attacktime = 0.4;
            d.attack = extent(idleposes(*f, file + "_attack", 4, 12));
            f->attacktime = 0;
        }
        f->cleanup();
        const auto stats = drawn(shotafterframes(
            1, [&] { elements::FighterHud::showcombatstats(*f, lumenkit::Gfx::RIGHT, 0, 0, 1); },
            (file + "_stats.png").c_str()));
        elements::FighterHud::removestats(*f);
        d.stats = extent(stats);
        d.ledge = extent(drawn(shotafterframes(
            1, [&] { elements::EnemyLedge::showledge(*f, 0); }, (file + "_ledge.png").c_str())));
        elements::EnemyLedge::remove();
        const auto plate = drawn(shotafterframes(
            1, [&] { elements::EnemyLedge::showplate(*f, 0); }, (file + "_plate.png").c_str()));
        d.plate = extent(plate);
        // The plate's parts level with the cards: its niche down the band.
        std::vector<bool> lower(plate.size());
        for (std::size_t i = 0; i < plate.size(); ++i)
            lower[i] = plate[i] && static_cast<int>(i) / empty.width >= CARDSTOP;
        d.niche = extent(lower);
        elements::EnemyLedge::remove();
        f->dispose();
        for (std::size_t i = 0; i < body.size(); ++i) d.covered += body[i] && stats[i];
        return d;
    }
    void expectallstanding(const Board& board);
    kit::gpu::Bitmap empty;
};

// The boards the enemy is fitted beside, by their right edges at 1280 x 720: four columns
// reach under the enemy's room and leave no band; three leave the band right of the board;
// two leave it wide.
struct Board {
    const char* name;
    int right;
    bool band;
};
constexpr Board BOARDS[] = {
    {"four columns", 1169, false}, {"three columns", 1024, true}, {"two columns", 924, true}};

// The least height a fight draws an enemy at: a frog is no speck in the corner. A flyer
// hovers over a shadow too faint to count here, so its figure is drawn a little shorter. In
// the band it stands taller.
constexpr int LEASTHEIGHT = 100, LEASTBANDHEIGHT = 120;
// The rows clear above every enemy's head, below the top bunting's points where it stands in
// the band, and the columns clear of the right edge through its idle sway and its attack.
constexpr int TOPCLEAR = 12, BANDTOPCLEAR = 30, EDGECLEAR = 12;
// The columns between the closed plate's rim and the figure beside it, whose face it touched.
constexpr int PLATECLEAR = 14;

// Every enemy stands on its ledge, within the screen and clear of the cards, its stats on
// the plate at the ledge's left end, off its figure.
template <typename Drawing>
void expectstanding(const Drawing& d, const std::string& who, const Board& board,
                    bool againstcards) {
    EXPECT_EQ(d.covered, 0) << who << "'s stats lie on its figure";
    EXPECT_GE(d.figure.top, TOPCLEAR) << who << " is cut by the screen's top edge";
    EXPECT_LT(d.figure.right, 1280 - EDGECLEAR) << who << " is cut by the screen's right edge";
    EXPECT_LT(d.attack.right, 1280 - EDGECLEAR) << who << "'s attack is cut by the right edge";
    EXPECT_GT(d.attack.top, 0) << who << "'s attack is cut by the screen's top edge";
    if (!againstcards) return;
    if (board.band) {
        EXPECT_GT(d.figure.left, board.right) << who << " stands on the cards";
        // The ledge is the front edge of the pedestal, which stands clear of the board's edge.
        EXPECT_LT(d.ledge.left, d.figure.left) << who << "'s ledge ends under it";
        EXPECT_GT(d.ledge.left, board.right) << who << "'s ledge runs under the cards";
        EXPECT_GT(d.niche.left, board.right) << who << "'s plate lies on the cards";
        EXPECT_LT(d.plate.right, d.figure.left - PLATECLEAR)
            << who << "'s plate touches its figure: " << d.figure.left - d.plate.right << " px";
        EXPECT_GE(d.figure.top, BANDTOPCLEAR) << who << " stands against the top bunting";
        EXPECT_GE(d.figure.bottom - d.figure.top, LEASTBANDHEIGHT) << who << " is drawn too small";
        EXPECT_LE(d.figure.bottom, 460) << who << " stands down by the banner";
    } else {
        EXPECT_LE(d.figure.bottom, CARDSTOP) << who << " stands on the cards";
        EXPECT_LE(d.ledge.bottom, CARDSTOP) << who << "'s ledge lies on the cards";
        EXPECT_LE(d.ledge.left, d.stats.left) << who << "'s plate leaves its stats";
        EXPECT_GE(d.plate.left, d.ledge.left) << who << "'s plate juts past its ledge";
        EXPECT_GE(d.figure.bottom - d.figure.top, LEASTHEIGHT) << who << " is drawn too small";
    }
    // On it, or hovering over it as a flyer does.
    EXPECT_LE(d.figure.bottom, d.ledge.top + 3) << who << " sinks into its ledge";
    EXPECT_GE(d.figure.bottom, d.ledge.top - (board.band ? 60 : 40))
        << who << " floats far over its ledge";
    EXPECT_GE(d.ledge.right, d.figure.right) << who << "'s ledge ends under it";
    EXPECT_GE(d.ledge.top, d.stats.bottom) << who << "'s stats hang under its ledge";
    // The plate's frame shows at its top and left, round the stats and short of the ledge.
    EXPECT_LT(d.plate.left, d.stats.left) << who << "'s plate frame runs through its stats";
    EXPECT_LT(d.plate.top, d.stats.top) << who << "'s plate frame runs through its stats";
    EXPECT_LE(d.plate.bottom, d.ledge.top + 3) << who << "'s plate hangs over its ledge";
}

// Every enemy beside one board: a case a board, so the two run side by side.
void FighterBarClearanceGlTest::expectallstanding(const Board& board) {
    {
        const std::string beside = std::string(" beside ") + board.name;
        const std::string tag = board.band ? "_band" : "";
        for (const auto& t : Gamedata::state().fightertemplates) {
            if (t->combatAnimation.empty()) continue;
            expectstanding(measure(t, Cells::lower(t->name) + tag, board.right),
                           t->name + " (" + t->combatAnimation + ")" + beside, board, true);
        }
        // The finale's contestants, each fought in its hero's figure, a head taller than
        // the rest: they are not measured against the cards.
        for (const char* hero : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"})
            expectstanding(measure(elements::Monstermode::createfightertemplate(hero),
                                   "contestant_" + Cells::lower(hero) + tag, board.right),
                           std::string("the contestant ") + hero + beside, board, false);
        for (int level = 1; level <= 6; ++level)
            expectstanding(measure(elements::JesterEnemy::gettemplate(level),
                                   "jester" + std::to_string(level) + tag, board.right),
                           "the Jester of level " + std::to_string(level) + beside, board, true);
    }
}

TEST_F(FighterBarClearanceGlTest, NoEnemysStatsLieOnItsFigureBesideFourColumns) {
    expectallstanding(BOARDS[0]);
}

TEST_F(FighterBarClearanceGlTest, NoEnemysStatsLieOnItsFigureBesideThreeColumns) {
    expectallstanding(BOARDS[1]);
}

// The Frog, the first foe a player meets, is the fight's second subject beside a board that
// leaves it the band: half as tall again as the ledge over a full board holds it.
TEST_F(FighterBarClearanceGlTest, TheFrogStandsTallerBesideANarrowerBoard) {
    const auto frog = frogtemplate();
    ASSERT_TRUE(frog);
    std::vector<int> heights;
    for (const Board& board : BOARDS) {
        const Drawing d = measure(frog, std::string("frog_") + board.name, board.right);
        expectstanding(d, std::string("the Frog beside ") + board.name, board, true);
        heights.push_back(d.figure.bottom - d.figure.top);
    }
    EXPECT_GE(heights[2] * 2, heights[0] * 3) << "the Frog is " << heights[2] << " px tall";
}

// The Frog beside a board that leaves it the band stands on built stone, not on a flat box
// hung on the wall: the pedestal reaches down to the floor (whose line the fight's backdrops
// draw at 562 px), its top lies under the Frog's feet, it stands clear of the board's edge,
// where the cards ran over it, it hides the wall's right torch (its star from 206 px down and
// from about x 1168 on), and down its middle the stone shows its parts: the lit top, the cap
// and its bronze band, the moulding and the courses.
TEST_F(FighterBarClearanceGlTest, TheFrogInTheBandStandsOnABuiltPedestal) {
    const auto frog = frogtemplate();
    ASSERT_TRUE(frog);
    auto f = standing(frog, BOARDS[1].right);
    const Extent body = extent(idleposes(*f, "frog_on_pedestal"));
    f->cleanup();
    const auto shot = shotafterframes(
        1, [&] { elements::EnemyLedge::showplinth(*f); }, "frog_pedestal.png");
    // On the lit stone its shadow shows too: it and its soft edges keep clear of the edge.
    const auto standing = shotafterframes(
        1,
        [&] {
            elements::EnemyLedge::showplinth(*f);
            elements::FighterView::show(*f, 0, 0, 0);
        },
        "frog_on_pedestal.png");
    elements::EnemyLedge::remove();
    f->cleanup();
    f->dispose();
    int right = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.pixel(x, y) != standing.pixel(x, y)) right = std::max(right, x);
    EXPECT_LT(right, 1280 - EDGECLEAR) << "the Frog's shadow reaches the right edge";
    const std::vector<bool> stone = drawn(shot);
    const Extent pedestal = extent(stone);
    EXPECT_GE(pedestal.bottom, 562) << "the pedestal hangs on the wall above the floor";
    EXPECT_LT(pedestal.top, body.bottom) << "the Frog stands in front of its pedestal's top";
    EXPECT_GT(pedestal.top, body.bottom - body.height() / 3) << "the pedestal's top hides the Frog";
    EXPECT_GT(pedestal.left, BOARDS[1].right) << "the cards run over the pedestal";
    EXPECT_LE(pedestal.left, 1160) << "the wall's right torch shows beside the pedestal";
    EXPECT_LE(pedestal.top, 206) << "the wall's right torch shows over the pedestal";
    int bands = 0;
    const int x = (pedestal.left + pedestal.right) / 2 + 40;
    for (int y = pedestal.top + 1; y <= pedestal.bottom; ++y)
        bands += shot.pixel(x, y) != shot.pixel(x, y - 1);
    EXPECT_GE(bands, 12) << "the pedestal is a flat box: " << bands << " changes down its middle";
}

// A small figure has its stats beside it: the rows of its name and health bar meet the
// figure's rows, and the bar ends close left of it, not above and across its room.
TEST_F(FighterBarClearanceGlTest, SmallEnemysStatsStandBesideIt) {
    const auto frog = frogtemplate();
    ASSERT_TRUE(frog);
    auto f = standing(frog, BOARDS[0].right);
    const Extent body = extent(drawn(shotafterframes(
        2, [&] { elements::FighterView::show(*f, 0, 0, 0); }, "frog_beside_body.png")));
    f->cleanup();
    const Extent stats = extent(drawn(shotafterframes(
        1, [&] { elements::FighterHud::showcombatstats(*f, lumenkit::Gfx::RIGHT, 0, 0, 1); },
        "frog_beside_stats.png")));
    elements::FighterHud::removestats(*f);
    f->dispose();
    EXPECT_LT(body.top, stats.bottom) << "the Frog stands below its stats, not beside them";
    const int gap = body.left - stats.right;
    EXPECT_GT(gap, 0);
    EXPECT_LE(gap, 24) << "the Frog's stats end " << gap << " px left of it";
}

// The fighters' names over their bars are the fight's headings, in the header face, and the
// dice counts beside them read as large: both at 16 px of type at 1280 x 720, where the
// names stood at 14 in the small face.
TEST_F(FighterBarClearanceGlTest, TheFightersNamesAndDiceCountsReadAsHeadings) {
    // The shipped language's fonts, not the fixture's built-in one.
    MyLocale::init("en");
    Symbol::init();
    const auto frog = frogtemplate();
    ASSERT_TRUE(frog);
    auto foe = standing(frog, BOARDS[1].right);
    auto hero = std::make_shared<elements::Fighter>();
    hero->name = "Warrior";
    hero->isplayer = true;
    hero->hp = hero->maxhp = 30;
    hero->dice = 4;
    hero->x = -70;
    hero->y = StageSize::current().height - 649;
    shotafterframes(
        1,
        [&] {
            elements::FighterHud::showcombatstats(*hero, lumenkit::Gfx::LEFT, 0, 0, 1, true);
            elements::FighterHud::showcombatstats(*foe, lumenkit::Gfx::RIGHT, 0, 0, 1);
        },
        "headings.png");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    layout.dumpwhenasked();
    for (const char* text : {"Warrior", "Frog", "x4", "x2"}) {
        SCOPED_TRACE(text);
        const auto& texts = layout.texts();
        const auto found = std::find_if(texts.begin(), texts.end(), [text](const auto& b) {
            return b.what.find(text) != std::string::npos;
        });
        ASSERT_NE(found, texts.end()) << "not drawn";
        EXPECT_GE(ScreenLayout::face(*found) + 0.5, MyLocale::COUNTSIZE / 3);
    }
    elements::FighterHud::removestats(*hero);
    elements::FighterHud::removestats(*foe);
    foe->dispose();
}

// Each hero where the fight stands it, through its idle loop: the whole figure on the
// screen, clear of its left and bottom edges (where its portrait frame's rim is), and left
// of the cards' first column.
TEST_F(FighterBarClearanceGlTest, HeroStandsWhollyOnScreen) {
    for (const char* hero : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}) {
        auto f = std::make_shared<elements::Fighter>();
        f->name = hero;
        f->isplayer = true;
        f->x = -70;
        f->y = StageSize::current().height - 649;
        Art::changeplayer(*f);
        const Extent body = extent(idleposes(*f, "hero_" + Cells::lower(hero)));
        f->cleanup();
        f->dispose();
        EXPECT_GE(body.left, 12) << hero << " is cut by the screen's left edge";
        EXPECT_LE(body.bottom, 708) << hero << " is cut by the screen's bottom edge";
        EXPECT_LE(body.right, 176) << hero << " reaches under the cards";
        EXPECT_GE(body.top, 480) << hero << " stands over its frame's top";
    }
}

} // namespace
