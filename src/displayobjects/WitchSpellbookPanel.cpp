/*
 * Draws the spellbook card: a title on a grey panel, a button backing at its foot and a button
 * that throws dice at the monster. draw() goes through inventorydraw() and paneldraw(), and
 * paneldraw() calls create(), so the sprites and buttons exist before the foot is drawn.
 * drawshock() lays covers over the panel and the backing and builds them again when showshock is
 * false. remove() takes down what this class adds and then hands over to EquipmentPanel.
 */
#include "displayobjects/WitchSpellbookPanel.h"

#include <cmath>

#include "displayobjects/Button.h"
#include "displayobjects/Diceslot.h"
#include "displayobjects/DrawBox.h"
#include "displayobjects/LumenkitSprite.h"
#include "displayobjects/LumenkitTextField.h"
#include "displayobjects/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Text.h"

namespace displayobjects {

namespace {

constexpr const char* PANEL = "ui/panels/small_grey";
constexpr const char* DAMAGE = "Do [sword]1 damage";
// The button backing's height at the card's foot.
constexpr int FOOT = 300;

// Leaves the pointer null, so a second call on the same sprite does nothing.
void drop(EquipmentPanel::Sprite& s) {
    if (!s) return;
    s->remove();
    s->dispose();
    s.reset();
}

} // namespace

WitchSpellbookPanel::WitchSpellbookPanel() = default;
WitchSpellbookPanel::~WitchSpellbookPanel() { WitchSpellbookPanel::remove(); }

// The halved width loses its fraction before x is added: with x 100 and width 601, 577 * 0.5 =
// 288.5 becomes 288 and the title goes to 408.
int WitchSpellbookPanel::titlex(const Card& e, double x) {
    return static_cast<int>(x + 20 + std::trunc((e.width - 24) * 0.5));
}

void WitchSpellbookPanel::create(int colour, Card& e) {
    // The first call settles the colour and the sprites; a later call with another colour changes
    // nothing.
    if (created) return;
    col = colour;
    // The three states share one image, so the card looks the same weakened or upgraded.
    normalimage = weakenedimage = upgradedimage = PANEL;
    const auto& s = Screen::state();
    panelimage = std::make_unique<LumenkitSprite>(s.halign, s.valign, PANEL);
    panelimage->scale9grid(116, 171, 604, 319);
    panelimage->set_width(e.width);
    panelimage->set_height(e.height - FOOT);
    buttonbacking =
        std::make_unique<LumenkitSprite>(s.halign, s.valign, "ui/panels/witch/button_panel");
    titletext = std::make_unique<LumenkitTextField>(0, 0, MyLocale::translate("Spellbook"),
                                                    lumenkit::Col::WHITE, 1.0,
                                                    MyLocale::state().headerfont);
    titletext->textalign = lumenkit::Text::CENTER;
    throwdicebutton = std::make_unique<Button>();
    throwdicebutton_unavailable = std::make_unique<Button>();
    diceslot.clear();
    created = true;
}

// The card ignores its weakened alpha: the spellbook always shows at full strength.
void WitchSpellbookPanel::paneldraw(Card& e, double x, double y, double) {
    create(e.equipmentcol, e);
    // Alignment, position and size are set again on each draw, so the panel follows a changed
    // screen or card.
    panelimage->halign = Screen::state().halign;
    panelimage->valign = Screen::state().valign;
    panelimage->x = x;
    panelimage->y = y;
    panelimage->set_width(e.width);
    // Six more than the height left by FOOT: on a card 1000 high the panel ends at y + 706 while
    // the backing starts at y + 700. The overlap leaves no gap between them.
    panelimage->set_height(e.height - 294);
    panelimage->draw();
}

// The card without its foot: no backing and no button, so nothing here can throw dice.
void WitchSpellbookPanel::inventorydraw(Card& e, double x, double y, double) {
    paneldraw(e, x, y);
    drawtitle(titlex(e, x), y, MyLocale::translate("Spellbook"), 1.0);
}

void WitchSpellbookPanel::draw(Card& e, double x, double y, double) {
    inventorydraw(e, x, y);
    // The backing comes after the panel to cover the overlap, and before the button that lies on
    // it.
    buttonbacking->x = x;
    buttonbacking->y = y + e.height - FOOT;
    buttonbacking->draw();
    drawthrowdice(e, x, y);
}

// The pressable and the closed button are never on the screen together.
void WitchSpellbookPanel::drawthrowdice(Card& e, double x, double y) {
    // Centres the button: with width 600 and half a button 150 wide, its left edge is at x + 150.
    Gui::moveto(x + std::trunc(e.width * 0.5) - ExtendedGui::state().halfbuttonwidth,
                y + e.height - FOOT + 42);
    const auto player = Game::player();
    // No player is treated like a player without dice: the closed button is shown and no throw can
    // happen.
    if (!player || player->remainingdice() <= 0) {
        throwdicebutton_unavailable->unavailableshow("Throw Dice", DAMAGE);
        throwdicebutton_unavailable->draw();
        throwdicebutton->remove();
        return;
    }
    throwdicebutton_unavailable->remove();
    // The throw depends on what this draw call returns, so it can happen only in a frame that
    // draws the pressable button.
    if (throwdicebutton->showanddraw("Throw Dice", lumenkit::Col::GRAY, DAMAGE))
        Game::throwdice(Game::get_player(), Game::get_monster());
}

void WitchSpellbookPanel::drawshock(Card& e, double x, double y) {
    // The cover below reads buttonbacking, which is null until create() has run.
    create(e.equipmentcol, e);
    // Built once per shock; while showshock stays true, later frames reuse these objects.
    if (!showshock) {
        if (shockimg) shockimg->remove();
        shockimg = overlay("ui/panels/small_silence");
        showshock = true;
        if (extrashockimg) extrashockimg->remove();
        extrashockimg = overlay("ui/panels/small_silence");
        shockeddiceslot.clear();
        // One slot for each shocked slot of the card, counted when the shock begins.
        for (std::size_t i = 0; i < e.shocked_slots.size(); ++i)
            shockeddiceslot.push_back(
                std::make_unique<Diceslot>(elements::DiceSlotType::NORMAL, e.equipmentcol));
        shockbox = std::make_unique<DrawBox>();
        shocktext.clear();
        for (int i = 0; i < 2; ++i) shocktext.push_back(std::make_unique<Print>());
    }
    place(*shockimg, x, y, std::nullopt);
    // Copies the backing's place and size. In this class draw() sets that place, so the cover
    // lands where the backing was last drawn.
    extrashockimg->x = buttonbacking->x;
    extrashockimg->y = buttonbacking->y;
    extrashockimg->set_width(buttonbacking->get_width());
    extrashockimg->set_height(buttonbacking->get_height());
    extrashockimg->draw();
    if (e.shocked_showtitle)
        drawtitle(titlex(e, x), y, MyLocale::translate(e.rawname) + e.namemodifier, 1.0);
    drawshockslots(e, x, y);
    drawshocktext(e, x, y);
    shockbox->set_visible(false);
}

// The cover over the button backing leaves with the shock.
void WitchSpellbookPanel::endshock() { drop(extrashockimg); }

void WitchSpellbookPanel::remove() {
    // The buttons are null before create(), and the destructor also comes through here for a panel
    // that was never drawn. The sprites are dropped, while the buttons stay allocated.
    if (created) {
        throwdicebutton->remove();
        throwdicebutton_unavailable->remove();
        drop(buttonbacking);
        drop(extrashockimg);
    }
    EquipmentPanel::remove();
}

const dyn::Class& WitchSpellbookPanel::reflection() {
    using T = WitchSpellbookPanel;
    // A static local, so the class is registered once, on the first call. Asking for the parent's
    // descriptor here registers the parent first.
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.WitchSpellbookPanel", &EquipmentPanel::reflection())
            .constructor<>()
            .method("inventorydraw",
                    [](T& p, const std::shared_ptr<elements::Equipment>& e, double x, double y) {
                        // Scripts pass a shared pointer where the C++ method takes a reference, so
                        // null has to be stopped here.
                        if (e) p.inventorydraw(*e, x, y);
                    })
            .method("remove", &T::remove)
            .build();
    return cls;
}

} // namespace displayobjects
