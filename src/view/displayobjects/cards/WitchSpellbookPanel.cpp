/*
 * Draws the spellbook's card as a grey backing, a plated title and a foot button that throws the
 * dice. The plain draws nest: draw calls inventorydraw, which calls paneldraw, which calls create,
 * so the panel is built by whichever draw comes first. drawshock also begins with create and then
 * lays its covers, slots and text over the card. The extra cover over the button belongs to this
 * class, and endshock and remove both release it.
 */
#include "displayobjects/cards/WitchSpellbookPanel.h"

#include "displayobjects/cards/Diceslot.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/DrawBox.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "lumenkit/Col.h"

namespace displayobjects {

namespace {

constexpr const char* PANEL = "ui/panels/small_grey";
constexpr const char* DAMAGE = "Do [sword]1 damage";
// The grey backing runs under the foot's top edge.
constexpr int UNDERFOOT = 6;

// Empties the caller's pointer after the sprite is removed and disposed, so a second call finds
// null and returns at once.
void drop(EquipmentPanel::Sprite& s) {
    if (!s) return;
    s->remove();
    s->dispose();
    s.reset();
}

} // namespace

WitchSpellbookPanel::WitchSpellbookPanel() = default;
WitchSpellbookPanel::~WitchSpellbookPanel() { WitchSpellbookPanel::remove(); }

void WitchSpellbookPanel::create(int colour, Card& e) {
    // Later draws stop here, so the panel keeps the colour and size of the first call.
    if (created) return;
    col = colour;
    normalimage = weakenedimage = upgradedimage = PANEL;
    panelimage = ninesliced(PANEL, e.width, e.height - BACKINGTOP - FOOT);
    buildfoot();
    buildtitle(MyLocale::translate("Spellbook"));
    diceslot.clear();
    created = true;
}

// The card ignores its weakened alpha: the spellbook always shows at full strength.
void WitchSpellbookPanel::paneldraw(Card& e, double x, double y, double) {
    create(e.equipmentcol, e);
    // With a card 900 high, the backing starts at y + 180 and is 456 high, ending at y + 636. The
    // foot starts at y + 630, so the two overlap by 6 and leave no gap.
    drawpanel(x, y + BACKINGTOP, e.width, e.height - BACKINGTOP - FOOT + UNDERFOOT, std::nullopt);
}

void WitchSpellbookPanel::inventorydraw(Card& e, double x, double y, double) {
    paneldraw(e, x, y);
    drawplatedtitle(e, x, y + BACKINGTOP, MyLocale::translate("Spellbook"), 1.0);
}

void WitchSpellbookPanel::draw(Card& e, double x, double y, double) {
    inventorydraw(e, x, y);
    drawthrowdice(e, x, y);
}

void WitchSpellbookPanel::drawthrowdice(Card& e, double x, double y) {
    const auto player = Game::player();
    // Without a player, or with no dice remaining, the button is drawn as not open.
    const bool open = player && player->remainingdice() > 0;
    if (drawfoot(e, x, y + e.height - FOOT, 42, FOOT,
                 {"Throw Dice", lumenkit::Col::GRAY, DAMAGE, open}))
        Game::throwdice(Game::get_player(), Game::get_monster());
}

void WitchSpellbookPanel::drawshock(Card& e, double x, double y) {
    // A card can be shocked before any plain draw has built its panel.
    create(e.equipmentcol, e);
    // The covers, slots and text are built once and reused while showshock stays true, with one
    // Diceslot for each entry in shocked_slots.
    if (!showshock) {
        if (shockimg) shockimg->remove();
        shockimg = overlay("ui/panels/small_silence");
        showshock = true;
        if (extrashockimg) extrashockimg->remove();
        extrashockimg = overlay("ui/panels/small_silence");
        shockeddiceslot.clear();
        for (std::size_t i = 0; i < e.shocked_slots.size(); ++i)
            shockeddiceslot.push_back(
                std::make_unique<Diceslot>(elements::DiceSlotType::NORMAL, e.equipmentcol));
        shockbox = std::make_unique<DrawBox>();
        shocktext.clear();
        for (int i = 0; i < 2; ++i) shocktext.push_back(std::make_unique<Print>());
    }
    place(*shockimg, x, y + BACKINGTOP, std::nullopt);
    // The second cover takes the button backing's current place and size on each call instead of
    // keeping its own.
    extrashockimg->x = buttonbacking->x;
    extrashockimg->y = buttonbacking->y;
    extrashockimg->set_width(buttonbacking->get_width());
    extrashockimg->set_height(buttonbacking->get_height());
    extrashockimg->draw();
    if (e.shocked_showtitle)
        drawplatedtitle(e, x, y + BACKINGTOP, MyLocale::translate(e.rawname) + e.namemodifier, 1.0);
    drawshockslots(e, x, y);
    drawshocktext(e, x, y);
    shockbox->set_visible(false);
}

// The cover over the button backing leaves with the shock.
void WitchSpellbookPanel::endshock() { drop(extrashockimg); }

void WitchSpellbookPanel::remove() {
    // extrashockimg is made only after create has run, so a card that was never created has none
    // to drop.
    if (created) drop(extrashockimg);
    FootButtonPanel::remove();
}

const dyn::Class& WitchSpellbookPanel::reflection() {
    using T = WitchSpellbookPanel;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("displayobjects.WitchSpellbookPanel", &EquipmentPanel::reflection())
            .constructor<>()
            .method("inventorydraw",
                    [](T& p, const std::shared_ptr<elements::Equipment>& e, double x, double y) {
                        // A null card from a script draws nothing.
                        if (e) p.inventorydraw(*e, x, y);
                    })
            .method("remove", &T::remove)
            .build();
    return cls;
}

} // namespace displayobjects
