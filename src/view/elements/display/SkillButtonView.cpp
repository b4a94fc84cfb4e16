/*
 * Lays out a skill's button for one frame and hands a press to the skill. The widgets live on the
 * Skill, so they outlast this short-lived view. lines() settles the wording first, because an
 * extra line shifts the button; draw() then shows one of three buttons, silenced, shaded or
 * pressable, and removes the other two.
 */
#include "elements/display/SkillButtonView.h"

#include <memory>

#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/display/CardView.h"
#include "elements/equipment/Equipment.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "lumenkit/Geom.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

// Fills an empty pointer on first use, so draw can dereference its widgets even for a skill that
// has none yet.
template <typename T>
T& made(std::shared_ptr<T>& p) {
    if (!p) p = std::make_shared<T>();
    return *p;
}

} // namespace

void SkillButtonView::makewidgets(Skill& skill) {
    skill.unavailable = std::make_shared<displayobjects::Button>();
    skill.skillbutton = std::make_shared<displayobjects::Button>();
    skill.silencedbutton = std::make_shared<displayobjects::Button>();
    skill.headertextfield = std::make_shared<displayobjects::Print>();
    skill.extralinefield = std::make_shared<displayobjects::Print>();
}

void SkillButtonView::removewidgets(Skill& skill) {
    for (const auto& b : {skill.unavailable, skill.skillbutton, skill.silencedbutton})
        if (b) b->remove();
    for (const auto& p : {skill.headertextfield, skill.extralinefield})
        if (p) p->remove();
}

bool SkillButtonView::inbox(const Skill& skill, double x, double y, const Equipment& card) {
    const auto& gui = ExtendedGui::state();
    // The same centring as bx in draw, so the two must change together: card.x 100, width 600 and
    // a button 400 wide give 100 + 300 - 200 = 200.
    const double left = card.x + card.width * 0.5 - gui.buttonwidth * 0.5;
    return lumenkit::Geom::inbox(x, y, left, skill.ypos + card.y, gui.buttonwidth,
                                 gui.buttonheight);
}

void SkillButtonView::reflectwidgets(dyn::ClassBuilder<Skill>& b) {
    b.field("unavailable", &Skill::unavailable)
        .field("skillbutton", &Skill::skillbutton)
        .field("silencedbutton", &Skill::silencedbutton)
        .field("headertextfield", &Skill::headertextfield)
        .field("extralinefield", &Skill::extralinefield);
}

SkillButtonView::Lines SkillButtonView::lines() const {
    Lines out{skill.rendered(skill.description.value_or("")), ""};
    // A skill with its own extra line keeps its reason in one piece, since the place for the
    // overflow is taken.
    if (!skill.extraline.empty()) {
        out.extra = skill.rendered(skill.extraline);
        return out;
    }
    const auto& pieces = skill.reasonfit.fitted({out.reason}, CardView::linewidth(*frame.card),
                                                MyLocale::state().readablefont);
    if (pieces.size() < 2) return out;
    out.reason = pieces.front();
    // Pieces "a", "b", "c" become the reason "a" and the extra line "b c"; the space goes in from
    // the second joined piece on.
    for (std::size_t i = 1; i < pieces.size(); ++i) out.extra += (i > 1 ? " " : "") + pieces[i];
    return out;
}

void SkillButtonView::drawextraline(double x, const std::string& text) {
    auto& print = made(skill.extralinefield);
    // Counts from the unlifted ypos: draw raises the button by 24 when there is an extra line, so
    // this stands 192 under the button's top.
    print.internalprint(x + ExtendedGui::state().halfbuttonwidth, skill.ypos + frame.card->y + 168,
                        text, lumenkit::Col::WHITE, 1.0, MyLocale::state().readablefont,
                        lumenkit::Text::CENTER);
    print.draw();
}

bool SkillButtonView::draw(kit::SourceLocation where) {
    const Skill::Frame& f = frame;
    Equipment& card = *f.card;
    const double bx = card.x + card.width * 0.5 - ExtendedGui::state().buttonwidth * 0.5;
    // A frame colour of -1 means the card's own colour.
    const std::int32_t colour = f.colour == -1 ? card.equipmentcol : f.colour;
    const Lines shown = lines();
    const std::string& text = shown.reason;
    if (text != skill.previousdescription && skill.skillbutton) skill.skillbutton->remove();
    skill.previousdescription = text;
    const bool extra = !shown.extra.empty();
    // The show calls below carry no position, so the cursor has to be set before them.
    Gui::moveto(bx, skill.ypos + card.y - (extra ? 24 : 0));
    auto& pressable = made(skill.skillbutton);
    auto& shade = made(skill.unavailable);
    auto& silent = made(skill.silencedbutton);
    // What the skill does is read before pressing it.
    pressable.largereason = shade.largereason = true;
    pressable.key = skill.key;
    bool taken = false;
    if (f.silenced) {
        silent.unavailableshow("silenced", "", where);
        silent.draw();
        pressable.remove();
        shade.remove();
    } else {
        if (skill.usable(f)) {
            // Colour 10, which SkillCardView gives a flashing card, is passed to the button as 0.
            if (pressable.show(skill.name, colour == 10 ? 0 : colour, text, false, where))
                taken = skill.onclick(f);
        } else {
            shade.unavailableshow(skill.name, text, where);
        }
        // Asked again because onclick may have changed the answer: the button drawn follows the
        // skill's state after the click.
        const bool still = skill.usable(f);
        (still ? pressable : shade).draw();
        (still ? shade : pressable).remove();
        silent.remove();
    }
    if (extra)
        drawextraline(bx, shown.extra);
    else if (skill.extralinefield)
        skill.extralinefield->remove();
    // Holds what onclick answered, so it stays false for a silenced or unusable skill.
    return taken;
}

} // namespace elements
