#include "elements/display/FighterWords.h"

#include <algorithm>
#include <cctype>

#include "displayobjects/widgets/Textbox.h"
#include "elements/display/FighterHud.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/ZizaRavaEnemy.h"
#include "elements/templates/FighterTemplate.h"
#include "game/locale/LineFit.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "elements/turns/Fight.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using Boxes = std::vector<std::vector<std::string>>;
constexpr int TITLECOL = 0xF7E26B;
constexpr double ZIZASTAGEFLOORY = 1380;
// The finale's words are read at a distance across her stage: a face larger than the
// readable one, its long lines broken to keep each box about the width of her figure.
constexpr double FINALELINESIZE = 54, FINALELINEWIDTH = 2250;

// A words text translated whole, cut into boxes at "||" and each box into lines at "|".
Boxes boxesof(const std::string& text) {
    Boxes boxes;
    for (const auto& box : Game::splitandtrim(MyLocale::translate(text), "||"))
        boxes.push_back(Game::splitandtrim(box, "|"));
    return boxes;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Reply {
    int col;
    const char* voice;
};

// The colour and voice of a player character's replies in the final boss's opening.
Reply replyof(const std::string& name) {
    if (name == "Inventor") return {0xFFE48D, "chat_inventor"};
    if (name == "Jester") return {lumenkit::Col::multiplylightness(0xBE2633, 1.25), "chat_jester"};
    if (name == "Robot") return {0xDDDDDD, "chat_robot"};
    if (name == "Thief") return {lumenkit::Col::multiplylightness(0x44891A, 1.25), "chat_thief"};
    if (name == "Warrior") return {0xB2DCEF, "chat_warrior"};
    if (name == "Witch") return {0xB496EC, "chat_witch"};
    return {0xFFFFFF, "chat_warrior"};
}

// Where this frame's monster boxes go, with their portrait.
struct Place {
    double x, y;
    std::int32_t align;
    std::string portrait;
};

} // namespace

namespace {

// The box of index h, made on first use with its empty sound marker.
displayobjects::Textbox& boxat(Fighter& f, std::size_t h) {
    while (f.textboxes.size() <= h) {
        f.textboxes.push_back(std::make_shared<displayobjects::Textbox>());
        f.textboxesaudio.emplace_back();
    }
    return *f.textboxes[h];
}

// The finale's face, grown again only when the language's readable face changes.
const std::shared_ptr<LocaleFont>& finalefont() {
    static std::weak_ptr<LocaleFont> grownfrom;
    static std::shared_ptr<LocaleFont> grown;
    const auto& readable = MyLocale::state().readablefont;
    if (readable && grownfrom.lock() != readable) {
        grown = readable->atleast(FINALELINESIZE);
        grownfrom = readable;
    }
    return grown;
}

// A box's lines as shown: on the finale's stage in its own face, broken to its width.
std::vector<std::string> shownlines(displayobjects::Textbox& box,
                                    const std::vector<std::string>& lines) {
    if (!ZizaRavaEnemy::state().active || !finalefont()) return lines;
    box.linefont = finalefont();
    std::vector<std::string> shown;
    for (const auto& line : lines) shown.push_back(MyLocale::translate(line));
    return LineFit::wrapped(shown, FINALELINEWIDTH, box.linefont);
}

bool showmonsterbox(Fighter& f, displayobjects::Textbox& box, const Place& at,
                    const std::vector<std::string>& lines) {
    return box.displaytitle(at.x, at.y, f.name, TITLECOL, shownlines(box, lines), true, at.align,
                            lumenkit::Gfx::TOP, f.chatvoice, at.portrait);
}

// The final boss's voice on her own boxes of the dialogue: quiet after a box of hers that
// already spoke, "thinking" on box 2, always on box 8.
void dialoguevoice(Fighter& f, std::size_t h) {
    const std::string event = f.chatvoice + "_voice", key = event + ":scary";
    const bool quiet = f.chatvoice != "chat_zizarava" || (h >= 1 && f.textboxesaudio[h - 1] == key);
    if (h == 8)
        Game::sfx(event, "scary");
    else if (!quiet)
        Game::sfx(event, h == 2 ? "thinking" : "scary");
    f.textboxesaudio[h] = key;
}

bool showreply(Fighter& f, displayobjects::Textbox& box, std::size_t h,
               const std::vector<std::string>& lines) {
    auto player = Fight::player();
    const std::string name = player ? player->name : "";
    const Reply r = replyof(name);
    const std::string n = lower(name);
    const bool done = box.displaytitle(100, StageSize::current().height - 100, name, r.col,
                                       shownlines(box, lines), true, lumenkit::Gfx::LEFT, lumenkit::Gfx::BOTTOM, r.voice,
                                       "characters/" + n + "/charicon_" + n);
    if (f.textboxesaudio[h].empty()) {
        Game::sfx(std::string(r.voice) + "_voice", h == 4 ? "personality" : "determined");
        f.textboxesaudio[h] = "done";
    }
    return done;
}

} // namespace

void FighterWords::disposetextboxes(Fighter& f) {
    for (const auto& box : f.textboxes)
        if (box) box->dispose();
    f.textboxes.clear();
    f.textboxesaudio.clear();
}

void FighterWords::showfirstandlastwords(Fighter& f, std::int32_t align) {
    // Under the enemy's stats, so that the words hide neither its name nor its health.
    Place at{f.x + 300, FighterHud::enemystatsbottom(f) + 12, align, ""};
    if (align == lumenkit::Gfx::CENTER) at = {StageSize::current().width * 0.5, 90, align, ""};
    if (ZizaRavaEnemy::state().active) {
        // Her opening and her last words are seen with the view raised to her stage: on its
        // floor, under her, the box hides neither her name, her health nor herself.
        at.x -= 900;
        at.y = ZIZASTAGEFLOORY;
        at.portrait = "characters/misc/charicon_zizarava";
    }
    if (f.firstwordstate >= 1 && !f.firstwords_selected.empty()) {
        const Boxes boxes = boxesof(f.firstwords);
        const bool dialogue = f.fightertemplate && f.fightertemplate->introisdialogue;
        std::size_t counter = 0;
        for (std::size_t h = 0; h < boxes.size(); ++h) {
            auto& box = boxat(f, h);
            if (h > counter) continue;
            bool done;
            if (dialogue && (h == 1 || h == 3 || h == 4)) {
                done = showreply(f, box, h, boxes[h]);
            } else {
                if (f.textboxesaudio[h].empty()) {
                    if (dialogue) {
                        dialoguevoice(f, h);
                    } else {
                        if (f.chatvoice == "chat_zizarava")
                            Game::sfx(f.chatvoice + "_voice", "scary");
                        f.textboxesaudio[h] = "done";
                    }
                }
                done = showmonsterbox(f, box, at, boxes[h]);
            }
            if (done && h == counter) ++counter;
        }
        if (counter >= boxes.size() && f.firstwordstate == 1) {
            if (dialogue) f.fightertemplate->introisdialogue = false;
            f.firstwordstate = 2;
        }
    }
    if (f.lastwordstate >= 1 && !f.lastwords_selected.empty()) {
        const Boxes boxes = boxesof(f.lastwordstext(f.lastwords_selected));
        std::size_t counter = 0;
        for (std::size_t h = 0; h < boxes.size(); ++h) {
            auto& box = boxat(f, h);
            if (h > counter) continue;
            if (f.textboxesaudio[h].empty()) f.textboxesaudio[h] = "done";
            if (showmonsterbox(f, box, at, boxes[h]) && h == counter) ++counter;
        }
        if (counter >= boxes.size() && f.lastwordstate == 1) f.lastwordstate = 2;
    }
}

} // namespace elements
