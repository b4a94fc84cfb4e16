/*
 * Runs the editor's enemy and player pages and the two controls they are built from: animated map
 * figures and number fields with "-" and "+". Widgets are fetched from Art by a string id in every
 * frame, so two things on screen at once need different ids. Picking a character rebuilds the run
 * on the spot, and the rest of the player page then reads the new player from Game::player(). The
 * number fields reach the player through reflection, by field name.
 */
#include "states/options/Editormode.h"

#include <charconv>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/GuiComponent.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/fighter/Fighter.h"
#include "elements/fighter/FighterName.h"
#include "elements/mechanics/Deck.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunEpisode.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/log/Log.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "states/runsetup/Episodestate.h"
#include "game/state/StageSize.h"

namespace states {

namespace {

constexpr int BLUE = 8, GREY = 0;

// The pages' small lines, in the face read at 720p.
void printsmall(displayobjects::Print& p, double x, double y, const std::string& text,
                int align = lumenkit::Text::LEFT) {
    p.drawno_translate(x, y, text, 0xFFFFFF, 1.0, MyLocale::state().legiblefont, align);
}

std::string lowered(std::string text) {
    // Changes ASCII capitals only ('A', 65, becomes 97); other bytes, such as those of UTF-8
    // letters, pass through unchanged.
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return text;
}

std::shared_ptr<elements::Fighter> editorplayer() { return Game::player(); }

// The frames of an enemy's map animation; empty when it has none.
std::vector<std::string> overworldframes(const std::string& name) {
    const auto t = Gamedata::getfightertemplate(name);
    if (!t || t->overworldAnimation.empty()) return {};
    const std::string a = t->overworldAnimation;
    const auto atlas = Art::getspritesoverworldatlas();
    // Only the first frame is looked up; the second is taken to come with it. Without it the
    // figure is a single frame under "overworld/".
    if (atlas && atlas->region("enemies/" + a + "_01"))
        return {"enemies/" + a + "_01", "enemies/" + a + "_02"};
    return {"overworld/" + a};
}

} // namespace

void Editormode::enemyselectscreen() {
    auto& s = state();
    const auto m = Game::monster();
    std::string current = MyLocale::translate("None");
    if (m) {
        current = elements::FighterName::shown(*m) + " (" + MyLocale::translate("Level") + " " +
                  std::to_string(m->level) + ")";
        getanimatedoverworld(30, 240, m->name, 0);
    } else {
        Art::getdrawimage("currentrandom").show(30, 240, "ui/random");
    }
    std::string line = MyLocale::translate("Current enemy: {currentenemy}");
    const std::string key = "{currentenemy}";
    // A translation that lacks the placeholder is printed as it stands, without the enemy's name.
    if (const auto at = line.find(key); at != std::string::npos)
        line.replace(at, key.size(), current);
    printsmall(Art::gettextfield("currentenemy"), 300, 240, line);
    // Buttons count from 1 but enemylevel from 0: "Level 3" is button[3], stands at 12 + 636 * 2 =
    // 1284 and stores 2.
    for (int i = 1; i <= 6; ++i) {
        Gui::moveto(12 + 636.0 * (i - 1), 540);
        if (s.button[i]->showanddraw(MyLocale::translate("Level") + " " + std::to_string(i),
                                     s.enemylevel == i - 1 ? BLUE : GREY))
            s.enemylevel = i - 1;
    }
    Gui::moveto(StageSize::current().widthmid, 60);
    s.supermode = Art::getgui().radio("super enemies? (where available)", s.supermode,
                                      MyLocale::state().legiblefont);
    // Read after the level buttons, so a click changes the figures in the same frame. A level with
    // no list makes at() throw.
    const auto& names = s.levelenemies.at(static_cast<std::size_t>(s.enemylevel));
    // Eight figures to a row, the row coming from whole-number division: k = 9 stands at x 600, y
    // 1200. The caption's id starts with the level, so an enemy listed under two levels has a text
    // field for each.
    for (std::size_t k = 0; k < names.size(); ++k) {
        // In from the window's edges, where a long name still fits.
        const double x = 120 + 480.0 * (k % 8), y = 780 + 420.0 * (k / 8);
        if (getanimatedoverworld(x, y, names[k], 0, true)) chooseenemy(names[k]);
        // Under the figure, clear of it.
        printsmall(Art::gettextfield(std::to_string(s.enemylevel) + "_" + names[k]), x + 130,
                   y + 250, MyLocale::translate(names[k]), lumenkit::Text::CENTER);
    }
    backbutton("combat");
}

// Draws one figure and returns true only when it is shown as a button and was clicked. Each name
// has two widgets, since the current enemy can stand at the top of the page and in the grid in the
// same frame.
bool Editormode::getanimatedoverworld(double x, double y, const std::string& name, int,
                                      bool asbutton) {
    auto& s = state();
    auto found = s.animated_overworld.find(name);
    if (found == s.animated_overworld.end()) {
        // Built once per name and kept. It holds the addresses of Art's widgets, so a record is
        // good only as long as those widgets exist.
        Overworld record;
        record.button = &Art::getdrawimage("overworld_" + name + "_button");
        record.image = &Art::getdrawimage("overworld_" + name + "_image");
        record.frames = overworldframes(name);
        found = s.animated_overworld.emplace(name, std::move(record)).first;
    }
    const Overworld& r = found->second;
    displayobjects::DrawImage& widget = asbutton ? *r.button : *r.image;
    const auto atlas = Art::getspritesoverworldatlas();
    bool clicked = false;
    if (!r.frames.empty()) {
        if (asbutton)
            clicked = widget.showanimatedbutton(x, y, r.frames, atlas, 1, 0.5);
        else
            widget.showanimation(x, y, r.frames, atlas, 1, 0.5);
    } else if (name == "chest") {
        // A chest without frames shows a still picture and never reports a click.
        widget.show(x, y, "treasure", atlas, 1, 0.5);
    } else {
        // Any other name without frames draws nothing.
        return false;
    }
    widget.set_x(x);
    widget.set_y(y);
    widget.update();
    widget.draw();
    return clicked;
}

// Starts a fresh run for the character, with the first episode's fighter, rules, script and
// dungeon. All lookups come before the first change, so a failure returns false and leaves the
// running game as it was.
bool Editormode::choosecharacter(const std::string& name) {
    const auto episode = Episodestate::getepisode(name, 1);
    const auto character = Gamedata::getchar(name);
    if (!episode || !character || !episode->fightertemplate) {
        kit::log::Log::warning("Editor: no character \"" + name + "\" with a first episode");
        return false;
    }
    RunEpisode::state().activeepisode = episode;
    Rules::reset();
    const auto p = elements::Fighter::make(name, false, episode->fightertemplate);
    p->charactertemplate = character;
    Game::set_player(p);
    // Runs after set_player, so the script meets the new player and not the one being replaced.
    Script::rungamescript(episode->scriptstartgame, "startgame");
    Inventory::prepare();
    // A deck's lists are rebuilt between the two prepare calls, so the second one works on the
    // rebuilt deck.
    if (p->layout == elements::EquipmentLayout::DECK) elements::Deck::remakelists();
    Inventory::prepare();
    Game::createdungeon(episode->generator);
    Game::setleveluprewards(episode);
    Game::state().currentfloor = 0;
    return true;
}

void Editormode::playerselectscreen() {
    auto& s = state();
    Screen::align(0, 0);
    // Option i prints in text field i and the warning below takes field 6, so the options have
    // fields 0 to 5 to themselves.
    for (std::size_t i = 0; i < s.playeroptions.size(); ++i) {
        const std::string& name = s.playeroptions[i];
        const std::string n = lowered(name);
        const std::string image = "characters/" + n + "/overworld_" + n + "1";
        const double x = 60 + 450.0 * (i % 8);
        Gui::moveto(x, 240);
        // Subtracting the picture's height stands all the figures on one line at 600: one 260 tall
        // starts at 340.
        const double y = 600 - lumenkit::Gfx::imageheight(image);
        if (Art::getdrawimage(name + "_select").button(x, y, image)) choosecharacter(name);
        // Under the figure, off the lamps' row.
        printsmall(*s.textfield[i], x + 210, 620, MyLocale::translate(name),
                   lumenkit::Text::CENTER);
    }
    printsmall(*s.textfield[6], 900, 60,
               MyLocale::translate("(warning: changing characters resets them)"));
    if (const auto p = editorplayer()) {
        playerdetails(*p);
        // True means another scene has been chosen, so the rest of this page is skipped.
        if (playeractions(*p)) return;
        const dyn::Value target = dyn::Value::instance(p);
        // The number fields start where the action buttons left the Gui cursor, which differs by
        // layout.
        double y = Gui::get_y();
        // The last three arguments are step, minimum and maximum, with -1 for no limit:
        // roll_target stays within 9 to 21, while dice has only a lower limit of 1.
        if (p->name == "Robot") {
            nudgebutton(2040, y, "CPU", "roll_target", target, 1, 9, 21);
        } else {
            nudgebutton(2040, y, "Dice", "dice", target, 1, 1, -1);
        }
        y += 180;
        nudgebutton(2040, y, "Health", "hp", target, 5, 1, -1);
        // The maximum follows the current health in each frame, so raising 30 to 35 makes both 35.
        p->maxhp = p->hp;
    }
    backbutton("combat");
}

// Accepts text only if all of it is a whole number: "", "12a" and a value too large for int give
// nothing, and the field keeps its value. With limits 9 and 21, "5" becomes 9 and "30" becomes 21.
std::optional<int> Editormode::nudgetyped(const std::string& text, int minimum, int maximum) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    // A field without any limit ignores typed text and changes by its buttons alone.
    if (minimum == -1 && maximum == -1) return std::nullopt;
    if (minimum != -1 && value < minimum) value = minimum;
    if (maximum != -1 && value > maximum) value = maximum;
    return value;
}

void Editormode::nudgebutton(double x, double y, const std::string& label, const std::string& field,
                             const dyn::Value& target, int step, int minimum, int maximum,
                             kit::SourceLocation where) {
    // The caller's file and line plus the field name make the ids, so calls on different lines get
    // their own label, buttons and input without passing an id.
    const std::string id =
        std::string(where.file_name()) + ":" + std::to_string(where.line()) + field;
    // Read anew at each use, so a click on "-" already shows in the input drawn after it.
    const auto value = [&] { return dyn::Reflect::get(target, field).asInt(); };
    const auto write = [&](int v) { dyn::Reflect::set(target, field, dyn::Value(v)); };
    printsmall(Art::gettextfield(id + "label"), x, y, MyLocale::translate(label) + ":");
    Gui::moveto(x + 300, y);
    if (Art::getbutton(id + "minus").showshortanddraw("-")) {
        const int v = value() - step;
        // Stops at the limit instead of refusing the step: 4 less 5 is -1, which becomes a minimum
        // of 1.
        write(minimum != -1 && v < minimum ? minimum : v);
    }
    Gui::moveto(x + 480, y + 12);
    const std::string typed = Art::getgui(id + "input").input(std::to_string(value()), 240);
    // Gui::changed() names no widget, so it is asked straight after the input and before the next
    // button is drawn.
    if (Gui::changed())
        if (const auto v = nudgetyped(typed, minimum, maximum)) write(*v);
    Gui::moveto(x + 732, y);
    if (Art::getbutton(id + "plus").showshortanddraw("+")) {
        const int v = value() + step;
        write(maximum != -1 && v > maximum ? maximum : v);
    }
    Gui::moveto(x, y + 180);
}

} // namespace states
