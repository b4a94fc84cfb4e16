#include "displayobjects/cards/BackupCard.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/widgets/BackingPlate.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "elements/display/ExtendedTextureAtlas.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/FighterTemplate.h"
#include "elements/turns/Fight.h"
#include "game/art/Art.h"
#include "game/data/Gamedata.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Pal.h"
#include "lumenkit/S.h"
#include "utils/Point.h"

namespace displayobjects {

namespace {

// The character a name stands for ("Witch", "Witch?" and "The Witch" alike), or empty.
std::string character(const std::string& name) {
    for (const char* c : {"Warrior", "Thief", "Robot", "Inventor", "Witch", "Jester"}) {
        const std::string n = c;
        if (name == n || name == n + "?" || name == "The " + n) return n;
    }
    return "";
}

// Portrait offsets of the characters: called in as backup, or as the party's own cards.
utils::Point portraitoffset(const std::string& who, bool backup) {
    static const struct {
        const char* who;
        double y;
    } rows[] = {{"Warrior", 120},  {"Thief", 140}, {"Robot", 117},
                {"Inventor", 167}, {"Witch", 176}, {"Jester", 176}};
    for (const auto& r : rows)
        if (who == r.who) {
            if (backup) return {196, r.y};
            return who == "Jester" ? utils::Point(184, 117) : utils::Point(216, r.y);
        }
    return backup ? utils::Point(0, 0) : utils::Point(77, 96);
}

std::string overworld(const std::string& who) {
    const std::string m = lumenkit::S::lowercase(who);
    return "characters/" + m + "/overworld_" + m + "1";
}

} // namespace

BackupCard::BackupCard() = default;
BackupCard::~BackupCard() = default;

void BackupCard::portrait(const std::string& cardname) {
    cardhasimage = true;
    if (lumenkit::S::isinstring(cardname, "Call for Backup")) {
        name = cardname.size() > 16 ? cardname.substr(16) : "";
        if (lumenkit::S::isinstring(name, "_downgraded") && name.size() >= 11)
            name.erase(name.size() - 11);
        std::string m = name;
        if (lumenkit::S::isinstring(m, "?") && !m.empty()) m.pop_back();
        imagename = overworld(m);
        const auto at = portraitoffset(character(name), true);
        imageoffset = utils::Point::make(at.x, at.y);
        return;
    }
    name = cardname;
    if (const auto t = Gamedata::getfightertemplate(name)) {
        imagename = "enemies/" + lumenkit::S::lowercase(t->overworldAnimation) + "_01";
        imageatlas = Art::getspritesoverworldatlas();
        imageoffset = utils::Point::make(120 - t->overworldanimationoffset->x,
                                         80 - t->overworldanimationoffset->y);
        return;
    }
    const std::string who = character(name);
    imagename = who.empty() ? "ui/random" : overworld(who);
    const auto at = portraitoffset(who, false);
    imageoffset = utils::Point::make(at.x, at.y);
}

// The description's first line names the button, the next two describe it.
void BackupCard::skill(Card& e) {
    const auto shown = MyLocale::translatearray(e.fulldescription);
    const auto raw = Game::splitandtrim(e.fulldescription);
    cardskill =
        std::make_shared<elements::Skill>("", shown.size() >= 2 ? e.height - 330 : e.height - 270);
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < shown.size() && i <= 2; ++i) lines.push_back(shown[i]);
    cardskill->create(raw.empty() ? "" : raw.front(), lines, e.script, e.playersound, e.enemysound);
    cardskill->name = shown.empty() ? "" : shown.front();
    cardskill->alreadytranslated = true;
    cardskill->key = raw.empty() ? "" : raw.front();
}

void BackupCard::setupbackup(Card& e, bool ismonstercard) {
    cardhasimage = false;
    tallswitch = false;
    imageatlas.reset();
    imageoffset = utils::Point::make(0, 0);
    const std::string& current = elements::Monstermode::state().currentmonster;
    // The switch card stands for the member in play and keeps its button under a short
    // portrait; the party's own cards are their members' pictures. The switch card, named
    // for the member once set up, stays the switch card when its face is made anew.
    member = ismonstercard && e.name != "Switch Fighter" && e.skillcard != SWITCHSKILL;
    // Outside the party there is no member to stand for: the card keeps its own name.
    if (e.name == "Switch Fighter" && !current.empty()) e.name = current;
    portrait(e.name);
    cardimage = std::make_unique<DrawImage>();
    skill(e);
    // A party member's button keeps room under it for the member's health bar; the switch
    // card's only for the party's count in its foot; standing tall, its count over the card,
    // the button and its description (broken in two in a long translation) take the foot.
    if (ismonstercard) {
        tallswitch = e.skillcard == SWITCHSKILL && e.size < 2 && e.height >= TALLSWITCHHEIGHT;
        cardskill->ypos += e.size >= 2  ? -MEMBERBARROOM
                           : tallswitch ? SWITCHTALLDROP
                                        : -SWITCHCOUNTROOM;
        imageoffset->y += 25;
    }
    e.removeskills();
    e.skills = std::make_shared<dyn::Array>();
    e.skills->push_back(dyn::Value::instance(cardskill));
    e.skillsavailable = {true};
    e.skills_temporarythisfight = {false};
}

void BackupCard::draw(Card& e, double px, double py, double alpha) {
    paneldraw(e, px, py, alpha);
    drawplatedtitle(e, px, py, MyLocale::translate(name), alpha);
    const bool hidden = Game::ui().hideskills;
    if (member) {
        if (cardhasimage)
            drawmember(e, py, alpha, hidden ? BAREMEMBERFLOOR : MEMBERFLOOR,
                       hidden ? BAREMEMBERHEIGHT : MEMBERHEIGHT);
        if (cardskill && switchedout(e) && !hidden) {
            cardskill->remove();
            drawoutstate(e, alpha);
            return;
        }
    } else if (cardhasimage && tallswitch && !hidden && cardskill)
        drawmember(e, py, alpha, buttontop() - TALLMEMBERGAP,
                   buttontop() - TALLMEMBERGAP - TITLEROOM - BUTTONGAP);
    else if (cardhasimage)
        drawportrait(e, py, alpha, hidden);
    removeoutstate();
    if (hidden || !cardskill) return;
    cardskill->display_onequipment(std::static_pointer_cast<Card>(e.shared_from_this()), 0, true,
                                   !elements::Fight::state().combatmode, false);
}

BackupCard::Size BackupCard::drawnsize() const {
    // Drawn at its size on the screen: an atlas's 1080 region at twice its own.
    const double twice = cardimage->img && !cardimage->img->uses4kasset ? 2 : 1;
    if (cardimage->height <= 0) return {PORTRAITHEIGHT, PORTRAITHEIGHT};
    return {cardimage->width * twice, cardimage->height * twice};
}

// The portrait fills the room between the title and the button (the contestant, not a
// speck over it), about its own middle, no wider than the card's face leaves; with the
// skills hidden it stands where its offsets put it.
void BackupCard::drawportrait(const Card& e, double py, double alpha, bool hidden) {
    double x = e.x + std::trunc(e.width * 0.5) - imageoffset->x;
    double y = py - imageoffset->y + (hidden ? 384 : 300), scale = 1;
    const Size size = drawnsize();
    if (!hidden && cardskill) {
        const double top = py + TITLEROOM, button = py + buttontop();
        scale = std::clamp(std::min((button - top) * PORTRAITFILL / size.height,
                                    e.width * PORTRAITWIDTH / std::max(size.width, 1.0)),
                           0.0, PORTRAITGROWTH);
        x += size.width * (1 - scale) * 0.5;
        y = top + (button - top - size.height * scale) * 0.5;
    }
    cardimage->show(x, y, imagename, imageatlas, alpha, scale);
}

// A description in two lines lifts the button; the tall switch card's may be broken in two
// in a long translation.
double BackupCard::buttontop() const {
    const double lift = cardskill->extraline.empty() && !tallswitch ? 0 : 24;
    return cardskill->ypos - lift - BUTTONGAP;
}

// The member fills the face's light part, from under the title down to the floor (the
// panel's, or the tall switch card's button), where it stands in the card's middle.
void BackupCard::drawmember(const Card& e, double py, double alpha, double floor, double tallest) {
    // Sized before its first frame: it stood at a portrait's guessed height for one.
    cardimage->load(imagename, imageatlas);
    const Size size = drawnsize();
    // A wide monster is held inside the face's sides instead.
    const double scale =
        std::min(tallest / size.height, e.width * MEMBERWIDTH / std::max(size.width, 1.0));
    const double x = e.x + std::trunc(e.width * 0.5) - size.width * scale * 0.5;
    cardimage->show(x, py + floor - size.height * scale, imagename, imageatlas, alpha, scale);
}

bool BackupCard::switchedout(const Card& e) {
    return !e.skillsavailable.empty() && !e.skillsavailable.front();
}

// Said on a red sash across the card in the button's place, reaching past the card's sides:
// a state of the card, where a sunk plate the button's size still read as a button to press.
void BackupCard::drawoutstate(const Card& e, double alpha) {
    const auto& gui = ExtendedGui::state();
    const double x = e.x + std::trunc(e.width * 0.5), y = e.y + cardskill->ypos;
    if (!outplate) {
        outplate = std::make_unique<BackingPlate>();
        outplate->setimage(Pal::getsolidpaneltileset(Pal::RED));
    }
    outplate->show(e.x - SASHOVERHANG, y, e.width + SASHOVERHANG * 2, gui.buttonheight, alpha);
    if (!outlabel) {
        outlabel = CardTitle::make("");
        outlabel->set_col(OUTLABELCOLOUR);
    }
    CardTitle::draw(*outlabel, x, y + gui.buttontextyoffset,
                    "[120%]" + MyLocale::translate("Just switched out"), alpha);
}

void BackupCard::removeoutstate() {
    if (outplate) outplate->remove();
    if (outlabel) outlabel->remove();
}

void BackupCard::remove() {
    if (created) {
        if (cardskill) cardskill->remove();
        if (cardhasimage) cardimage->remove();
    }
    removeoutstate();
    EquipmentPanel::remove();
}

} // namespace displayobjects
