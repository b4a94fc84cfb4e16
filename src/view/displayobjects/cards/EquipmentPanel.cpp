#include "displayobjects/cards/EquipmentPanel.h"

#include <algorithm>
#include <cmath>

#include "displayobjects/cards/BackupCard.h"
#include "displayobjects/cards/CardEmblem.h"
#include "displayobjects/cards/CardFace.h"
#include "displayobjects/cards/CardTitle.h"
#include "displayobjects/cards/DeckPanel.h"
#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/cards/RobotCalculatePanel.h"
#include "displayobjects/cards/RobotRequestPanel.h"
#include "displayobjects/cards/TinyDiceGraphic.h"
#include "displayobjects/cards/WitchSpellbookPanel.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/turns/Fight.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Pal.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "utils/Point.h"

namespace displayobjects {

namespace {

bool confused() { return elements::Fight::state().isconfused; }

// The title's plate, in logical units from the card's corner and the face's top.
constexpr double PLATEINSET = 42, PLATETOP = 0, PLATEHEIGHT = 75, PLATEENDS = 24;
constexpr double TITLETOP = 0, UPGRADEDTITLE = 12;
// The emblem: where a slot's frame starts from its place and how wide it is, what an emblem
// keeps clear of it (its restriction line is wider) and of the card's sides, the emblem's gap under
// the plate and its sizes beside the slots; behind a full row, its height as a share of the card's
// shorter side and how strongly it shows through.
constexpr double SLOTFRAME = -27, SLOTSPAN = 138, SLOTCLEAR = 36, FACEMARGIN = 66;
constexpr double EMBLEMGAP = 12;
constexpr double EMBLEMLEAST = 120, EMBLEMMOST = 330;
constexpr double EMBLEMSHARE = 0.62, EMBLEMALPHA = 0.3;
// On a face a state covers: how strongly it shows and the least height it is set at above
// the state's words before it lies faint behind them.
constexpr double EMBLEMDIMMED = 0.55, EMBLEMSMALLEST = 90;

// A character's skill card keeps its own face whenever the face is made again.
std::shared_ptr<EquipmentPanel> skillface(const std::string& kind) {
    if (kind == "robot_calculate") return std::make_shared<RobotCalculatePanel>();
    if (kind == "robot_request") return std::make_shared<RobotRequestPanel>();
    if (kind == "jester") return std::make_shared<DeckPanel>();
    if (kind == "witch") return std::make_shared<WitchSpellbookPanel>();
    return std::make_shared<EquipmentPanel>();
}

std::string panelkind(const elements::Equipment& e) {
    if (e.upgraded && !confused()) return "upgraded";
    return e.weakened ? "weakened" : "normal";
}

} // namespace

EquipmentPanel::EquipmentPanel() = default;

EquipmentPanel::~EquipmentPanel() {
    // A face going away takes its widgets off the screen with it.
    hidelocked();
    remove();
}

EquipmentPanel& EquipmentPanel::of(Card& card) {
    auto panel = std::dynamic_pointer_cast<EquipmentPanel>(card.equipmentpanel);
    if (panel) return *panel;
    using elements::ItemCategory;
    const bool monster = card.category == ItemCategory::MONSTERCARD;
    if (monster || card.category == ItemCategory::BACKUP) {
        auto backup = std::make_shared<BackupCard>();
        backup->setupbackup(card, monster);
        panel = backup;
    } else {
        panel = skillface(card.skillcard);
    }
    card.equipmentpanel = panel;
    return *panel;
}

// While confused only an upgraded card is tested: it shows the plain panel.
bool EquipmentPanel::rebuildneeded(int colour, const Card& e) const {
    if (colour != col) return true;
    if (confused()) return e.upgraded && panelname != "normal";
    return panelname != panelkind(e);
}

void EquipmentPanel::create(int colour, Card& e) {
    if (created && rebuildneeded(colour, e)) {
        remove();
        created = false;
    }
    if (created) return;
    col = colour;
    normalimage = Pal::getnormalpaneltileset(colour);
    weakenedimage = normalimage;
    upgradedimage = Pal::getupgradedpaneltileset(colour);
    buildpanel(e);
    buildtitle(e.name);
    buildslots(e);
    created = true;
}

void EquipmentPanel::buildpanel(Card& e) {
    panelname = panelkind(e);
    alphamult = panelname == "weakened" ? 0.5 : 1.0;
    panelimage =
        ninesliced(panelname == "upgraded" ? upgradedimage : normalimage, e.width, e.height);
}

EquipmentPanel::Sprite EquipmentPanel::ninesliced(const std::string& image, double width,
                                                  double height) {
    auto s =
        std::make_unique<LumenkitSprite>(Screen::state().halign, Screen::state().valign, image);
    s->scale9grid(116, 171, 604, 319);
    s->set_width(width);
    s->set_height(height);
    return s;
}

void EquipmentPanel::buildtitle(const std::string& text) { titletext = CardTitle::make(text); }

void EquipmentPanel::buildslots(Card& e) {
    diceslot.clear();
    if (e.needsdoubles) {
        diceslot.push_back(std::make_unique<Diceslot>(elements::DiceSlotType::DOUBLES, col));
        return;
    }
    if (e.locked >= 1 && !e.unlockedthisturn) return;
    for (std::size_t i = 0; i < e.slots.size(); ++i) {
        auto slot = std::make_unique<Diceslot>(e.slots[i], col);
        if (i < e.slotpositions.size()) {
            slot->set_x(e.slotpositions[i]->x + e.x);
            slot->set_y(e.slotpositions[i]->y + e.y);
        }
        diceslot.push_back(std::move(slot));
    }
}

void EquipmentPanel::paneldraw(Card& e, double px, double py, double alpha) {
    create(confused() ? 0 : e.equipmentcol, e);
    drawpanel(px, py, e.width, e.height, alphamult * alpha);
}

void EquipmentPanel::drawpanel(double px, double py, double width, double height,
                               std::optional<double> alpha) {
    panelimage->halign = Screen::state().halign;
    panelimage->valign = Screen::state().valign;
    panelimage->x = px;
    panelimage->y = py;
    panelimage->set_width(width);
    panelimage->set_height(height);
    if (alpha) panelimage->set_alpha(*alpha);
    panelimage->draw();
}

int EquipmentPanel::middle(const Card& e, double px) {
    return static_cast<int>(px + 20 + static_cast<int>((e.width - 24) * 0.5));
}

std::string EquipmentPanel::shownname(const Card& e) {
    return MyLocale::translate(e.displayname) + e.namemodifier;
}

void EquipmentPanel::drawslots(Card& e, double px, double py, double alpha) {
    const CardFace::Slots places = CardFace::drawnslots(e);
    for (std::size_t i = 0; i < diceslot.size(); ++i) {
        Diceslot& slot = *diceslot[i];
        const bool placed = i < places.size();
        slot.set_x(px + 20 + (placed ? places[i]->x : 0));
        slot.set_y(py + 20 + (placed ? places[i]->y : 0));
        const int labelx = e.needsdoubles ? middle(e, px) : static_cast<int>(slot.get_x() + 120);
        slot.draw(labelx, alpha, alphamult * alpha, e.remainingcountdown);
    }
}

void EquipmentPanel::drawtotal(Card& e, double px, int yoffset) {
    if (e.needstotal == 0 || diceslot.empty()) return;
    Diceslot& first = *diceslot.front();
    Print& line = *first.restrictiontext[3];
    auto values = std::make_shared<dyn::Dict>();
    values->set("totalvalue", dyn::Value(e.needstotal));
    line.internalprint(middle(e, px), 0,
                       MyLocale::variablestring(MyLocale::translate("MUST EQUAL {totalvalue}"),
                                                dyn::Value::object(values)),
                       lumenkit::Col::WHITE, 1.0, MyLocale::state().readablefont,
                       lumenkit::Text::CENTER);
    line.draw();
    line.set_y(first.slotimage->y + yoffset);
    line.draw();
}

void EquipmentPanel::drawtitle(double px, double py, const std::string& text, double alpha) {
    CardTitle::draw(*titletext, px, py, text, alpha);
}

void EquipmentPanel::draw(Card& e, double px, double py, double alpha) {
    paneldraw(e, px, py, alpha);
    drawcardemblem(e, px, py, alpha);
    drawslots(e, px, py, alpha);
    drawtotal(e, px, 246);
    drawname(e, px, e.upgraded ? py + UPGRADEDTITLE : py, alpha);
}

void EquipmentPanel::drawname(Card& e, double px, double top, double alpha) {
    drawplatedtitle(e, px, top, confused() ? "???" : shownname(e), alpha);
}

void EquipmentPanel::drawplatedtitle(const Card& e, double px, double top, const std::string& text,
                                     double alpha) {
    // The plate spans the face between the frame's corner rivets.
    drawplated(px + PLATEINSET, e.width - 2 * PLATEINSET, middle(e, px), top, text, alpha);
}

double EquipmentPanel::plateinset() { return PLATEINSET; }

void EquipmentPanel::drawplated(double left, double width, double centre, double top,
                                const std::string& name, double alpha) {
    // A line of the display face tall; the name is set to fit inside its rounded ends.
    if (!titleplate) {
        titleplate = ninesliced("ui/panels/titleplate", width, PLATEHEIGHT);
        titleplate->scale9grid(20, 10, 260, 20);
    }
    titleplate->halign = Screen::state().halign;
    titleplate->valign = Screen::state().valign;
    titleplate->x = left;
    titleplate->y = top + PLATETOP;
    titleplate->set_width(width);
    titleplate->set_height(PLATEHEIGHT);
    titleplate->set_alpha(alpha);
    titleplate->draw();
    const double room = plateroom(width);
    const LocaleFont* font = MyLocale::state().headerfont.get();
    if (name != fittedname || room != fittedwidth || font != fittedfont) {
        fittedname = name;
        fittedwidth = room;
        fittedfont = font;
        fittedtitle = CardTitle::fitted(name, room);
    }
    drawtitle(centre, top + TITLETOP, fittedtitle, alpha);
}

double EquipmentPanel::titleroom(const Card& e) { return plateroom(e.width - 2 * PLATEINSET); }

double EquipmentPanel::plateroom(double width) { return width - 2 * PLATEENDS; }

void EquipmentPanel::drawcardemblem(Card& e, double px, double py, double alpha) {
    const std::string image = CardEmblem::of(e);
    if (image.empty()) return;
    const EmblemPlace at = emblemplace(e);
    drawemblem(image, px + at.x, py + at.y, at.height, at.faint ? EMBLEMALPHA * alpha : alpha);
}

void EquipmentPanel::drawdimmedemblem(Card& e, double px, double py, const EmblemPlace& at,
                                      double alpha) {
    const std::string image = CardEmblem::of(e);
    if (image.empty() || confused()) return;
    drawemblem(image, px + at.x, py + at.y, at.height,
               (at.faint ? EMBLEMALPHA : EMBLEMDIMMED) * alpha);
}

namespace {

// The emblem's top: under the plate, which on an upgraded card stands lower, under its
// frame's crest.
double emblemtop(const elements::Equipment& e) {
    return (e.upgraded ? UPGRADEDTITLE : 0) + PLATETOP + PLATEHEIGHT + EMBLEMGAP;
}

} // namespace

EquipmentPanel::EmblemPlace EquipmentPanel::emblemabove(const Card& e, double floor) {
    const double top = emblemtop(e);
    const double height = std::min({floor - EMBLEMGAP - top, EMBLEMMOST, e.width - 2 * FACEMARGIN});
    if (height >= EMBLEMSMALLEST) return {static_cast<double>(middle(e, 0)), top, height, false};
    const double faint = std::min(e.width, e.height) * EMBLEMSHARE;
    return {static_cast<double>(middle(e, 0)), 0.5 * (e.height - faint), faint, true};
}

EquipmentPanel::EmblemPlace
EquipmentPanel::emblemplace(const Card& e, const std::vector<std::shared_ptr<utils::Point>>& slots,
                            double floor) {
    if (slots.empty()) return emblemabove(e, floor);
    EmblemPlace at = emblemplace(e, slots);
    if (at.faint || at.y + at.height <= floor - EMBLEMGAP) return at;
    // Shrunk about its middle's x, from the same top, to end above the words.
    at.height = floor - EMBLEMGAP - at.y;
    if (at.height >= EMBLEMSMALLEST) return at;
    const double faint = std::min(e.width, e.height) * EMBLEMSHARE;
    return {static_cast<double>(middle(e, 0)), 0.5 * (e.height - faint), faint, true};
}

EquipmentPanel::EmblemPlace EquipmentPanel::emblemplace(const Card& e) {
    return emblemplace(e, CardFace::drawnslots(e));
}

EquipmentPanel::EmblemPlace
EquipmentPanel::emblemplace(const Card& e,
                            const std::vector<std::shared_ptr<utils::Point>>& slots) {
    const double face = middle(e, 0), top = emblemtop(e);
    if (slots.empty()) {
        const double height = std::min(e.width, e.height) * 0.4;
        return {face, 0.3 * e.height - 0.5 * height, height, false};
    }
    // The top row of slots as the face shows them, in from the card's corner.
    double row = slots.front()->y;
    for (const auto& at : slots) row = std::min(row, at->y);
    std::vector<double> lefts;
    for (const auto& at : slots)
        if (at->y == row) lefts.push_back(20 + at->x + SLOTFRAME);
    std::sort(lefts.begin(), lefts.end());
    lefts.push_back(e.width - FACEMARGIN + SLOTCLEAR);
    const double rowtop = 20 + row + SLOTFRAME, rowmiddle = rowtop + 0.5 * SLOTSPAN;
    // Beside the row: in the widest gap between its slots and the frame, as tall as the room
    // under the plate lets it stand about the row's middle.
    double gapfrom = 0, gapwidth = 0, cleared = FACEMARGIN;
    for (const double left : lefts) {
        if (left - SLOTCLEAR - cleared > gapwidth) {
            gapfrom = cleared;
            gapwidth = left - SLOTCLEAR - cleared;
        }
        cleared = std::max(cleared, left + SLOTSPAN + SLOTCLEAR);
    }
    const double beside = std::min({gapwidth, 2 * (rowmiddle - top), EMBLEMMOST});
    // Or above the row, where a tall card has room: whichever place holds it larger.
    const double over = std::min(rowtop - EMBLEMGAP - top, EMBLEMMOST);
    // A tall face shows it over the row on every card alike.
    if (over >= EMBLEMLEAST && (over > beside || CardFace::tall(e))) return {face, top, over, false};
    if (beside >= EMBLEMLEAST)
        return {gapfrom + 0.5 * gapwidth, rowmiddle - 0.5 * beside, beside, false};
    // No room round a full row: large and faint behind it.
    const double faint = std::min(e.width, e.height) * EMBLEMSHARE;
    return {face, 0.5 * (e.height - faint), faint, true};
}

void EquipmentPanel::remove() {
    if (!created) return;
    if (panelimage) {
        panelimage->remove();
        panelimage->dispose();
    }
    for (auto& slot : diceslot) {
        slot->remove();
        slot->dispose();
    }
    diceslot.clear();
    if (titletext) {
        titletext->remove();
        titletext->dispose();
    }
    if (titleplate) {
        titleplate->remove();
        titleplate->dispose();
        titleplate.reset();
    }
    for (auto& p : description) {
        p->remove();
        p->dispose();
    }
    description.clear();
    hideflash();
    hideblackout();
    hidenoninteractive();
    hidecurse();
    hideshock();
    hideunavailable();
    // The lock ends with the face: its strip and dice outlive nothing.
    hidelocked();
    hideemblem();
    created = false;
}

void EquipmentPanel::drawemblem(const std::string& image, double x, double y, double height,
                                double alpha) {
    const double source = lumenkit::Gfx::imageheight(image);
    if (source <= 0) return;
    if (!emblem) emblem = std::make_unique<DrawImage>();
    const double scale = height / source;
    emblem->show(x - 0.5 * scale * lumenkit::Gfx::imagewidth(image), y, image, nullptr, alpha,
                 scale);
}

void EquipmentPanel::hideemblem() {
    if (emblem) emblem->remove();
}

} // namespace displayobjects
