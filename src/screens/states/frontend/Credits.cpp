#include "states/frontend/Credits.h"

#include <array>

#include "audio/AudioControl.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/TitledPanel.h"
#include "displayobjects/widgets/TooltipManager.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/CreditTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/art/Art.h"
#include "game/cutscene/Cutscene.h"
#include "game/data/Gamedata.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/saves/ProgressTracking.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/FadeControl.h"
#include "game/ui/GameDisplayView.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "states/runsetup/DoYouWantToContinue.h"
#include "states/runsetup/Episodestate.h"
#include "states/frontend/SceneSwitch.h"
#include "states/frontend/Title.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

using Entry = Credits::Entry;
constexpr int WHITE = 0xFFFFFF;
// The season's panel on the 4K stage: its width and its height for two figures, the highest
// it stands, the foot it stands on when the page leaves room and the lowest its foot may
// reach, above the floor's arrows. As tall as its figures under its rule need, where they
// stood at the foot of an empty band; as wide as the page's two columns, its foot as far
// over the stage's floor as the page's heading is under the valance: the page and its
// figures one group on the stage, where a small box stood parked in its middle.
constexpr double SEASONWIDTH = 1800, SEASONHEIGHT = 390, SEASONTOP = 1000, SEASONREST = 1530,
                 SEASONFOOT = 1700;
// The most a role's line may reach right of its start.
constexpr double ROLEWIDTH = 780;
// A line's picture: its right edge this far left of the line's words, its middle level with
// theirs. The team's heroes stand large on rows of their own height, the last row's feet on
// the stage's floor, where small heroes left the floor bare; a section's monsters a little
// smaller on rows that give them room.
constexpr double PICTUREGAP = 48, TEAMSCALE = 2.15, TEAMROWSTEP = 450, SECTIONSCALE = 1.3,
                 SECTIONROWSTEP = 300, TEAMFIRSTROW = 270;
// The partner's line under the team's last row in Simplified Chinese, clear of its heroes'
// feet and above the screen's foot.
constexpr double PARTNERDROP = 350;

struct Point {
    double x, y;
};

// The soft shadow a hero standing on the stage casts at its feet: its picture's feet stand
// this share of its height down from its top, the shadow this share of its width across.
constexpr const char* FLOORSHADOW = "cutscenes/floorshadow";
constexpr double SHADOWFEET = 0.965, SHADOWSPAN = 0.9;

// The top left of a picture drawn at scale with its right edge at x and its middle at y: an
// atlas's 1080 region is drawn at twice its own size.
Point leftof(const displayobjects::DrawImage& image, double x, double y, double scale) {
    const double twice = image.img && !image.img->uses4kasset ? 2 : 1;
    return {x - image.width * twice * scale, y - image.height * twice * scale * 0.5};
}

// Under a hero's picture, its top left at, of a width and height: the heroes floated on the
// stage with nothing under their feet.
void floorshadow(const std::string& key, const Point& at, double width, double height,
                 double alpha) {
    auto& shadow = Art::getdrawimage(key + "shadow");
    shadow.load(FLOORSHADOW);
    const double twice = shadow.img && !shadow.img->uses4kasset ? 2 : 1;
    const double natural = shadow.width * twice;
    if (natural <= 0) return;
    const double scale = width * SHADOWSPAN / natural;
    const double w = natural * scale, h = shadow.height * twice * scale;
    shadow.show(at.x + (width - w) / 2, at.y + height * SHADOWFEET - h / 2, FLOORSHADOW, nullptr,
                alpha, scale);
    shadow.draw();
}

struct Page {
    const char* header;
    double rise; // above the screen's middle
};
constexpr std::array<Page, Credits::LASTPAGE + 1> PAGES = {{
    {"Created by", 800},
    {"With help from", 960},
    {"Voiceovers", 700},
    {"Special Thanks for Design Feedback", 760},
    {"Beta Testing", 990},
    {"Localisation", 660},
    {Credits::PARTNERHEADER, 660},
    {"Special Thanks", 840},
}};

const std::string& language() { return MyLocale::state().currentlanguage; }
double widthmid() { return StageSize::current().widthmid; }

// Every entry of a section with its index in the whole table.
template <class F>
void eachof(const std::string& category, F f) {
    const auto& all = Gamedata::state().credits;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] && all[i]->category == category) f(static_cast<int>(i), *all[i]);
}

// The role's face: the header face a quarter over its own size, read at a glance.
constexpr double ROLESCALE = 1.25;

// The names in the note face, 16 pixels: read under their roles as a list's lines. A role in
// the header face a quarter larger, a long translation set smaller, down to the legible size,
// to end before the next column or the curtain.
void line(const std::string& id, double x, double y, const std::string& key, bool header) {
    const auto& l = MyLocale::state();
    const std::string shown = MyLocale::translate(key);
    const auto font = header && l.headerfont
                          ? LineFit::shrunk(shown, ROLEWIDTH, l.headerfont->scaled(ROLESCALE))
                          : l.notefont;
    Art::gettextfield(id).drawno_translate(x, y, shown, WHITE, 1.0, font, lumenkit::Text::LEFT);
}

// The arrows' words: "Back" right of the left arrow, "Next" left of the right one, in the
// buttons' face and white as the Title button's label; the arrow and its word one target.
constexpr double ARROWWIDTH = 150, ARROWMIDDLE = 68, ARROWWORDGAP = 30, ARROWREACH = 330;
constexpr double ARROWPLATEPAD = 90, ARROWPLATEHEIGHT = 200;
// The plate's look: the Title button's colour; its pill picture's size, round end and rim.
constexpr int ARROWPLATECOLOUR = 8;
constexpr double PILLWIDTH = 628, PILLHEIGHT = 152, ARROWPLATEEND = 80, ARROWPLATERIM = 40;

std::string linekey(const Entry& e) { return "creditline" + e.name; }

// Where the nth of a section's count of entries stands across, from the stage's middle:
// left and right by rows, a last one alone in the middle.
double column(int n, int count) {
    if (n == count - 1 && count % 2 == 1) return 0;
    return n % 2 == 0 ? -480 : 600;
}

// The name of the finale's door: an episode, but no contestant's.
constexpr const char* FINALE = "Backstage";

// The season's figures over the contestants' own episodes, as their doors count them: the
// episodes won of all and the contestants played of all; the finale, won or not, stands
// apart, named in a third line once it is won (the door it stands behind opens late in the
// season).
std::vector<std::string> seasonfigures() {
    std::int32_t episodes = 0, won = 0, contestants = 0, played = 0;
    bool finalewon = false;
    for (const auto& c : Gamedata::state().charactertemplates) {
        if (!c || c->episodes.empty()) continue;
        const std::int32_t wins = ProgressTracking::numepisodeswon(c->name);
        if (c->name == FINALE) {
            finalewon = wins > 0;
            continue;
        }
        episodes += static_cast<std::int32_t>(c->episodes.size());
        won += wins;
        ++contestants;
        played += c->playedas ? 1 : 0;
    }
    dyn::Value values = dyn::Value::object();
    auto& counts = values.asDict();
    counts.set("won", dyn::Value(won));
    counts.set("episodes", dyn::Value(episodes));
    counts.set("played", dyn::Value(played));
    counts.set("contestants", dyn::Value(contestants));
    const auto figure = [&](const char* text) {
        return MyLocale::variablestring(MyLocale::translate(text), values);
    };
    std::vector<std::string> lines = {figure("Episodes won: {won} of {episodes}"),
                                      figure("Contestants played: {played} of {contestants}")};
    if (finalewon) lines.push_back(MyLocale::translate("Finale: won"));
    return lines;
}

} // namespace

void Credits::simpleversion() {
    Title::changescene(reflection());
    state().fromtitlescreen = true;
    state().creditpage = 0;
}

void Credits::fancyversion() {
    ProgressTracking::markcharacterasplayed();
    if (const auto& e = RunEpisode::state().activeepisode) {
        e->progress->set("win", dyn::Value(e->progress->get("win").toFloat() + 1));
        Savedata::saveprogress();
    }
    if (!SceneSwitch::call("states.ViewCutscene", "changescene", {dyn::Value("states.Credits")}))
        SceneSwitch::to(reflection());
    state().fromtitlescreen = false;
    state().creditpage = 0;
}

void Credits::reset() {
    screeninit();
    state().fromtitlescreen = false;
}

void Credits::screeninit() {
    Art::initdisplayobjects();
    State& s = state();
    s.animated_overworld.clear();
    s.seasonlines.clear();
    s.backdrop.dispose();
    s.backdrop.make();
}

void Credits::update() { frame(drawframe); }

void Credits::drawframe() {
    State& s = state();
    s.backdrop.draw();
    if (const auto below = drawpage(s.creditpage)) {
        drawseason(*below);
    } else if (s.season) {
        s.season->remove();
    }
    arrows();
    Gui::moveto(ExtendedGui::state().halfbuttonwidth * 0.2, 120);
    if (Art::getbutton().showanddraw("Title", 8, "", true))
        FadeControl::fadeout(FadeControl::completion(leave));
}

void Credits::leave() {
    State& s = state();
    if (s.fromtitlescreen)
        Title::state().donrestartmusic = true;
    else if (Game::state().continuesave)
        Savedata::deletesave(DoYouWantToContinue::SAVESLOT);
    Cutscene::cancel();
    displayobjects::TooltipManager::dispose();
    kit::tween::Tweens::shared().clear();
    changescene(Title::reflection());
    Game::set_player(nullptr);
    Game::set_monster(nullptr);
    Game::state().continuesave = nullptr;
    Title::state().testingmode = false;
    FadeControl::fadein();
}

std::string Credits::pageheader(int page) {
    return page >= 0 && page <= LASTPAGE ? PAGES[page].header : "";
}

double Credits::pagey(int page) {
    if (page == 1 && language() == "sc") return StageSize::current().heightmid - 780;
    return page >= 0 && page <= LASTPAGE ? StageSize::current().heightmid - PAGES[page].rise : 0;
}

std::optional<double> Credits::drawpage(int page) {
    const std::string h = pageheader(page);
    const double y = pagey(page);
    switch (page) {
    case 0: showteam(y); return std::nullopt;
    case 4: showbetatesters(y); return std::nullopt;
    case 5:
    case 6: showdoublesection(h, y); return std::nullopt;
    case 7: return shownamesonly(h, y);
    default:
        if (page >= 1 && page <= 3) return showsection(h, y);
        return std::nullopt;
    }
}

void Credits::drawseason(double below) {
    State& s = state();
    auto& panel = s.season;
    if (!panel) {
        panel = std::make_shared<displayobjects::TitledPanel>();
        // Over its centred figures, where a left header sat over them.
        panel->set_titlecentred(true);
    }
    if (s.seasonlines.empty()) s.seasonlines = seasonfigures();
    const auto& lines = s.seasonlines;
    const double extra = static_cast<double>(lines.size()) - 2;
    const double height = SEASONHEIGHT + extra * displayobjects::TitledPanel::LINESTEP;
    const double top = std::max({below, SEASONTOP, SEASONREST - height});
    if (top + height > SEASONFOOT) return panel->remove();
    panel->draw(widthmid() - SEASONWIDTH * 0.5, top, SEASONWIDTH, height, "This season");
    panel->figures(lines);
}

void Credits::header(const std::string& text, double y) {
    Art::gettextfield("teamheader")
        .drawno_translate(widthmid(), y, "[240%]" + MyLocale::translate(text), WHITE, 1.0,
                          MyLocale::state().headerfont, lumenkit::Text::CENTER);
}

std::vector<int> Credits::teamorder(const std::string& lang) {
    if (lang == "en") return {0, 1, 2, 3, 4, 5};
    return {0, 1, 3, 2, 4, 5};
}

void Credits::showteam(double y) {
    const bool sc = language() == "sc";
    const double top = sc ? y - 60 : y;
    header(PAGES[0].header, top);
    const auto& all = Gamedata::state().credits;
    const double first = top + TEAMFIRSTROW;
    double row = first;
    const auto order = teamorder(language());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const bool left = place % 2 == 0;
        const auto i = static_cast<std::size_t>(order[place]);
        if (i < all.size() && all[i])
            showcreditline_team(widthmid() + (left ? -480 : 600), row, *all[i]);
        if (!left) row += TEAMROWSTEP;
    }
    if (!sc) return;
    if (const auto partner = Gamedata::getcredit(PARTNERNAME))
        showcreditline_team(widthmid() + 30, first + 2 * TEAMROWSTEP + PARTNERDROP, *partner);
}

double Credits::showsection(const std::string& h, double y) {
    header(translationkey(h), y);
    const bool sc = language() == "sc";
    const auto shown = [sc](const Entry& e) { return !sc || e.name != PARTNERNAME; };
    int count = 0, n = 0;
    eachof(h, [&](int, const Entry& e) { count += shown(e) ? 1 : 0; });
    double row = y + 300;
    eachof(h, [&](int, const Entry& e) {
        if (!shown(e)) return;
        const double across = column(n, count);
        showcreditline(widthmid() + across, row, e);
        if (across != -480) row += SECTIONROWSTEP;
        ++n;
    });
    return row;
}

void Credits::showdoublesection(const std::string& h, double y) {
    header(translationkey(h), y);
    double row = y + 300;
    eachof(h, [&](int i, const Entry& e) {
        const bool left = i % 2 == 0;
        showcreditline(widthmid() + (left ? -480 : 600), row, e);
        if (!left) row += SECTIONROWSTEP;
    });
}

void Credits::showbetatesters(double y) {
    header(PAGES[4].header, y);
    double row = y + 270;
    eachof(PAGES[4].header, [&](int i, const Entry& e) {
        const bool left = i % 2 == 0;
        showcreditline(widthmid() + (left ? -480 : 600), row, e, false);
        if (!left) row += 225;
    });
}

double Credits::shownamesonly(const std::string& h, double y) {
    header(h, y);
    int count = 0, n = 0;
    eachof(h, [&](int, const Entry&) { ++count; });
    double row = y + 282;
    eachof(h, [&](int i, const Entry& e) {
        const double across = column(n++, count);
        // Centred a little right of its column's middle, as the one column stood.
        Art::gettextfield("creditsname" + std::to_string(i))
            .drawtranslate(widthmid() + (across == 0 ? 30 : across + 30), row, e.name, WHITE, 1.0,
                           MyLocale::state().readablefont, lumenkit::Text::CENTER);
        if (across != -480) row += 125;
    });
    return row;
}

void Credits::showcreditline_team(double x, double y, const Entry& e) {
    const std::string k = linekey(e);
    getanimatedoverworld(x - 180 - PICTUREGAP + e.imageoffset->x, y + 140 + e.imageoffset->y,
                         e.imagename, k + "c", false, 1.0, TEAMSCALE);
    line(k + "a", x - 180, y + 76, translationkey(e.role), true);
    line(k + "b", x - 180, y + 150, e.name, false);
}

void Credits::showcreditline(double x, double y, const Entry& e, bool withrole) {
    const std::string k = linekey(e);
    getanimatedoverworld(x - 150 - PICTUREGAP + e.imageoffset->x, y + 50 + e.imageoffset->y,
                         e.imagename, k + "c", false, 1.0, SECTIONSCALE);
    if (!withrole) return line(k + "b", x - 150, y + 30, e.name, false);
    line(k + "a", x - 150, y - 12, translationkey(e.role), true);
    line(k + "b", x - 150, y + 60, e.name, false);
}

bool Credits::getanimatedoverworld(double x, double y, const std::string& imagename,
                                   const std::string& key, bool asbutton, double alpha,
                                   double scale) {
    // A line without a picture keeps its place.
    if (imagename.empty()) return false;
    if (imagename[0] == '_') {
        const std::string n = imagename.substr(1),
                          name = "characters/" + n + "/overworld_" + n + "1";
        auto& still = Art::getdrawimage(key + "1");
        still.load(name);
        const Point at = leftof(still, x, y, scale);
        floorshadow(key, at, x - at.x, 2 * (y - at.y), alpha);
        still.show(at.x, at.y, name, nullptr, alpha, scale);
        still.draw();
        return true;
    }
    auto [it, added] = state().animated_overworld.try_emplace(imagename + key);
    Portrait& p = it->second;
    if (added)
        p = {"overworld_" + imagename + "_image" + key,
             "overworld_" + imagename + "_button" + key,
             {"enemies/" + imagename + "_01", "enemies/" + imagename + "_02"}};
    const auto atlas = Art::getspritesoverworldatlas();
    auto& image = Art::getdrawimage(asbutton ? p.buttonid : p.imageid);
    // Made unseen first, so that its size places it from its first frame.
    if (!image.img) image.showanimation(x, y, p.frames, atlas, 0.5, 0.0, scale);
    const Point at = leftof(image, x, y, scale);
    bool clicked = false;
    if (asbutton)
        clicked = image.showanimatedbutton(at.x, at.y, p.frames, atlas, 0.5, alpha, scale);
    else
        image.showanimation(at.x, at.y, p.frames, atlas, 0.5, alpha, scale);
    image.update();
    image.draw();
    return clicked;
}

std::string Credits::translationkey(const std::string& text) {
    if (language() == "en") return text;
    static const std::map<std::string, std::string> keys = {
        {"Art and Animation", "Art[;] Animation and Character Design"},
        {"Chinese (Simplified)", "Chinese Translation (Simplified)"},
        {"Chinese (Traditional)", "Chinese Translation (Traditional)"},
        {"Copyediting", "Proofreading"},
        {"Detailed Playtesting", "Design Contributions (Detailed Playtesting)"},
        {"Enemy Feedback", "Design Contributions (Enemies)"},
        {"Equipment Feedback", "Design Contributions (Equipment)"},
        {"French Press Outreach", "PR and Marketing"},
        {"Music and Sound Design", "Music and Audio"},
        {"Systems Feedback", "Design Contributions (Systems)"},
        {"Voiceover Audio", "Voice Acting"},
    };
    const auto it = keys.find(text);
    return it == keys.end() ? text : it->second;
}

void Credits::arrows() {
    State& s = state();
    const double y = StageSize::current().height - 360;
    const bool back = s.creditpage > 0, next = s.creditpage < LASTPAGE;
    if (back && arrow(120, y, "previouscardbutton", "combat/leftarrow", "Back", false))
        --s.creditpage;
    else if (!back)
        hidearrow("creditsbackword", 0);
    if (next && arrow(StageSize::current().width - 360, y, "nextcardbutton", "combat/endturnarrow",
                      "Next", true))
        ++s.creditpage;
    else if (!next)
        hidearrow("creditsnextword", 1);
}

bool Credits::arrow(double x, double y, const std::string& id, const std::string& image,
                    const std::string& word, bool wordleft) {
    Gui::moveto(x, y);
    const double gx = Gui::get_x(), gy = Gui::get_y();
    const auto& sc = Screen::state();
    const double left = wordleft ? gx - ARROWREACH : gx - 100;
    const double width = ARROWREACH + ARROWWIDTH + 100;
    const bool hovered = !lumenkit::Input::suppress() &&
                         lumenkit::Geom::inbox(sc.mousex, sc.mousey, left, gy, width, 300);
    const double alpha = hovered ? 1.0 : 0.7;
    const auto& font = MyLocale::state().labelfont;
    const double wordwidth = Symbol::width(MyLocale::translate(word), font);
    showarrowplate(wordleft, wordleft ? gx - ARROWWORDGAP - wordwidth : gx,
                   ARROWWIDTH + ARROWWORDGAP + wordwidth, gy, hovered);
    auto& img = Art::getdrawimage(id);
    img.show(gx, gy, image, nullptr, alpha);
    img.draw();
    const double wordy = gy + ARROWMIDDLE - (font ? font->size : 0) * 0.55;
    Art::gettextfield(wordleft ? "creditsnextword" : "creditsbackword")
        .drawtranslate(wordleft ? gx - ARROWWORDGAP : gx + ARROWWIDTH + ARROWWORDGAP, wordy, word,
                       WHITE, 1.0, font, wordleft ? lumenkit::Text::RIGHT : lumenkit::Text::LEFT);
    if (!hovered || !lumenkit::Mouse::leftclick()) return false;
    audio::AudioControl::play("buttonclick");
    return true;
}

// A plate under an arrow and its word, the Title button's blue pill lit as it is under the
// pointer: a bare arrow beside a plated button, then a dark box, read as other kinds of way on.
void Credits::showarrowplate(bool next, double x, double width, double y, bool hovered) {
    auto& plate = state().arrowplates[next ? 1 : 0];
    if (!plate) {
        plate = std::make_shared<displayobjects::LumenkitSprite>(-1, -1);
        for (const auto& look : displayobjects::Button::lookimages(ARROWPLATECOLOUR))
            plate->addimageframe(look);
        // The pill's round ends and rim kept, its middle stretched to the arrow and word.
        plate->scale9grid(ARROWPLATEEND, ARROWPLATERIM, PILLWIDTH - 2 * ARROWPLATEEND,
                          PILLHEIGHT - 2 * ARROWPLATERIM);
    }
    plate->set_frame(hovered ? 1 : 0);
    GameDisplayView::showbackingpanel(*plate, x - ARROWPLATEPAD,
                                      y + ARROWMIDDLE - ARROWPLATEHEIGHT / 2,
                                      width + 2 * ARROWPLATEPAD, ARROWPLATEHEIGHT);
}

void Credits::hidearrow(const std::string& wordid, int plate) {
    Art::gettextfield(wordid).remove();
    if (const auto& p = state().arrowplates[static_cast<std::size_t>(plate)]) p->remove();
}

void Credits::decompose() {
    State& s = state();
    Art::clearupdisplayobjects();
    for (auto& plate : s.arrowplates) {
        if (plate) plate->dispose();
        plate.reset();
    }
    s.backdrop.dispose();
    s.season.reset();
}

const dyn::Class& Credits::reflection() {
    State& s = state();
    static const dyn::Class& cls =
        leavablelifecycle(dyn::ClassBuilder<Credits>("states.Credits"))
            .staticField("creditpage", &s.creditpage)
            .staticField("fromtitlescreen", &s.fromtitlescreen)
            .staticMethod("simpleversion", [] { simpleversion(); })
            .staticMethod("fancyversion", [] { fancyversion(); })
            .staticMethod("translationkludge",
                          [](std::string text) { return translationkey(text); })
            .build();
    return cls;
}

} // namespace states
