#include "elements/rewards/UpperFirst.h"

#include "game/locale/MyLocale.h"
#include "lumenkit/S.h"

namespace elements {

// Splits the text by the byte length of its first letter, so what follows is kept byte for byte.
std::string upperfirst(const std::string& text) {
    if (text.empty()) return text;
    const std::string first = lumenkit::S::letterat(text, 0);
    return MyLocale::uppercase(lumenkit::S::uppercase(first)) + text.substr(first.size());
}

} // namespace elements
