#pragma once

#include <string>
#include <vector>

#include "game/locale/MyLocale.h"
#include "lumenkit/Data.h"

// English and the listed languages with translation tables of their own, whose screens a
// layout check measures in each: a language still without them only shows English. The
// pseudo-translation, a translator's tool, is left out.
inline std::vector<std::string> translatedlanguages() {
    std::vector<std::string> out;
    for (const std::string& lang : MyLocale::state().supportedlanguages)
        if (lang == "en" ||
            (!MyLocale::ispseudolanguage(lang) &&
             lumenkit::Data::assetexists("data/text/locale/" + lang + "/strings.csv")))
            out.push_back(lang);
    return out;
}
