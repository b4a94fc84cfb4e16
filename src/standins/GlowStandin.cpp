/*
 * Ignores both arguments, so the sprite stays as it was.
 */
#include "standins/GlowStandin.h"

void GlowStandin::glow(displayobjects::LumenkitSprite&, bool) {}
