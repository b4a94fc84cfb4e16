#pragma once

namespace modkit {

// The asset systems a backend can be made for; this program runs on OPENFL.
enum class Framework { NME, LIME, OPENFL, HEAPS, KHA, CUSTOM, UNKNOWN };

} // namespace modkit
