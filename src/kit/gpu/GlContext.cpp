/*
 * Asks SDL whether the calling thread has a current GL context.
 */
#include "kit/gpu/GlContext.h"

#include <SDL2/SDL_video.h>

namespace kit::gpu {

bool glContextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

} // namespace kit::gpu
