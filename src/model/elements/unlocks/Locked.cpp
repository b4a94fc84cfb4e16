/*
 * Turns a key into explanatory text or into a list of pieces to draw. The show methods and
 * quickbox first build that list with the matching pieces method, then pass it to draw, which
 * hands it to the installed LockedViewHooks handler. The tables are fixed and nothing is kept
 * between calls, so a box is described afresh each time. Pieces carry ids built from prefixes,
 * print names and a row or line number, and callers must keep these apart when several boxes share
 * a frame.
 */
#include "elements/unlocks/Locked.h"

#include <utility>

#include "dyn/ClassBuilder.h"
#include "elements/unlocks/LockedViewHooks.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

using Entry = std::pair<const char*, const char*>;

// Looked up by exact key through find; the first match wins, so a repeated key would hide the
// later row. challengepieces lays out one or two lines only, so a text that splits into three
// would show just its heading.
constexpr Entry CHALLENGETEXTS[] = {
    {"challenges", "Unlock episodes."},
    {"episode6", "Complete any 6 episodes."},
    {"episode9", "Complete any 9 episodes."},
    {"episode12", "Complete any 12 episodes."},
    {"episode15", "Complete any 15 episodes."},
    {"episode18", "Complete any 18 episodes."},
    {"episodeall6", "Complete all six episodes for|any one contestant."},
    {"episode_curseofgreed", "Complete the episode named|[quote]Curse of Greed[quote]."},
    {"episode_finderskeepers", "Complete the episode named|[quote]Finders Keepers[quote]."},
    {"episode_youchooseyoulose",
     "Complete the episode named|[quote]You Choose[;] You Lose[quote]."},
    {"episode_rust", "Complete the episode named|[quote]The Inevitability of Rust[quote]."},
    {"episode_countdown", "Complete the episode named|[quote]Countdown[quote]."},
    {"episode_losersweepers", "Complete the episode named|[quote]Losers[;] Weepers[quote]."},
    {"episode_elimination1", "Complete any elimination|round episode."},
    {"episode_elimination2", "Complete any two elimination|round episodes."},
    {"episode_elimination3", "Complete any three elimination|round episodes."},
    {"episode_elimination4", "Complete any four elimination|round episodes."},
    {"episode_elimination5", "Complete any five elimination|round episodes."},
    {"episode_elimination6", "Complete all six elimination|round episodes."},
    {"episode_parallel1", "Complete any parallel|universe episode."},
    {"episode_parallel2", "Complete any two parallel|universe episodes."},
    {"episode_parallel3", "Complete any three parallel|universe episodes."},
    {"episode_parallel4", "Complete any four parallel|universe episodes."},
    {"episode_parallel5", "Complete any five parallel|universe episodes."},
    {"episode_parallel6", "Complete all six parallel|universe episodes."},
    {"episode_bonushardmode1", "Complete any bonus round|episode in hard mode."},
    {"episode_bonushardmode2", "Complete any two bonus round|episodes in hard mode."},
    {"episode_bonushardmode3", "Complete any three bonus round|episodes in hard mode."},
    {"episode_bonushardmode4", "Complete any four bonus round|episodes in hard mode."},
    {"episode_bonushardmode5", "Complete any five bonus round|episodes in hard mode."},
    {"episode_bonushardmode6", "Complete all six bonus round|episodes in hard mode."},
    {"challenge_nightmare", "Survive an attack from Barnaby."},
    {"challenge_perfectwin", "Defeat a boss with full health."},
    {"challenge_40damage", "Do more than 40 damage|in a single attack."},
    {"challenge_firstturn", "Defeat an enemy on your first turn."},
    {"challenge_limitbreak", "Use your limit break twice|in one turn."},
    {"challenge_dagger", "Do more than 20 damage in one|turn with Dagger."},
    {"challenge_tenonesinarow", "Roll 10 ones in a row."},
    {"challenge_preparedspells", "Complete an episode as Witch|with four prepared slots."},
};

constexpr Entry CONDITIONTEXTS[] = {
    {"eliminationround", "Complete any two episodes|with this contestant."},
    {"paralleluniverse", "Complete any three episodes|with this contestant."},
    {"remix", "Complete any four episodes|with this contestant."},
};

// One row of BOXES: its key, size, heading with the offset a, b from the box's corner, and a
// second line that is null when there is none. Both lines are centred on a, so a is about half of
// w: 650 for a width of 1300, 124 for 247.
struct Box {
    const char* key;
    double w, h;
    const char* first;
    double a, b;
    const char* second;
    // A box alone on the screen stands on the game's framed plate, its heading in the display
    // face at a label's size (at the header's own it read 11 pixels tall); one over a grid of
    // the screen's own is a thin frame on a dark veil.
    bool plate;
    // The second line keeps the thing secret ("???"): in the display face and the heading's
    // gold, as large as the heading, where in the small face it read as a missing text.
    bool secret = false;
};

constexpr const char* CONTESTANT = "[lock] To unlock this contestant:";
constexpr double PLATEFIRST = 26, PLATESECOND = 104, FRAMESECOND = 72;
constexpr Box BOXES[] = {
    {"episodes", 1100, 200, "[lock] To unlock EPISODES:", 550, PLATEFIRST,
     "Play a game with five contestants", true},
    {"unlockthief", 1300, 200, CONTESTANT, 650, PLATEFIRST, "Play a game as Warrior", true},
    {"unlockrobot", 1300, 200, CONTESTANT, 650, PLATEFIRST, "Play a game as Thief", true},
    {"unlockinventor", 1300, 200, CONTESTANT, 650, PLATEFIRST,
     "Play a game with the first three contestants", true},
    {"unlockwitch", 1300, 200, CONTESTANT, 650, PLATEFIRST,
     "Play a game with the first four contestants", true},
    {"unlockjester", 1300, 200, CONTESTANT, 650, PLATEFIRST, "???", true, true},
    {"unlockbackstage", 1300, 200, "[lock] To open this door:", 650, PLATEFIRST,
     "Complete all 6 bonus rounds.", true},
    {"unlockjester_episodes", 660, 975, "[lock] Locked", 330, 470, nullptr, false},
    {"lockedepisode", 247, 247, "[lock]\n", 124, 46, nullptr, false},
};

constexpr std::int32_t INFOCOLOUR = 0xDDDDDD, HEADINGCOLOUR = 0xFFD84A;

// Linear search that compares contents, not pointers, as key is a std::string. The returned text
// is a literal and stays valid after the call; null means there is no such key, which callers must
// test before use.
template <std::size_t N>
const char* find(const Entry (&table)[N], const std::string& key) {
    for (const Entry& e : table)
        if (key == e.first) return e.second;
    return nullptr;
}

// Builds a TEXT piece with its words translated; w and h stay 0, as the position alone places it,
// and alpha stays 1.
Locked::Piece text(std::string id, double x, double y, const std::string& words, const char* font,
                   std::int32_t colour = INFOCOLOUR) {
    Locked::Piece p;
    p.kind = Locked::Piece::TEXT;
    p.id = std::move(id);
    p.x = x;
    p.y = y;
    p.colour = colour;
    p.text = MyLocale::translate(words);
    p.font = font;
    return p;
}

} // namespace

std::vector<std::string> Locked::getchallengetext(const std::string& key) {
    const char* t = find(CHALLENGETEXTS, key);
    // An unknown key gives no lines at all, while getconditiontext gives one empty line;
    // challengepieces chooses its layout by this count.
    return t ? Game::splittrimandtranslate(t) : std::vector<std::string>{};
}

std::vector<std::string> Locked::getconditiontext(const std::string& kind) {
    const char* t = find(CONDITIONTEXTS, kind);
    return t ? Game::splittrimandtranslate(t) : std::vector<std::string>{""};
}

std::string Locked::unlockhint(const std::string& key) {
    // Rows without a second line are passed over, so lockedepisode gives an empty string just as
    // an unknown key does; unlockjester gives the translation of its question marks.
    for (const Box& box : BOXES)
        if (key == box.key && box.second) return MyLocale::translate(box.second);
    return "";
}

std::vector<Locked::Piece> Locked::quickboxpieces(double x, double y, double w, double h,
                                                  std::int32_t thickness, std::int32_t colour,
                                                  bool background, double alpha,
                                                  const std::string& idprefix, std::int32_t line) {
    const double t = thickness;
    const std::string site = std::to_string(line);
    auto rect = [&](int n, double rx, double ry, double rw, double rh, std::int32_t c, double a) {
        return Piece{
            Piece::RECT, idprefix + "qb" + std::to_string(n) + "_" + site, rx, ry, rw, rh, c, a, "",
            ""};
    };
    std::vector<Piece> out;
    // The veil goes first so that the bars lie over it, and its alpha is fixed at 0.5: the alpha
    // argument affects the bars alone.
    if (background) out.push_back(rect(0, x, y, w, h, lumenkit::Col::BLACK, 0.5));
    out.push_back(rect(1, x, y, w, t, colour, alpha));
    out.push_back(rect(2, x, y + h - t, w, t, colour, alpha));
    // The side bars start below the top bar and run to the box's lower edge: for h 247 and
    // thickness 12 they cover y + 12 to y + 247, a length of 235.
    out.push_back(rect(3, x, y + t, t, h - t, colour, alpha));
    out.push_back(rect(4, x + w - t, y + t, t, h - t, colour, alpha));
    return out;
}

std::vector<Locked::Piece> Locked::challengepieces(double x, double y, double w, double h,
                                                   const std::string& key, bool completed,
                                                   const std::string& idprefix, std::int32_t line) {
    const std::string site = std::to_string(line);
    // Each text has its own print name, and the completed and open headings differ too, so a box
    // that changes state does not reuse the other heading's id.
    auto id = [&](const char* print) { return idprefix + print + site; };
    std::vector<Piece> out;
    // Light on the game's dark panel either way, a completed one's heading in gold; the heading
    // in the label face: the header one read 11 pixels tall on a 1280 x 720 window.
    out.push_back(text(id(completed ? "chinfo1_" : "chinfo2_"), x + w / 2, y + 30,
                       completed ? "Challenge Complete!" : "Challenge", "labelfont",
                       completed ? HEADINGCOLOUR : INFOCOLOUR));
    std::vector<std::string> lines = getchallengetext(key);
    // Lines are placed from the box's middle: with h 300, a single line sits at y + 120, and two
    // lines at y + 90 and y + 162.
    const double mid = y + h / 2;
    // The readable face: the small one is drawn 9 pixels tall on a 1280 x 720 window.
    const char* face = "readablefont";
    // Any other count, such as none for an unknown key, leaves the heading alone in the box.
    if (lines.size() == 1) {
        out.push_back(text(id("chinfo3_"), x + w / 2, mid - 30, lines[0], face, INFOCOLOUR));
    } else if (lines.size() == 2) {
        out.push_back(text(id("chinfo4_"), x + w / 2, mid - 60, lines[0], face, INFOCOLOUR));
        out.push_back(text(id("chinfo5_"), x + w / 2, mid + 12, lines[1], face, INFOCOLOUR));
    }
    return out;
}

std::vector<Locked::Piece> Locked::conditionpieces(double x, double y, const std::string& key,
                                                   std::int32_t line) {
    for (std::size_t i = 0; i < std::size(BOXES); ++i) {
        const Box& box = BOXES[i];
        if (key != box.key) continue;
        const bool episode = key == "lockedepisode";
        // Fixed rows own one frame each; locked episodes one per calling site.
        const std::string prefix = episode ? "lockedinfobox" + std::to_string(line) : "";
        const auto place = episode ? line : static_cast<std::int32_t>(i);
        std::vector<Piece> out;
        if (box.plate)
            out.push_back(Piece{Piece::PLATE, "lockplate" + std::to_string(i), x, y, box.w, box.h,
                                0, 1.0, "", ""});
        else
            out = quickboxpieces(x, y, box.w, box.h, 12, INFOCOLOUR, true, 1.0, prefix, place);
        // The small face was drawn 8 pixels tall on a 1280 x 720 window: the readable one.
        const char* font = episode ? "gamefont" : "readablefont";
        const std::string printid =
            episode ? "lockedinfo" + std::to_string(line) : "lockbox" + std::to_string(i) + "_";
        out.push_back(text(printid + "a", x + box.a, y + box.b, box.first,
                           box.plate ? "labelfont" : font, box.plate ? HEADINGCOLOUR : INFOCOLOUR));
        if (box.second)
            out.push_back(text(
                printid + "b", x + box.a, y + (box.plate ? PLATESECOND : FRAMESECOND), box.second,
                box.secret ? "labelfont" : font, box.secret ? HEADINGCOLOUR : INFOCOLOUR));
        return out;
    }
    return {};
}

void Locked::draw(const std::vector<Piece>& pieces) {
    // With no handler installed the call has no effect; otherwise the handler receives the list
    // even when it is empty, as for an unknown key.
    if (const auto& hook = LockedViewHooks::current().draw) hook(pieces);
}

// Only the line of site is used, not its file, so boxes drawn in a loop, or from equal lines of
// two files, need different prefixes within one frame.
void Locked::quickbox(double x, double y, double width, double height, std::int32_t thickness,
                      std::int32_t colour, bool background, double alpha,
                      const std::string& idprefix, kit::SourceLocation site) {
    draw(quickboxpieces(x, y, width, height, thickness, colour, background, alpha, idprefix,
                        static_cast<std::int32_t>(site.line())));
}

void Locked::showchallengecondition(double x, double y, double width, double height,
                                    const std::string& key, bool completed,
                                    const std::string& idprefix, kit::SourceLocation site) {
    draw(challengepieces(x, y, width, height, key, completed, idprefix,
                         static_cast<std::int32_t>(site.line())));
}

// Only lockedepisode uses the line; any other row keeps the same ids wherever it is called from,
// so it suits one box per frame.
void Locked::showcondition(double x, double y, const std::string& key, kit::SourceLocation site) {
    draw(conditionpieces(x, y, key, static_cast<std::int32_t>(site.line())));
}

// Place 0 becomes -1 and place 2 becomes -3. A negative place would run into real line numbers:
// -43 would become 42.
void Locked::showconditionat(double x, double y, const std::string& key, std::int32_t place) {
    // Below every source line, so that no calling site shares its frame.
    draw(conditionpieces(x, y, key, -1 - place));
}

const dyn::Class& Locked::reflection() {
    using S = std::string;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Locked>("elements.Locked")
            .staticMethod("quickbox",
                          [](double x, double y, double w, double h, std::int32_t t, std::int32_t c,
                             bool bg, dyn::Value a, S prefix) {
                              // A null alpha from a script stands for 1.0, the same default that
                              // C++ callers have. site is left to its default here, so scripts
                              // must tell their boxes apart by prefix.
                              quickbox(x, y, w, h, t, c, bg, a.isNull() ? 1.0 : a.toFloat(),
                                       prefix);
                          })
            .staticMethod("showcondition",
                          [](double x, double y, S key) { showcondition(x, y, key); })
            .staticMethod("getconditiontext", &Locked::getconditiontext)
            .staticMethod("getchallengetext", &Locked::getchallengetext)
            .staticMethod("showchallengecondition",
                          [](double x, double y, double w, double h, S key, bool done, S prefix) {
                              showchallengecondition(x, y, w, h, key, done, prefix);
                          })
            .build();
    return cls;
}

} // namespace elements
