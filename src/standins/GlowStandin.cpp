#include "standins/GlowStandin.h"

void GlowStandin::glow(displayobjects::LumenkitSprite&, bool) {}

void GlowStandin::scale9grid(displayobjects::LumenkitSprite&, double, double, double, double) {}
