/*
 * Sends a line to the installed sink, or to standard error when none is set.
 */
#include "kit/display/TextTrace.h"

#include <cstdio>

namespace kit::display {

namespace {
TextTrace::Sink& sink() {
    static TextTrace::Sink s;
    return s;
}
} // namespace

void TextTrace::write(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

TextTrace::Sink TextTrace::setSink(Sink s) {
    Sink old = std::move(sink());
    // Moving from a std::function leaves its state unspecified, so the slot is assigned at once.
    sink() = std::move(s);
    return old;
}

} // namespace kit::display
