/*
 * Holds the language records, the fonts and dictionaries of the current language, and the lookups
 * that turn a source text into its translation. init() builds a record per language, links their
 * fonts, picks a language and hands it to changeto(), which reads the tables first and then lets
 * applylanguage() swap everything in one go. The lookups use the source text as key and fall back
 * to it when there is no entry. All of this works on one shared State, whose fields reflection()
 * exposes to scripts. Case conversion and system locale mapping sit beside it.
 */
#include "game/locale/MyLocale.h"

#include <cctype>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "game/locale/LocaleData.h"
#include "game/locale/LocaleHooks.h"
#include "game/script/DynMaps.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/LocaleHooks.h"
#include "game/config/BuildConfig.h"
#include "game/saves/Savedata.h"
#include "game/state/FrontEndHooks.h"
#include "game/state/Game.h"
#include "game/locale/Symbol.h"
#include "game/locale/TranslationTables.h"
#include "game/locale/Utf8Ext.h"
#include "kit/display/Utf8.h"
#include "kit/sys/PreferredLocale.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"
#include "starling/text/TextLocale.h"

using kit::display::Utf8;
using lumenkit::S;

namespace {

// Whole system locale codes, lower-cased, to language folders.
const std::map<std::string, std::string>& wholecodes() {
    // Built once, at the first call. Keys must be lower case with "-" between the parts, because
    // the lookup lower-cases the code and then compares it whole.
    static const std::map<std::string, std::string> m = [] {
        std::map<std::string, std::string> t;
        auto add = [&](std::initializer_list<const char*> codes, const char* folder) {
            for (const char* c : codes) t[c] = folder;
        };
        add({"br", "pt-br"}, "br");
        // These languages are shown in English.
        add({"cs", "da", "en", "fi", "hu", "nb", "nl", "sv"}, "en");
        add({"de", "de-at", "de-be", "de-ch", "de-li", "de-lu"}, "de");
        add({"es",    "es-ar", "es-bo", "es-cl", "es-co", "es-cr", "es-do", "es-ec",
             "es-em", "es-es", "es-gt", "es-hn", "es-mx", "es-ni", "es-pa", "es-pe",
             "es-pr", "es-py", "es-sv", "es-us", "es-uy", "es-ve"},
            "es");
        add({"fr", "fr-be", "fr-ca", "fr-ch", "fr-lu", "fr-qc"}, "fr");
        add({"ga", "ga-ie", "ie", "ie-ga"}, "ie");
        add({"it", "it-ch"}, "it");
        add({"ja"}, "ja");
        add({"ko"}, "ko");
        add({"pl"}, "pl");
        add({"pt", "pt-pt"}, "pt");
        add({"ru", "ru-by", "ru-md", "ru-ua"}, "ru");
        add({"tr", "tr-cy"}, "tr");
        // The region has to be matched here: by its root "zh" alone, "zh-tw" would end up in "sc".
        add({"hant", "tw", "zh-hk", "zh-mo", "zh-sg", "zh-tw"}, "tc");
        add({"zh", "zh-cn"}, "sc");
        return t;
    }();
    return m;
}

// The language part of a code (before its first "-"), lower-cased, to language folders.
const std::map<std::string, std::string>& rootcodes() {
    // Consulted when the whole code is not listed. "en-GB" has no entry of its own above, but its
    // root "en" leads to "en".
    static const std::map<std::string, std::string> m = {
        {"br", "br"}, {"cs", "en"}, {"da", "en"}, {"fi", "en"}, {"hu", "en"}, {"nb", "en"},
        {"nl", "en"}, {"sv", "en"}, {"de", "de"}, {"en", "en"}, {"es", "es"}, {"fr", "fr"},
        {"ga", "ie"}, {"ie", "ie"}, {"it", "it"}, {"ja", "ja"}, {"ko", "ko"}, {"pl", "pl"},
        {"pt", "pt"}, {"ru", "ru"}, {"tr", "tr"}, {"tw", "tc"}, {"zh", "sc"}};
    return m;
}

std::string asciilower(std::string s) {
    // std::tolower() is undefined for negative values other than EOF, and a plain char may be
    // negative for bytes above 127, hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A record for English when its own files cannot be read: every font role at its defaults.
std::shared_ptr<LocaleData> defaultrecord(const std::string& id) {
    auto d = std::make_shared<LocaleData>();
    d->id = id;
    d->folder = "locale/" + id + "/";
    d->fontscale = 1.0;
    d->kerning = 1.0;
    // ROLES holds pointers to members, so this fills the font slot of each role. None may stay
    // null, because applylanguage() uses the fonts without checking them.
    for (const auto& r : LocaleData::ROLES)
        (*d).*r.field = LocaleFont::fromjson(dyn::Value(), 1.0, 1.0, r.cachename);
    return d;
}

// Turns a failed read into a null pointer and two log lines, so one broken language does not stop
// the others. The caller decides what null means: English gets default fonts, another language is
// dropped.
std::shared_ptr<LocaleData> buildrecord(const std::string& id) {
    try {
        return LocaleData::fromfiles(id);
    } catch (const dyn::Error& e) {
        lumenkit::Debug::log(e.what());
        lumenkit::Debug::log("The language \"" + id + "\" is left out");
        return nullptr;
    }
}

} // namespace

// Assigns into the same object, so the field addresses reflection() has handed out stay valid.
void MyLocale::State::reset() { *this = State(); }

// The order matters: the records must exist before the system language is checked against them and
// before fonts are linked, and the links must be set before changeto() copies the fonts.
void MyLocale::init(const std::string& requested) {
    State& s = state();
    s.currentkerning = 1.0;
    s.supportedlanguages = lumenkit::Data::loadtext("locale/supportedlanguages.txt");
    // With no list there is still English to run in.
    if (s.supportedlanguages.empty()) s.supportedlanguages = {"en"};
    buildrecords();
    std::string lang = requested;
    const std::string system = systemlanguagefolder();
    // The system's language takes the place of the requested one when it has a record; otherwise
    // the requested one stays, even if it has no record itself, and the fallback below deals with
    // that.
    if (s.locales.count(system)) lang = system;
    linkalternates();
    s.testlanguages = {"en"};
    s.originallanguage = lang;
    // Markup names in text fields are lower-cased with the current language's rules.
    starling::text::TextLocale::state().lowercaser = [](const std::string& t) {
        return lowercase(t);
    };
    // Nothing is saved here, so the player's stored language is not overwritten by a fallback. If
    // English cannot be read either, there is no dictionary and translate() returns the source
    // texts.
    if (!changeto(lang, false) && lang != "en") changeto("en", false);
    // Texts marked as missing up to here may be logged again.
    s.reportedmissing.clear();
}

void MyLocale::buildrecords() {
    State& s = state();
    s.locales.clear();
    auto en = buildrecord("en");
    // English has a record in any case, which makes it the language to fall back to.
    s.locales["en"] = en ? en : defaultrecord("en");
    for (const std::string& line : s.supportedlanguages) {
        const std::string id = S::trimspaces(line);
        // English was built above; building it again from the list could not add anything.
        if (id.empty() || id == "en") continue;
        // A language whose files are broken is left out: it cannot be chosen.
        if (auto record = buildrecord(line)) s.locales[line] = record;
    }
}

// Gives a role the same role's font of another language: a headerfont that names "en" gets the
// headerfont of "en". This needs all records, since a language may name one that comes later in
// the list.
void MyLocale::linkalternates() {
    State& s = state();
    for (const std::string& line : s.supportedlanguages) {
        auto it = s.locales.find(line);
        // A language that was left out for broken files is still in the list.
        if (it == s.locales.end()) continue;
        for (const auto& r : LocaleData::ROLES) {
            LocaleFont& f = *((*it->second).*r.field);
            if (f.usealternatelocaleforenglish.empty()) continue;
            auto other = s.locales.find(f.usealternatelocaleforenglish);
            // A copy, so that a change to the alternate does not reach the other language's
            // record. If that language has no record, the alternate is not set and fortext() has
            // no other font to choose.
            if (other != s.locales.end()) f.alternate = ((*other->second).*r.field)->copy();
        }
    }
}

// Returns false with language, fonts and dictionaries as they were, both for a language without a
// record and for tables that cannot be read.
bool MyLocale::changeto(const std::string& lang, bool save) {
    State& s = state();
    auto it = s.locales.find(lang);
    if (it == s.locales.end()) {
        lumenkit::Debug::log("Error: no language \"" + lang + "\" to change to; staying in \"" +
                             s.currentlanguage + "\"");
        return false;
    }
    const LocaleData& record = *it->second;
    Tables tables;
    try {
        // Everything is read before anything changes, so a failure leaves the language whole.
        auto t = TranslationTables::read(record.id, record.folder);
        // The tables stay in a local until reading has succeeded; applylanguage() then takes them
        // over.
        tables = {t.dictionary, t.arraydictionary};
    } catch (const dyn::Error& e) {
        lumenkit::Debug::log(e.what());
        lumenkit::Debug::log("No change to \"" + lang + "\"; staying in \"" + s.currentlanguage +
                             "\"");
        return false;
    }
    applylanguage(lang, record, std::move(tables));
    // Reached after a successful change, so a language that cannot be loaded is not stored.
    if (save) {
        Savedata::state().language = lang;
        Savedata::savelanguagesettings();
    }
    return true;
}

// Does the part of a change that follows once the tables are read. The current fonts are copies or
// enlarged copies of the record's fonts, so later changes to them leave the record as it was for
// the next switch.
void MyLocale::applylanguage(const std::string& lang, const LocaleData& record, Tables tables) {
    State& s = state();
    // The conditional operator binds more loosely than ||, so the speed of 5 applies to all four
    // languages while the small minimum width applies to two: "sc" gets 4 and 5, "ja" gets 12 and
    // 5, "fr" gets 12 and 3.
    const bool wide = lang == "sc" || lang == "tc";
    s.minwidth = wide ? 4 : 12;
    s.tickertextspeed = wide || lang == "ko" || lang == "ja" ? 5.0 : 3.0;
    s.originallanguage = lang;
    s.currentlanguage = lang;
    // The handler may be unset, which the test on the std::function catches; the other hooks below
    // are guarded in the same way.
    if (const auto& clear = LocaleHooks::current().cleartextcache) clear();
    s.gamefont = record.gamefont->copy();
    s.gamefontdouble = record.gamefontdouble->copy();
    s.gamefontsmall = record.gamefontsmall->copy();
    s.readablefont = record.gamefontsmall->atleast(READABLESIZE);
    // Built on the readable font, so it has at least both sizes, READABLESIZE and RULESSIZE.
    s.rulesfont = s.readablefont->atleast(RULESSIZE);
    s.legiblefont = record.gamefont->atleast(LEGIBLESIZE);
    // From the small role, as the readable one: a CJK language's game role takes its
    // punctuation from the Latin face behind it, set a few pixels under the line's ideographs.
    s.choicefont = record.gamefontsmall->atleast(CHOICESIZE);
    s.notefont = record.gamefontsmall->atleast(NOTESIZE);
    s.headerfontsmall = record.headerfontsmall->copy();
    s.headerfont = record.headerfont->copy();
    // The four fonts from here on share the header role and differ in their minimum size.
    s.countfont = record.headerfont->atleast(COUNTSIZE);
    s.headingfont = record.headerfont->atleast(HEADINGSIZE);
    s.barfont = record.headerfont->atleast(BARSIZE);
    s.labelfont = record.headerfont->atleast(LABELSIZE);
    s.captionfont = record.captionfont->copy();
    // loadstrings() reads from this folder later on.
    s.folder = record.folder;
    s.logoname = record.logoname;
    // Done before the calls below, so that code they run already translates into the new language.
    swapdictionaries(std::move(tables));
    const LocaleFont& g = *s.gamefont;
    lumenkit::Text::setfont(g.font, g.fallback, g.size, g.highres, g.kerning);
    if (const auto& setfont = LocaleHooks::current().setwidgetfont) setfont(g.font, g.size);
    // Makes the new game font current, so that currentfont does not go on pointing at a font of
    // the old language.
    s.gamefont->change();
    if (const auto& change = LocaleHooks::current().changelogo) change(s.logoname);
}

bool MyLocale::haslanguage(const std::string& lang) { return state().locales.count(lang) > 0; }

// Looks up the record of inlanguage, then the name it has for language: ("de", "fr") gives the
// French word for German. Either one missing gives an empty string.
std::string MyLocale::languagename(const std::string& language, const std::string& inlanguage) {
    auto it = state().locales.find(inlanguage);
    if (it == state().locales.end()) return "";
    auto n = it->second->languagenames.find(language);
    return n == it->second->languagenames.end() ? "" : n->second;
}

void MyLocale::reloadalltext() {
    if (const auto& reload = FrontEndHooks::current().reloadintroductions) reload();
}

std::string MyLocale::systemlocalecode() {
    const State& s = state();
    // A function set in the state replaces the platform's answer.
    return s.systemlocale ? s.systemlocale() : kit::sys::PreferredLocale::first();
}

std::string MyLocale::getSystemLocaleLanguage() {
    const std::string locale = systemlocalecode();
    // "pt-BR" and "pt_BR" both give "pt". Without a separator find_first_of() returns npos and
    // substr() keeps the whole code.
    const std::string language = locale.substr(0, locale.find_first_of("_-"));
    return language.empty() ? "en" : language;
}

std::string MyLocale::systemlanguagefolder() {
    // The country decides between the two Portugueses and the two Chinese scripts.
    return convertsystemtorollmirelangstring(systemlocalecode());
}

// Tries the whole code, then its root: "zh-HK" is listed and gives "tc", while "en-GB" is found
// through "en". An unknown root is returned as it is, so the result need not be a language that
// exists; init() checks it against the records.
std::string MyLocale::convertsystemtorollmirelangstring(const std::string& code) {
    if (code.empty()) return "en";
    auto whole = wholecodes().find(asciilower(code));
    if (whole != wholecodes().end()) return whole->second;
    const std::string root = S::getroot(code, "-");
    auto r = rootcodes().find(asciilower(root));
    return r == rootcodes().end() ? root : r->second;
}

// Both Portugueses share one asset name, and the two Chinese scripts have names that differ from
// their language folders. Other languages keep their own.
std::string MyLocale::converttoassetstring(const std::string& lang) {
    if (lang == "br" || lang == "pt") return "pt";
    if (lang == "sc") return "zh";
    if (lang == "tc") return "tw";
    return lang;
}

// Exchanges the dictionaries alone; the current language, its fonts and its folder stay. If
// reading raises, the old dictionaries are still in place, because the swap comes after it.
void MyLocale::loadstrings(const std::string& lang) {
    State& s = state();
    auto t = TranslationTables::read(lang, s.folder);
    swapdictionaries({t.dictionary, t.arraydictionary});
}

void MyLocale::swapdictionaries(Tables tables) {
    State& s = state();
    // Holders of the old dictionaries see them empty.
    if (s.dictionary) s.dictionary->clear();
    // Clearing comes before the assignment, so the tables passed in must not be the current
    // dictionaries: they would be emptied first.
    if (s.arraydictionary) s.arraydictionary->clear();
    s.dictionary = std::move(tables.dictionary);
    s.arraydictionary = std::move(tables.arraydictionary);
}

int MyLocale::getcolumn(const lumenkit::Data::Table<std::string>& table,
                        const std::string& header) {
    // Both sides are trimmed and lower-cased, so " English " matches "english".
    const std::string want = S::trimspaces(asciilower(header));
    // The header is the first cell of each column. Empty columns are passed over, and of two equal
    // headers the first wins.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (!table[i].empty() && S::trimspaces(asciilower(table[i][0])) == want)
            return static_cast<int>(i);
    throw dyn::Error("Error: cannot find column header \"" + header +
                     "\" in localised spreadsheet");
}

// Brings a text into the spelling of the tables, where a bare comma or quote would break a cell:
// Wait, "you" becomes Wait[;] ~you~. Spaces at both ends are dropped. Going byte by byte is
// enough, as no byte of a multi-byte UTF-8 character equals a comma or a quote.
std::string MyLocale::reversesanitise(const std::string& text) {
    std::string out;
    for (char c : S::trimspaces(text)) {
        if (c == ',')
            out += "[;]";
        else if (c == '"')
            out += '~';
        else
            out += c;
    }
    return out;
}

void MyLocale::optimise_checkstring(const std::string& text) {
    State& s = state();
    // Counts characters, not bytes. A new entry starts at 0 and the increment returns the old
    // count, so just the first occurrence raises uniquecharacters: "aab" adds 2 to it in a fresh
    // map.
    for (char32_t c : Utf8::decode(text))
        if (s.charcodemap[static_cast<int>(c)]++ == 0) ++s.uniquecharacters;
}

// Returns the entry for text, or text itself when there is none, so a missing translation shows up
// as the source text instead of an empty one.
std::string MyLocale::translate(const std::string& text) {
    if (text.empty()) return "";
    State& s = state();
    const bool trace = BuildConfig::state().debug_tracemissingtranslations;
    // Before the first change of language there is no dictionary; v is then null and the text
    // counts as not found.
    if (const dyn::Value* v = s.dictionary ? s.dictionary->find(text) : nullptr) {
        s.translationresult = v->isString() ? v->asString() : dyn::Std::string(*v);
        // "***" marks an entry that has no translation yet, so the source text is returned. With
        // tracing on, the marker itself comes back and shows where such texts are.
        if (!trace && s.translationresult == "***") return text;
        return s.translationresult;
    }
    // English is not logged, because there the source text is already the right one.
    // reportedmissing limits the log to one line per text.
    if (s.currentlanguage != "en" && trace && !s.reportedmissing.count(text)) {
        lumenkit::Debug::log("Missing: " + text);
        s.reportedmissing[text] = true;
    }
    return text;
}

namespace {

dyn::ArrayPtr linesof(const std::string& text) {
    auto out = std::make_shared<dyn::Array>();
    // Moves each line out of the temporary list instead of copying it.
    for (auto& line : Game::splitandtrim(text)) out->emplace_back(std::move(line));
    return out;
}

} // namespace

// The array version of translate(). The result may be the very array the dictionary holds, so a
// caller that changes it changes the entry; translatearray() returns copies instead.
dyn::ArrayPtr MyLocale::translatearrayvalue(const std::string& text) {
    // An empty text is one empty line, not zero lines.
    if (text.empty()) return std::make_shared<dyn::Array>(1, dyn::Value(std::string()));
    State& s = state();
    // The English branch stores into this dictionary, so it has to exist.
    if (!s.arraydictionary) s.arraydictionary = std::make_shared<dyn::Dict>();
    const bool trace = BuildConfig::state().debug_tracemissingtranslations;
    const dyn::Value* found = s.arraydictionary->find(text);
    if (s.currentlanguage == "en") {
        if (found && found->isArray()) {
            s.arraytranslationresult = found->arrayPtr();
        } else {
            s.arraytranslationresult = linesof(text);
            // Kept, so the next call for this text returns the same array without splitting again.
            // It also makes arraytranslatationexists() true for the text.
            s.arraydictionary->set(text, dyn::Value::array(s.arraytranslationresult));
        }
        return s.arraytranslationresult;
    }
    if (found && found->isArray()) {
        s.arraytranslationresult = found->arrayPtr();
        const dyn::Array& a = *s.arraytranslationresult;
        // A lone "***" marks an untranslated entry, as in translate(). The source text comes back
        // as a single line here, not split.
        if (!trace && a.size() == 1 && a[0].isString() && a[0].asString() == "***")
            return std::make_shared<dyn::Array>(1, dyn::Value(text));
        return s.arraytranslationresult;
    }
    if (trace && !s.reportedmissing.count(text)) {
        lumenkit::Debug::log("Missing (in array translate): " + text);
        s.reportedmissing[text] = true;
    }
    // Not stored, unlike in English: an entry would make the text look translated to
    // arraytranslatationexists().
    return linesof(text);
}

std::vector<std::string> MyLocale::translatearray(const std::string& text) {
    std::vector<std::string> out;
    // The pointer keeps the array alive through the loop, even when it belongs to no dictionary.
    const dyn::ArrayPtr lines = translatearrayvalue(text);
    for (const dyn::Value& v : *lines) out.push_back(dyn::Std::string(v));
    return out;
}

// Replaces each {name} by the object's field of that name, lower-cased, and each "_" outside
// braces by a space. With a field damage of 3, "Deal_{Damage}_now" becomes "Deal 3 now".
std::string MyLocale::variablestring(const std::string& text, const dyn::Value& object) {
    std::string result, name;
    bool inside = false;
    for (char c : text) {
        if (!inside) {
            if (c == '{') {
                // Nothing is written until the closing brace, so a text that ends inside braces
                // loses that last part.
                inside = true;
                name.clear();
            } else {
                result += c == '_' ? ' ' : c;
            }
        } else if (c == '}') {
            inside = false;
            result += dyn::Std::string(dyn::Reflect::get(object, asciilower(name)));
        } else {
            // Underscores are kept here, since they belong to the field's name.
            name += c;
        }
    }
    return result;
}

std::string MyLocale::variabletranslate(const std::string& text, const dyn::Value& object) {
    // Translated first, because the dictionary's key is the text with its placeholders, and a
    // translation may put them in another order.
    return variablestring(translate(text), object);
}

std::string MyLocale::translate_minwidth(const std::string& text, int minimum) {
    std::string out = translate(text);
    // Counts characters, so accented letters do not shorten the padding: "né" with a minimum of 4
    // gets two spaces, though it has three bytes. A longer text is not cut.
    for (auto n = static_cast<long>(Utf8::length(out)); n < minimum; ++n) out += ' ';
    return out;
}

std::string MyLocale::translatetabled(const std::string& text) {
    const std::string key = reversesanitise(text);
    const std::string found = translate(key);
    // translate() returns the key when it finds nothing. Returning text in that case keeps "[;]"
    // and "~" off the screen.
    return found == key ? text : found;
}

// Tries the text as written, then in the tables' spelling. When neither has an entry, the result
// is the text in that second spelling.
std::string MyLocale::commamatchtranslate(const std::string& text) {
    if (translatationexists(text)) return translate(text);
    const std::string key = reversesanitise(text);
    lumenkit::Debug::log(text + " -> " + key);
    return translate(key);
}

// An empty text counts as translated, as there is nothing to translate. An entry of "***" counts
// too, because the key is there.
bool MyLocale::translatationexists(const std::string& text) {
    const State& s = state();
    return text.empty() || (s.dictionary && s.dictionary->has(text));
}

bool MyLocale::arraytranslatationexists(const std::string& text) {
    const State& s = state();
    return text.empty() || (s.arraydictionary && s.arraydictionary->has(text));
}

std::string MyLocale::mapped(const std::string& text, const std::string& lang, bool upper) {
    State& s = state();
    auto& map = upper ? s.uppermap : s.lowermap;
    // Filled at the first use of each direction and then kept in the state, so a reset of the
    // state drops it.
    if (!map) {
        map = std::make_unique<CaseMap>();
        upper ? Utf8Ext::fillLowerToUpperMap(*map) : Utf8Ext::fillUpperToLowerMap(*map);
    }
    // Works on code points, as the maps have those as keys. Each one is replaced by exactly one
    // other, so the number of characters stays the same.
    std::vector<char32_t> out = Utf8::decode(text);
    for (char32_t& c : out) {
        const int code = static_cast<int>(c);
        const int fixed =
            upper ? toUpperCaseLanguageFixes(code, lang) : toLowerCaseLanguageFixes(code, lang);
        // The language's own rule goes before the general map: in "tr" an "i" becomes 0x130, where
        // the map alone would give "I". Characters that neither knows stay as they are.
        if (fixed != code) {
            c = static_cast<char32_t>(fixed);
        } else if (auto it = map->find(c); it != map->end()) {
            c = it->second;
        }
    }
    return Utf8::encode(out);
}

std::string MyLocale::uppercase(const std::string& text, const std::optional<std::string>& lang) {
    // Without a language given, the current one decides.
    return mapped(text, lang.value_or(state().currentlanguage), true);
}

std::string MyLocale::lowercase(const std::string& text, const std::optional<std::string>& lang) {
    return mapped(text, lang.value_or(state().currentlanguage), false);
}

int MyLocale::toUpperCaseLanguageFixes(int code, const std::string& lang) {
    // Turkish pairs the dotted small i (0x69) with a dotted capital (0x130). An unchanged code
    // tells mapped() to use the general map.
    return lang == "tr" && code == 0x69 ? 0x130 : code;
}

int MyLocale::toLowerCaseLanguageFixes(int code, const std::string& lang) {
    return lang == "tr" && code == 0x130 ? 0x69 : code;
}

bool MyLocale::isstringenglish(const std::string& text) {
    // A test of the range, not of the language: "é" (233) and Cyrillic "ж" (1078) pass, while
    // Japanese "あ" (12354) does not. An empty text passes.
    for (char32_t c : Utf8::decode(text))
        if (c >= 1300) return false;
    return true;
}

bool MyLocale::ischarenglish(const std::string&) { return false; }

namespace {

using V = dyn::Value;

V dictvalue(const dyn::DictPtr& d) { return d ? V::map(d) : V(); }
// A script value that is no dictionary gives null, which the lookups treat as having no entries.
dyn::DictPtr dictof(const V& v) { return v.isDict() ? v.dictPtr() : nullptr; }

std::optional<std::string> language(const V& v) {
    // Null from a script means no language given, so uppercase() and lowercase() use the current
    // one.
    return v.isNull() ? std::nullopt : std::optional<std::string>(dyn::Std::string(v));
}

} // namespace

const dyn::Class& MyLocale::reflection() {
    State& s = state();
    // Built once. Plain fields are bound by address, so the State object must stay where it is.
    // Maps, dictionaries and the array result go through getter and setter pairs, which convert
    // between them and script values at each access.
    static const dyn::Class& cls =
        dyn::ClassBuilder<MyLocale>("MyLocale")
            .staticField(
                "locales", [] { return DynMaps::of(state().locales); },
                [](V v) { DynMaps::assign(state().locales, v); })
            .staticField("supportedlanguages", &s.supportedlanguages)
            .staticField("testlanguages", &s.testlanguages)
            .staticField("currentlanguage", &s.currentlanguage)
            .staticField("originallanguage", &s.originallanguage)
            .staticField("gamefont", &s.gamefont)
            .staticField("gamefontdouble", &s.gamefontdouble)
            .staticField("gamefontsmall", &s.gamefontsmall)
            .staticField("headerfontsmall", &s.headerfontsmall)
            .staticField("headerfont", &s.headerfont)
            .staticField("captionfont", &s.captionfont)
            .staticField("currentfont", &s.currentfont)
            .staticField("currentkerning", &s.currentkerning)
            .staticField("folder", &s.folder)
            .staticField("logoname", &s.logoname)
            .staticField("tickertextspeed", &s.tickertextspeed)
            .staticField("minwidth", &s.minwidth)
            .staticField(
                "dictionary", [] { return dictvalue(state().dictionary); },
                [](V v) { state().dictionary = dictof(v); })
            .staticField(
                "arraydictionary", [] { return dictvalue(state().arraydictionary); },
                [](V v) { state().arraydictionary = dictof(v); })
            .staticField("translationresult", &s.translationresult)
            .staticField(
                "arraytranslationresult",
                [] {
                    const auto& a = state().arraytranslationresult;
                    // No result yet reads as null, not as an empty array.
                    return a ? V::array(a) : V();
                },
                [](V v) { state().arraytranslationresult = v.isArray() ? v.arrayPtr() : nullptr; })
            .staticField(
                "reportedmissing", [] { return DynMaps::of(state().reportedmissing); },
                [](V v) { DynMaps::assign(state().reportedmissing, v); })
            .staticField(
                "charcodemap", [] { return DynMaps::of(state().charcodemap); },
                [](V v) { DynMaps::assign(state().charcodemap, v); })
            .staticField("uniquecharacters", &s.uniquecharacters)
            .staticMethod("init", &MyLocale::init)
            .staticMethod("getSystemLocaleLanguage", &MyLocale::getSystemLocaleLanguage)
            .staticMethod("haslanguage", &MyLocale::haslanguage)
            .staticMethod("converttoassetstring", &MyLocale::converttoassetstring)
            .staticMethod("convertsystemtorollmirelangstring",
                          &MyLocale::convertsystemtorollmirelangstring)
            .staticMethod("languagename", &MyLocale::languagename)
            .staticMethod("changeto", &MyLocale::changeto)
            .defaults({V(), V(true)})
            .staticMethod("reloadalltext", &MyLocale::reloadalltext)
            .staticMethod("getcolumn",
                          [](V table, std::string header) {
                              // Copies the script's array of columns into the table type
                              // getcolumn() takes. A value that is no array leaves the table
                              // without columns, so getcolumn() raises its error for the missing
                              // header.
                              lumenkit::Data::Table<std::string> t;
                              if (table.isArray())
                                  for (const V& col : table.asArray())
                                      t.push_back(
                                          dyn::Convert<std::vector<std::string>>::from(col));
                              return getcolumn(t, header);
                          })
            .staticMethod("loadstrings", &MyLocale::loadstrings)
            .staticMethod("reversesanitise", &MyLocale::reversesanitise)
            .staticMethod("optimise_checkstring", &MyLocale::optimise_checkstring)
            .staticMethod("translate", &MyLocale::translate)
            .staticMethod("translatearray",
                          [](std::string text) { return V::array(translatearrayvalue(text)); })
            .staticMethod("variablestring", &MyLocale::variablestring)
            .staticMethod("variabletranslate", &MyLocale::variabletranslate)
            .staticMethod("translate_minwidth", &MyLocale::translate_minwidth)
            .staticMethod("commamatchtranslate", &MyLocale::commamatchtranslate)
            .staticMethod("translatationexists", &MyLocale::translatationexists)
            .staticMethod("arraytranslatationexists", &MyLocale::arraytranslatationexists)
            .staticMethod("uppercase",
                          [](std::string text, V lang) { return uppercase(text, language(lang)); })
            .staticMethod("lowercase",
                          [](std::string text, V lang) { return lowercase(text, language(lang)); })
            .staticMethod("toUpperCaseLanguageFixes", &MyLocale::toUpperCaseLanguageFixes)
            .staticMethod("toLowerCaseLanguageFixes", &MyLocale::toLowerCaseLanguageFixes)
            .staticMethod("isstringenglish", &MyLocale::isstringenglish)
            .staticMethod("ischarenglish", &MyLocale::ischarenglish)
            .build();
    return cls;
}

void MyLocale::registerclasses() {
    // Called for their effect of building the class descriptions; the returned references are not
    // needed.
    reflection();
    LocaleData::reflection();
    LocaleFont::reflection();
    Symbol::reflection();
    Utf8Ext::reflection();
}
