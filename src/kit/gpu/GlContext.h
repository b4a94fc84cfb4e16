#pragma once

namespace kit::gpu {

// True when a GL context is current on this thread. GPU objects that outlive their
// context skip freeing (the context took them along).
bool glContextCurrent();

} // namespace kit::gpu
