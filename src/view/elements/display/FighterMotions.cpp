/*
 * Stands one-shot attack and hurt animations in for a fighter's body while the matching timer on
 * the fighter runs. The sprites are built by load on the body's texture atlas, and
 * FighterView::show asks pick for the one to draw. The last choice is kept in showing, so update
 * advances that motion alone and pick can tell when the choice changes.
 */
#include "elements/display/FighterMotions.h"

#include <filesystem>

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "elements/fighter/Fighter.h"
#include "kit/display/Sprite.h"
#include "lumenkit/Assets.h"

namespace elements {

namespace {

using displayobjects::AnimatedAESprite;

FighterMotions::Sprite motion(const std::string& json, const AnimatedAESprite& body) {
    if (!lumenkit::Assets::exists(json)) return nullptr;
    auto s = AnimatedAESprite::loadFromJSON(json, body.textureAtlas);
    if (!s) return nullptr;
    s->set_loop(false);
    s->root->setScale(body.root->scaleX());
    return s;
}

} // namespace

std::shared_ptr<FighterMotions> FighterMotions::load(const Body& body,
                                                     const std::string& document) {
    const auto* animated = dynamic_cast<const AnimatedAESprite*>(body.get());
    if (!animated || !animated->textureAtlas) return nullptr;
    const std::string folder = std::filesystem::path(document).parent_path().string();
    Sprite attack = motion(folder + "/attack.json", *animated);
    Sprite hurt = motion(folder + "/hurt.json", *animated);
    if (!attack && !hurt) return nullptr;
    return std::make_shared<FighterMotions>(body, std::move(attack), std::move(hurt));
}

FighterMotions::FighterMotions(const Body& b, Sprite a, Sprite h)
    : body(b), attack(std::move(a)), hurt(std::move(h)) {}

bool FighterMotions::belongsto(const Body& b) const { return b && body.lock() == b; }

FighterMotions::Body FighterMotions::pick(const Fighter& f) {
    // With hurttime 5 and attacktime 12 the hurt motion wins; without a hurt motion the attack is
    // picked instead.
    Sprite next = f.hurttime > 0 && hurt ? hurt : (f.attacktime > 0 && attack ? attack : nullptr);
    if (next != showing) {
        if (showing) showing->remove();
        // Rewinds only on a change, so an attack renewed while its motion still shows does not
        // restart it.
        if (next) next->seek(0);
        showing = next;
    }
    Body b = body.lock();
    if (!showing) return b;
    if (b) b->remove();
    return showing;
}

void FighterMotions::update() {
    if (showing) showing->update();
}

void FighterMotions::set_glowfilter(bool glow) {
    for (const Sprite& s : {attack, hurt})
        if (s) s->set_glowfilter(glow);
}

void FighterMotions::set_scale(double scale) {
    for (const Sprite& s : {attack, hurt})
        if (s) s->set_scale(scale);
}

void FighterMotions::remove() {
    for (const Sprite& s : {attack, hurt})
        if (s) s->remove();
    showing.reset();
}

void FighterMotions::dispose() {
    // Pointers, because a list of the sprites themselves would hold copies, and reset would leave
    // the members set.
    for (Sprite* s : {&attack, &hurt}) {
        if (*s) (*s)->dispose();
        s->reset();
    }
    showing.reset();
}

} // namespace elements
