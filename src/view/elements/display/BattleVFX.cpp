/*
 * Plays one named effect at a time: play looks the name up in a fixed table, loads that row's
 * animation and places it by the row's offset. The owner then calls update and draw each frame.
 * When the animation completes, its callback only clears playing, and the update that was running
 * it frees it afterwards. The table is built once and not changed after that, so pointers into it
 * stay good.
 */
#include "elements/display/BattleVFX.h"

#include <algorithm>
#include <utility>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "dyn/ClassBuilder.h"
#include "game/art/Art.h"

namespace elements {

namespace {

// Lets the table below be written as plain rows; only the effect name is a std::string, because
// the counter names are put together at run time.
BattleVFX::Entry row(std::string effect, const char* name, const char* pack, int ox, int oy,
                     double speed) {
    return {std::move(effect), name, pack, ox, oy, speed};
}

// Effect names must be unique, as find stops at the first match. Animation names may repeat:
// "cannotseeenemyhealth" plays "blind", and "againstallodds" plays "survive".
std::vector<BattleVFX::Entry> table() {
    std::vector<BattleVFX::Entry> t = {row("blind", "blind", "pack1", -90, -460, 2),
                                       row("cannotseeenemyhealth", "blind", "pack1", -90, -460, 2),
                                       row("curse", "curse", "pack1", -90, -380, 1),
                                       row("dodge", "dodge", "pack1", -160, -400, 2),
                                       row("extraturn", "extraturn", "pack1", -100, -440, 2),
                                       row("fire", "burn", "pack1", 20, -200, 2),
                                       row("fury", "fury", "pack1", -110, -320, 2),
                                       row("ice", "frozen", "pack1", -130, -420, 2),
                                       row("lock", "lock", "pack1", -120, -330, 2),
                                       row("poison", "poison", "pack1", 10, -240, 2),
                                       row("recycle", "recycle", "pack1", -130, -400, 2),
                                       row("reequipnext", "reequip", "pack1", -120, -410, 2),
                                       row("shield", "shield", "pack1", -110, -410, 2),
                                       row("shock", "shock", "pack1", -180, -410, 2),
                                       row("silence", "silence", "pack1", -150, -440, 2),
                                       row("survive", "survive", "pack1", -130, -400, 2),
                                       row("againstallodds", "survive", "pack1", -130, -400, 2),
                                       row("weaken", "weaken", "pack1", -110, -420, 2)};
    // The countdown locks of the six die values all show the lock.
    for (int i = 1; i <= 6; ++i)
        t.push_back(row("counter_" + std::to_string(i), "lock", "pack1", -120, -330, 2));
    // These rows come from the second pack, which picks both their folder and their atlas. The
    // huge attack reuses the large one's animation.
    for (const auto& r : {row("beartransform", "beartransform", "pack2", -200, -260, 1),
                          row("attack_light", "attack_light", "pack2", -50, -230, 2),
                          row("attack_medium", "attack_medium", "pack2", -50, -190, 2),
                          row("attack_large", "attack_large", "pack2", -20, -230, 2),
                          row("attack_huge", "attack_large", "pack2", -20, -230, 2)})
        t.push_back(r);
    return t;
}

} // namespace

const std::vector<BattleVFX::Entry>& BattleVFX::supported() {
    // A function-local static, filled on the first call and shared by all later ones.
    static const std::vector<Entry> entries = table();
    return entries;
}

const BattleVFX::Entry* BattleVFX::find(const std::string& effect) {
    const auto& t = supported();
    const auto at =
        std::find_if(t.begin(), t.end(), [&](const Entry& e) { return e.effect == effect; });
    // Points into the static table, so the caller does not own the entry and may keep the pointer.
    return at == t.end() ? nullptr : &*at;
}

// Uses the animation's name, not the effect's: "fire" gives
// data/graphics/battle_fx/pack1/burn.json.
std::string BattleVFX::path(const Entry& entry) {
    return "data/graphics/battle_fx/" + entry.pack + "/" + entry.name + ".json";
}

BattleVFX::~BattleVFX() { dispose(); }

bool BattleVFX::play(const std::string& effect, double x, double y) {
    const Entry* entry = find(effect);
    // Comes before dispose, so an unknown name leaves a running effect alone.
    if (!entry) return false;
    dispose();
    animation = displayobjects::AnimatedAESprite::loadFromJSON(path(*entry),
                                                               Art::getbattlevfxatlas(entry->pack));
    // A missing file shows nothing and must not hold off the fighter's next hit.
    playing = animation != nullptr;
    // Still true, because the name was known; the result tells whether the table has the effect,
    // not whether anything is on screen.
    if (!animation) return true;
    animation->speedFactor = entry->speed;
    // The effect ends by completing, which is what clears playing, so it must not loop.
    animation->set_loop(false);
    // Runs inside the animation's own update, which frees it once it returns.
    animation->manager->onComplete = [this] { playing = false; };
    // The offset moves the animation from the anchor to where it should appear: "fire" at (500,
    // 600) is placed at (520, 400).
    animation->x = x + entry->offsetx;
    animation->y = y + entry->offsety;
    return true;
}

void BattleVFX::update() {
    if (!animation) return;
    animation->update();
    // Freed here and not in the callback, which would destroy the animation while its own update
    // is still running.
    if (!playing) dispose();
}

void BattleVFX::draw() {
    if (animation) animation->draw();
}

void BattleVFX::remove() {
    if (animation) animation->remove();
}

// Can be called again without harm, as the pointer is empty after the first call; play and the
// destructor rely on that.
void BattleVFX::dispose() {
    if (!animation) return;
    animation->dispose();
    animation.reset();
}

const dyn::Class& BattleVFX::reflection() {
    using B = BattleVFX;
    // Built on the first call and kept. The strings are the names by which members are reached at
    // run time, so renaming a C++ member must not change them.
    static const dyn::Class& cls = dyn::ClassBuilder<B>("elements.BattleVFX")
                                       .constructor<>()
                                       .staticMethod("issupported", &B::issupported)
                                       .field("animation", &B::animation)
                                       .field("playing", &B::playing)
                                       .method("play", &B::play)
                                       .method("isplaying", &B::isplaying)
                                       .method("update", &B::update)
                                       .method("draw", &B::draw)
                                       .method("remove", &B::remove)
                                       .method("dispose", &B::dispose)
                                       .build();
    return cls;
}

} // namespace elements
