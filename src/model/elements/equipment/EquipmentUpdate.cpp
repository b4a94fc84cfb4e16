/*
 * Moves a card through time: its effects, countdown and shock release on each update, and its
 * state between turns and battles. animate only queues named commands; runcommand later carries
 * out those that change the card itself, so a shock or silence takes hold when its "applyvariable"
 * command runs. A shock sets up the second slot set, update then counts it down or times its
 * release, and endshock returns the card to its ordinary slots. The rest looks after reuse texts,
 * colours, per-card variables and skills.
 */
#include <algorithm>
#include <array>
#include <map>

#include "dyn/Convert.h"
#include "dyn/Dict.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/motion/FieldSlide.h"
#include "elements/motion/StageEffects.h"
#include "elements/equipment/CardViewHooks.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Col.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using K = DiceSlotType;
using Command = Animation::Command;
using kit::tween::Tweens;

// Durations are divided by this value, so a setting of zero or below counts as 1.
double speed() {
    const double s = BuildConfig::state().speed;
    return s > 0 ? s : 1.0;
}

double expoin(double t, double b, double c, double d) {
    return lumenkitaddons::Easing::easeInExpo(t, b, c, d);
}

// Sets one axis to an offset and tweens it back, the way a shake jolts.
void jolt(const std::shared_ptr<const void>& owner, const char* name, double& f, double offset,
          double back, double seconds) {
    // Both offset and back are end values, not distances. They arrive by value, so a caller may
    // pass the field's current value as back although the field is overwritten here.
    f = offset;
    Tweens::Spec spec;
    spec.seconds = seconds;
    Tweens::shared().to(owner, {FieldSlide::property(name, f, back)}, std::move(spec));
}

std::string symbol(const char* word) { return std::string("[") + word + "] "; }

// tickcountdown asks before it lowers the count, so the step from 1 to 0 plays "countdowntick_1".
const char* ticksound(std::int32_t remaining) {
    if (remaining >= 4) return "countdowntick_above3";
    if (remaining == 3) return "countdowntick_3";
    if (remaining == 2) return "countdowntick_2";
    return "countdowntick_1";
}

// The place in this list is the colour number stored in equipmentcol: "BLUE" is 1. Reordering the
// names would recolour cards.
const std::array<const char*, 12> colournames{"GRAY",       "BLUE",   "RED",   "GREEN",
                                              "YELLOW",     "PURPLE", "CYAN",  "WHITE",
                                              "BRIGHTCYAN", "ORANGE", "BLACK", "PINK"};

// An opened counter card takes plain slots for this turn; it keeps its lock count, so the
// owner's next turn locks it again.
void unlockslots(Equipment& card) {
    using K = DiceSlotType;
    // A reference to the card's own list, so the choice between one and two slots has to be made
    // before the clear below. A first slot of LOCKED3 gives one plain slot; LOCKED5, an empty list
    // or a kind outside the locked range gives two.
    const auto& slots = card.slots;
    const bool two = slots.empty() || slots.front() == K::LOCKED5 || slots.front() < K::LOCKED2 ||
                     slots.front() > K::LOCKED7;
    card.slots.clear();
    card.addslots(K::NORMAL, two ? 2 : 1);
    // Sized to the new slots, since assigndice does not look past the end of this list.
    card.assigneddice.assign(card.slots.size(), nullptr);
    card.arrangeslots();
    // The panel is built anew for the new slots.
    if (card.equipmentpanel)
        if (const auto& hook = CardViewHooks::current().removepanel) hook(card);
}

// The second slot set a status puts on a card: what frees it, its colour and its text.
void shocked(Equipment& card, DiceSlotType kind, std::int32_t setting, const std::string& text,
             std::int32_t colour, bool showtitle) {
    card.shockedtype = kind;
    card.shockedsetting = setting;
    card.shockedtext = text;
    card.shockedcol = colour;
    card.shocked_showtitle = showtitle;
    // Last, because it reads the type and setting just stored. Passing true also gives each new
    // slot an empty dice entry.
    card.positionshockslots(true);
}

// Turns the rule's text into a slot kind. Text that is not recognised gives NORMAL, which is also
// the fallback when the random pick yields nothing.
DiceSlotType shockkind() {
    const std::string& rule = Rules::state().shocktype;
    if (rule == "EVEN") return K::EVEN;
    if (rule == "ODD") return K::ODD;
    if (rule != "RANDOM") return K::NORMAL;
    // The numbered kinds are listed one by one, so a random shock asks for an exact number in six
    // of the eight entries.
    static const std::vector<DiceSlotType> kinds{K::EVEN,     K::ODD,      K::REQUIRE1,
                                                 K::REQUIRE2, K::REQUIRE3, K::REQUIRE4,
                                                 K::REQUIRE5, K::REQUIRE6};
    return lumenkit::Random::pick(kinds).value_or(K::NORMAL);
}

// A silence lands on the stolen card while the player holds one.
Equipment& silenced(Equipment& card) {
    const auto player = Game::player();
    return player && player->hasstolencard && player->stolencard ? *player->stolencard : card;
}

// The shocks, poison and silence of "applyvariable"; false for any other state.
bool shockcard(Equipment& card, const std::string& what, double p1) {
    // The setting means slots for most kinds but the starting count for COUNTDOWN: silence makes
    // two slots, while poison with p1 = 6 makes one slot that counts from 6.
    if (what == "shock")
        shocked(card, shockkind(), 1, "Place a dice|to release shock", 10, true);
    else if (what == "alternate_shock")
        shocked(card, K::SKILL, 1, "", 10, true);
    else if (what == "alternate_poison")
        shocked(card, K::COUNTDOWN, static_cast<std::int32_t>(p1),
                "Take [poison]<countdown> damage at the|end of this turn", 5, false);
    else if (what == "silence")
        shocked(silenced(card), K::NORMAL, 2, "Place two dice|to break silence", 10, false);
    else
        return false;
    return true;
}

} // namespace

// Words the refusal from the first slot's kind alone. animate hands the sentence to the
// translation lookup, so a change of wording here also changes what is looked up.
std::string Equipment::refusaltext(std::optional<K> first) {
    if (!first) return "Dice doesn't fit!";
    const K k = *first;
    // Turns the distance from the base kind into the number shown: MAX4 is two past MAX2, so 2 + 2
    // gives "Needs a 4 or less!". This relies on the kinds being declared in sequence.
    auto n = [](K k, K base, int from) {
        return std::to_string(from + static_cast<int>(k) - static_cast<int>(base));
    };
    if (k == K::MAX1 || k == K::REQUIRE1) return "Needs a 1!";
    if (k >= K::MAX2 && k <= K::MAX5) return "Needs a " + n(k, K::MAX2, 2) + " or less!";
    if (k >= K::MIN2 && k <= K::MIN5) return "Needs a " + n(k, K::MIN2, 2) + " or more!";
    if (k >= K::REQUIRE2 && k <= K::REQUIRE6) return "Needs a " + n(k, K::REQUIRE2, 2) + "!";
    static const std::map<K, const char*> fixed{
        {K::RANGE23, "Needs 2 or 3!"},           {K::RANGE24, "Needs 2[;] 3[;] or 4!"},
        {K::RANGE25, "Needs 2[;] 3[;] 4 or 5!"}, {K::RANGE34, "Needs 3 or 4!"},
        {K::RANGE35, "Needs 3[;] 4 or 5!"},      {K::RANGE45, "Needs 4 or 5!"},
        {K::ODD, "1[;] 3 or 5 only!"},           {K::EVEN, "2[;] 4 or 6 only!"},
    };
    auto found = fixed.find(k);
    return found == fixed.end() ? "Dice doesn't fit!" : found->second;
}

// Builds the command list for one named effect and queues it; the card's state changes only when
// the commands run. A name without a branch still queues an animation, with no commands beyond the
// optional delay. The playsound switch matters only to the poison, shock, silence and weaken
// effects.
void Equipment::animate(const std::string& n, double delay, bool playsound) {
    auto a = std::make_shared<Animation>();
    a->applytoequipment(self());
    // Queued before it is filled; the queue shares the object, so commands added below still
    // belong to it.
    animation.push_back(a);
    if (delay > 0) a->adddelay(delay);
    auto text = [&](const std::string& t, double colour) {
        a->addcommand("textparticle", t, colour);
    };
    auto status = [&](const char* sound, const char* word, const char* label, const char* mark,
                      double colour, const char* variable) {
        a->addcommand("flash", "", 0.1);
        if (playsound) a->addcommand("soundevent", sound);
        text(symbol(word) + MyLocale::translate(label) + mark, colour);
        // The word given here must be one that runcommand or shockcard compares against, or the
        // status would show but never take hold.
        a->addcommand("applyvariable", variable);
    };
    auto cursed = [&](const char* label, double image) {
        a->addcommand("flash", "", 0.1);
        a->addcommand("screenshake");
        a->adddelay(0.1);
        text(symbol("curse") + MyLocale::translate(label) + "!", 0xFFFFFF);
        a->addcommand("alphafadeout");
        a->adddelay(0.1);
        a->addcommand("blackout");
        a->adddelay(0.1);
        // The number reaches runcommand as the command's first value, where 1 turns the glitch on.
        // Only "error" passes 1.
        a->addcommand("cursedimage", "on", image);
        a->adddelay(0.5);
        a->addcommand("cursedimage", "fadeout");
    };
    using lumenkit::Col;
    if (n == "alternate_poison") {
        a->addcommand("flash", "", 0.1);
        if (playsound) a->addcommand("soundevent", "_poison");
        text(symbol("poison") + MyLocale::translate("Poison") + "?!", Col::WHITE);
        const auto owner = equippedfighter();
        if (!owner)
            lumenkit::Debug::log("Warning: we can't establish the owner of \"" + displayname +
                                 "\". Setting Poison? countdown to 6 to avoid a crash.");
        // Has its own branch because it needs a number as well: the owner's status value becomes
        // the starting count, or 6 when no owner is found.
        a->addcommand("applyvariable", "alternate_poison",
                      owner ? owner->statusvalue("alternate_poison") : 6);
    } else if (n == "alternate_shock") {
        status("apply_shock_to_equipment", "shock", "Shocked", "?!", Col::YELLOW,
               "alternate_shock");
    } else if (n == "shock") {
        status("apply_shock_to_equipment", "shock", "Shocked", "!", Col::YELLOW, "shock");
    } else if (n == "silence") {
        status("apply_silence_to_equipment", "silence", "Silence", "!", Col::LIGHTBLUE, "silence");
    } else if (n == "weaken") {
        status("apply_weaken_to_equipment", "weaken", "Weaken", "!", 0xDD8E41, "weaken");
    } else if (n == "removesilence") {
        // Scaled by the game speed, unlike the fixed times of most effects here, and as long as
        // the direct flash in endshock.
        a->addcommand("flash", "", 0.2 / speed());
        a->adddelay(0.2 / speed());
        a->addcommand("removestatus", "silence");
    } else if (n == "unlock") {
        a->addcommand("flash", "", 0.1);
        a->addcommand("applyvariable", "unlock");
    } else if (n == "cursereverse") {
        // Shows the curse without the fade and blackout that cursed adds, so the card itself stays
        // visible.
        a->addcommand("flash", "", 0.1);
        a->addcommand("screenshake");
        a->adddelay(0.1);
        text(symbol("curse") + MyLocale::translate("Cursed") + "!", 0xFFFFFF);
        a->addcommand("cursedimage", "on");
        a->adddelay(0.5);
        a->addcommand("cursedimage", "fadeout");
    } else if (n == "curse" || n == "delete" || n == "error") {
        cursed(n == "curse" ? "Cursed" : n == "delete" ? "Deleted" : "Error", n == "error" ? 1 : 0);
    } else if (n == "quickcurse") {
        a->addcommand("flash", "", 0.1);
        a->addcommand("screenshake");
        a->addcommand("alphafadeout");
        a->addcommand("cursedimage", "on", 0);
        a->adddelay(0.5);
        a->addcommand("cursedimage", "fadeout");
    } else if (n == "destroy") {
        a->addcommand("flash", "", 0.1);
        a->adddelay(0.1);
        a->addcommand("alphafadeout");
        a->adddelay(0.4);
    } else if (n == "disappear" || n == "snap") {
        a->addcommand("flash", "", 0.1);
        text(MyLocale::translate("Snap!"), Col::WHITE);
        // Both names show the same text, but only "disappear" also fades the card out.
        if (n == "disappear") {
            a->addcommand("alphafadeout");
            a->adddelay(0.1);
        }
    } else if (n == "flash" || n == "flashandshake") {
        a->addcommand("flash", "", 0.1);
        // The numbers are the time, then the offset across and down, in the order runcommand reads
        // them.
        if (n == "flashandshake") a->addcommand("shake", "", 0.1, 4, 4);
    } else if (n == "immuneerror" || n == "newgadget") {
        a->addcommand("flash", "", 0.1);
        a->adddelay(0.1);
        text(n == "newgadget" ? MyLocale::translate("New Gadget!")
                              : symbol("curse") + MyLocale::translate("Immune") + "!",
             0xFFFFFF);
    } else if (n == "nofit") {
        a->addcommand("shake", "", 0.1, 4, 4);
        a->adddelay(0.1);
        // Only the first slot's demand is named, even when the card has several. Without slots the
        // general refusal is used.
        auto first = slots.empty() ? std::nullopt : std::optional<K>(slots.front());
        text("[dice] " + MyLocale::translate(refusaltext(first)) + " [dice]", 0xFFFFFF);
    }
}

// What a queued command does to the card itself; the look of it is the display's.
void Equipment::runcommand(const Command& c) {
    // Commands with no branch here, such as "soundevent" or "screenshake", pass through without
    // changing the card. The "weaken" and "unlock" branches have to stand before the general
    // "applyvariable" one, which would otherwise take them and do nothing.
    if (c.name == "flash")
        flashtime = c.a;
    else if (c.name == "alphafadeout")
        fadeout();
    else if (c.name == "blackout")
        blackedout = true;
    else if (c.name == "cursedimage" && c.text == "on") {
        cursedimage = 1;
        useglitch = c.a == 1;
    } else if (c.name == "cursedimage" && c.text == "fadeout")
        fadecursedimage();
    else if (c.name == "shake") {
        jolt(shared_from_this(), "shakex", shakex, c.b, 0, c.a);
        jolt(shared_from_this(), "shakey", shakey, c.c, 0, c.a);
    } else if (c.name == "applyvariable" && c.text == "weaken")
        downgrade();
    else if (c.name == "applyvariable" && c.text == "unlock")
        unlockslots(*this);
    else if (c.name == "applyvariable")
        shockcard(*this, c.text, c.a);
    else if (c.name == "textparticle")
        StageEffects::hoptext(x + static_cast<int>(width * 0.5), y - 90, c.text,
                              static_cast<int>(c.a));
}

void Equipment::fadeout() {
    Tweens::Spec spec;
    spec.seconds = 0.25 / speed();
    spec.curve = &expoin;
    // The fade stops at 0.0001, just short of zero. resetfornewturn brings the card back to full
    // opacity.
    Tweens::shared().to(shared_from_this(),
                        {FieldSlide::property("equipalpha", equipalpha, 0.0001)}, std::move(spec));
}

// The cursed overlay fades out; once gone it is off and no longer glitches.
void Equipment::fadecursedimage() {
    Tweens::Spec spec;
    spec.seconds = 0.25 / speed();
    // Held weakly, so the completion callback neither keeps the card alive nor touches one that is
    // gone.
    std::weak_ptr<Equipment> me = self();
    spec.complete = [me] {
        if (auto card = me.lock()) {
            card->cursedimage = 0;
            card->useglitch = false;
        }
    };
    Tweens::shared().to(shared_from_this(), {FieldSlide::property("cursedimage", cursedimage, 0)},
                        std::move(spec));
}

// Jolts a slot and any die lying in it by the same amount. A slot number out of range is ignored.
void Equipment::shakeslot(std::int32_t slot, double dx, double dy) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotshake.size()) return;
    const double t = 0.08 / speed();
    const PointPtr& p = slotshake[slot];
    const DicePtr die =
        static_cast<std::size_t>(slot) < assigneddice.size() ? assigneddice[slot] : nullptr;
    if (dx != 0) {
        jolt(p, "x", p->x, dx, 0, t);
        // The slot's shake is an offset that returns to 0, while the die has a real position to
        // return to. With dy = -3 a die at 100 jumps to 97 and slides back to 100.
        if (die) jolt(die, "x", die->x, die->x + dx, die->x, t);
    }
    if (dy != 0) {
        jolt(p, "y", p->y, dy, 0, t);
        if (die) jolt(die, "y", die->y, die->y + dy, die->y, t);
    }
}

// Puts the shock fields back to their resting values. With shockedsetting at 0, tickcountdown
// works on the card's ordinary countdown again.
void Equipment::endshock() {
    unshockingtimer = 0;
    shockedtype = K::NORMAL;
    shockedsetting = 0;
    shockedcol = 10;
    shockedtext.clear();
    shocked_showtitle = true;
    // Only the link from die to card is cut here. The list itself is emptied by positionshockslots
    // when called with reset.
    for (auto& d : shocked_assigneddice)
        if (d) d->assigned.reset();
    Game::sfx("remove_shock_from_equipment");
    // Stolen and skill cards go through the animation queue, which also issues "removestatus";
    // other cards just flash.
    if (ownerstolencard().get() == this || !skillcard.empty())
        animate("removesilence");
    else
        flashtime = 0.2 / speed();
}

// Works off the steps gathered by countdownslot, at most one per update. While a shock is set it
// serves the shocked countdown, otherwise the ordinary one.
void Equipment::tickcountdown() {
    const bool shocked = shockedsetting > 0;
    if ((shocked ? shocked_countdown : countdown) <= 0 || reducecountdownby <= 0) return;
    reducecountdowndelay -= speed() * Game::state().deltatime;
    if (reducecountdowndelay > 0) return;
    // The more steps wait, the shorter the pause: seven give about 0.137, a single one gives 0.24.
    // It must be worked out before the step is taken off, while reducecountdownby is still above
    // zero.
    reducecountdowndelay = 0.12 / reducecountdownby + 0.12;
    if (!shocked) {
        // With several countdown slots, the last one shakes.
        std::int32_t last = 0;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == K::COUNTDOWN) last = static_cast<std::int32_t>(i);
        shakeslot(last, 0, -3);
    }
    --reducecountdownby;
    // A reference, so the code below lowers whichever count is in use.
    std::int32_t& left = shocked ? shocked_remainingcountdown : remainingcountdown;
    Game::sfx(ticksound(left));
    if (--left <= 0) {
        left = 0;
        // Steps beyond zero are dropped: a 6 on a count of 5 leaves one step, which must not carry
        // into a later countdown.
        reducecountdownby = 0;
        if (shocked) {
            Game::sfx("remove_shock_from_equipment");
            Fight::unshockequipmentifready(self());
        }
    }
    if (!shocked) {
        Fight::resetstolencardcountdown(*this);
        Fight::resetjesterdeckcountdown(*this);
    }
}

void Equipment::runanimations() {
    if (!Animation::runqueue(animation)) return;
    if (!onanimatecomplete.isFunction()) return;
    const dyn::Value callback = onanimatecomplete;
    // Cleared before the call, so the callback runs once and may set a successor without having it
    // wiped afterwards.
    onanimatecomplete = dyn::Value();
    // The first argument is left empty; the actor and equipment are held weakly and may have gone
    // by now.
    std::array<dyn::Value, 4> args{dyn::Value(), dyn::Value(onanimatecomplete_selectedslot),
                                   dyn::Value::instance(onanimatecomplete_actor.lock()),
                                   dyn::Value::instance(onanimatecomplete_equipment.lock())};
    dyn::Reflect::call(callback, args);
}

void Equipment::update() {
    const double dt = Game::state().deltatime;
    // A timer of 0 means no release is under way, so a shocked card stays shocked until something
    // sets the timer.
    if (shockedsetting > 0 && unshockingtimer != 0) {
        unshockingtimer -= dt;
        if (unshockingtimer <= 0) endshock();
    }
    // After the shock timer, so a shock that ends in this update no longer holds back the ordinary
    // countdown. An animation queued by endshock can likewise start at once in the call below.
    tickcountdown();
    runanimations();
    if (flashtime > 0) flashtime = std::max(0.0, flashtime - dt);
    if (reuseableanimation > 0) reuseableanimation = std::max(0.0, reuseableanimation - dt);
    updatestolencard();
}

// The card that stands for a stolen one plays the stolen card's frame, unless silenced.
void Equipment::updatestolencard() {
    if (!stolencard) return;
    const auto stolen = ownerstolencard();
    // Without the second test a stolen card that is also marked stolencard would update itself
    // without end.
    if (!stolen || stolen.get() == this) return;
    const auto owner = equippedfighter();
    if (owner && !owner->hasstatus("silence")) stolen->update();
}

// Prepares the card for a turn, ending any shock without the sound and flash of endshock. A partly
// worked countdown is left alone, so it carries over between turns.
void Equipment::resetfornewturn(const std::string& side) {
    show = true;
    // A once-per-battle card already used stays unready until resetaftercombat clears
    // usedthisbattle.
    ready = !removefromthisbattle && !(onceperbattle && usedthisbattle);
    equipalpha = 1.0;
    active = true;
    blackedout = preventdefault = maintainfury = alreadyfuryed = false;
    furychain = -1;
    shockedtype = K::NORMAL;
    shockedsetting = 0;
    shockedtext.clear();
    shocked_textoffset = 0;
    shockedcol = 10;
    shocked_showtitle = true;
    cursedimage = 0;
    useglitch = false;
    if (reuseable != 0) {
        // Must be set before the description is updated, because the text is made from usesleft.
        usesleft = reuseable;
        updatereuseabledescription();
    }
    tempreuseableequipment.clear();
    removedice();
    // Starts the card out of view. A player's card 200 wide begins at -205, with its right edge at
    // -5; other cards begin at the stage's right border.
    x = side == "player" ? -5 - width : StageSize::current().width;
}

void Equipment::resetaftercombat() {
    // Cards without a countdown have 0 here and keep their remaining count untouched.
    if (countdown > 0) remainingcountdown = countdown;
    usedthisbattle = false;
    charge = 0;
    timesused = 0;
    availablethisturn = availablenextturn = true;
}

// Makes available again only the skills marked to recharge each round; the others keep their
// present state.
void Equipment::resetskillsfornewturn() {
    for (std::size_t i = 0; i < skills->size(); ++i) {
        const dyn::Value recharge =
            dyn::Reflect::get((*skills)[i], "rechargeeveryround", dyn::Access::Host);
        if (!recharge.truth()) continue;
        // Grows the list up to this skill, with any gaps unavailable: if the list is empty and
        // index 2 recharges, entries 0 and 1 are added as false.
        if (skillsavailable.size() <= i) skillsavailable.resize(i + 1, false);
        skillsavailable[i] = true;
    }
}

void Equipment::updatereuseabledescription() {
    if (!allowupdatereuseabledescription || reuseable == 0) return;
    // A usesleft of -1 stands for unlimited use and shows no number; cards with a reuseable of 0
    // never get this far and keep their final line.
    overwritefinalline =
        usesleft == -1 ? "[gray]" + MyLocale::translate("(Reuseable)") : usesleftline(usesleft);
}

std::string Equipment::usesleftline(std::int32_t left) {
    if (left < 2) return "[gray]" + MyLocale::translate("(One use this turn)");
    // The count is put in after the lookup: one row serves every number.
    dyn::Value count = dyn::Value::object();
    // The key has to match the {n} in the text below.
    count.asDict().set("n", dyn::Value(left));
    return "[gray]" + MyLocale::variabletranslate("({n} uses this turn)", count);
}

void Equipment::makeskillcard() {
    // Any text that is not empty marks a skill card, which endshock checks. "normal" gets none of
    // the extra height that positionshockslots gives two named cards.
    skillcard = "normal";
    skillcard_special = false;
}

void Equipment::setmonstercard(const dyn::InstancePtr& card) {
    showhealthbar = true;
    monstercard = card;
    healthbar.reset(); // the combat display makes the bar
}

// Case does not matter. An unknown name keeps the present colour, though the panel is dropped all
// the same.
void Equipment::changecolour(const std::string& colour) {
    const std::string wanted = lumenkit::S::uppercase(colour);
    for (std::size_t i = 0; i < colournames.size(); ++i)
        if (wanted == colournames[i]) equipmentcol = static_cast<std::int32_t>(i);
    equipmentpanel.reset();
}

void Equipment::setvar(const std::string& n, std::int32_t value) {
    if (!gamevar) gamevar.emplace();
    (*gamevar)[n] = value;
}

// A missing variable reads as 0, so it cannot be told apart from one that was set to 0.
std::int32_t Equipment::getvar(const std::string& n) const {
    if (!gamevar) return 0;
    auto found = gamevar->find(n);
    return found == gamevar->end() ? 0 : found->second;
}

// An empty name clears every variable. When none exist yet, an empty set is created whatever the
// name.
void Equipment::resetvar(const std::string& n) {
    if (n.empty() || !gamevar) {
        gamevar.emplace();
        return;
    }
    gamevar->erase(n);
}

// An index past the end gives null, so callers have to test the result.
std::shared_ptr<Skill> Equipment::getskill(std::size_t index) const {
    return index < skills->size() ? dyn::Convert<std::shared_ptr<Skill>>::from((*skills)[index])
                                  : nullptr;
}

void Equipment::removeskills() {
    for (const dyn::Value& v : *skills)
        if (auto s = dyn::Convert<std::shared_ptr<Skill>>::from(v)) s->remove();
}

// Releases what the card owns on screen and stops the tweens registered under it, such as fades
// and shakes, and those of its temporary cards.
void Equipment::dispose() {
    removeskills();
    equipmentpanel.reset();
    // A new array replaces the old one instead of clearing it, so anyone else who holds the old
    // array keeps its contents.
    rustcounter = std::make_shared<dyn::Array>();
    healthbar.reset();
    Tweens::shared().stop(this);
    for (const auto& c : tempreuseableequipment) Tweens::shared().stop(c.get());
}

} // namespace elements
