#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "dyn/Value.h"
#include "lumenkit/Data.h"

namespace dyn {
class Class;
}
class LocaleData;
class LocaleFont;

// The localisation of the whole program: the languages, the current one with its fonts
// and translation tables, the lookups every shown text passes through, and case mapping.
class MyLocale {
public:
    using CaseMap = std::unordered_map<char32_t, char32_t>;
    // The least size of a line a player reads during a run, on the 3840 x 2160 stage: 14
    // pixels at 1280 x 720, 21 at 1920 x 1080.
    static constexpr double READABLESIZE = 42;
    // The least size of the game font's lines around a run (the front end's notes, lists,
    // descriptions and tooltips): 14 pixels of type at 1280 x 720, as the run's own lines.
    static constexpr double LEGIBLESIZE = 42;
    // The front end's choices read at a glance (the language list, the editor's warning, the
    // boxes a player ticks): 15 pixels of the game font at 1280 x 720.
    static constexpr double CHOICESIZE = 45;
    // A note a player reads on a dark ground (a button's note, a panel's figures, a slot's
    // hint, a cutscene's spoken line): 16 pixels of the game font at 1280 x 720, its lines 14 tall
    // from top to foot.
    static constexpr double NOTESIZE = 48;
    // Small counts and captions a player reads at a glance (the backpack's room, the flee
    // countdown's caption, the Robot's panel): 16 pixels at 1280 x 720.
    static constexpr double COUNTSIZE = 48;
    // The fight's headings over its plates (the enemy's moves, the fighters' names and their
    // dice and gold counts): 20 pixels at 1280 x 720, their capitals as tall as the cards'
    // rules; at 16 they read smaller than the cards under them.
    static constexpr double HEADINGSIZE = 60;
    // The status bar's lines and the party's count under it, in the display face: its
    // capitals 14 pixels tall at 1280 x 720, as the counts beside the fight's bars read.
    static constexpr double BARSIZE = 63;
    // A button's label and a speaker's name, in the display face: capitals of 15 pixels.
    static constexpr double LABELSIZE = 62;
    // The cards' rules lines, larger than the other small texts so that the symbols inside
    // them read at a glance: 17 pixels at 1280 x 720.
    static constexpr double RULESSIZE = 51;

    struct State {
        // Every loaded language's record by folder name.
        std::map<std::string, std::shared_ptr<LocaleData>> locales;
        // The lines of the language list, in file order.
        std::vector<std::string> supportedlanguages;
        // What the developer language-cycling key steps through.
        std::vector<std::string> testlanguages;
        std::string currentlanguage;
        std::string originallanguage;
        // Copies of the current language's six font roles.
        std::shared_ptr<LocaleFont> gamefont, gamefontdouble, gamefontsmall, headerfontsmall,
            headerfont, captionfont;
        // The small game font grown to the readable size: cards, the fight's and the map's labels.
        std::shared_ptr<LocaleFont> readablefont;
        // The readable font grown to the rules' size: the cards' rules lines.
        std::shared_ptr<LocaleFont> rulesfont;
        // The game font grown to the legible size: the front end's small lines.
        std::shared_ptr<LocaleFont> legiblefont;
        // The game font grown to the choice size: the front end's options and checkboxes.
        std::shared_ptr<LocaleFont> choicefont;
        // The game font grown to the note size: notes under buttons, panels' figures, hints,
        // the cutscenes' speech boxes.
        std::shared_ptr<LocaleFont> notefont;
        // The header font grown to the count size: small counts and captions.
        std::shared_ptr<LocaleFont> countfont;
        // The header font grown to the heading size: the fight's plates' headings and counts.
        std::shared_ptr<LocaleFont> headingfont;
        // The header font grown to the bar's size: the status bar under the map and shops.
        std::shared_ptr<LocaleFont> barfont;
        // The header font grown to the label size: buttons' labels and speakers' names.
        std::shared_ptr<LocaleFont> labelfont;
        // The font made current last, and its kerning.
        std::shared_ptr<LocaleFont> currentfont;
        double currentkerning = 0;
        // "locale/<id>/": the current language's tables are read below data/text/ + this.
        std::string folder;
        std::string logoname;
        double tickertextspeed = 0;
        int minwidth = 0;
        // English text to translation, and to translated lines (arrays of texts).
        dyn::DictPtr dictionary;
        dyn::DictPtr arraydictionary;
        std::string translationresult;
        dyn::ArrayPtr arraytranslationresult;
        // Texts already reported as missing a translation.
        std::map<std::string, bool> reportedmissing;
        // Character code to occurrences, for the character count of translators' tools.
        std::map<int, int> charcodemap;
        int uniquecharacters = 0;
        // Built on first use from the generated tables; the same for every language.
        std::unique_ptr<CaseMap> uppermap, lowermap;
        // Where the system locale comes from: the platform unless a test sets it.
        std::function<std::string()> systemlocale;
        void reset();
    };
    static State& state();
    static void reset() { state().reset(); }

    // Languages and language switching.
    static void init(const std::string& lang);
    // False (and nothing changed) when lang has no record or its tables cannot be read.
    static bool changeto(const std::string& lang, bool save = true);
    static bool haslanguage(const std::string& lang);
    // The pseudo-language made from English to find texts left untranslated: the translator's
    // tool, not a language for players.
    static constexpr const char* PSEUDOLANGUAGE = "qps";
    static bool ispseudolanguage(const std::string& lang) { return lang == PSEUDOLANGUAGE; }
    static std::string languagename(const std::string& language, const std::string& inlanguage);
    static void reloadalltext();
    // The system locale's language code alone ("pt" of "pt-BR"); "en" when there is none.
    static std::string getSystemLocaleLanguage();
    // The language folder the system locale asks for, its country counted ("br" for "pt-BR").
    static std::string systemlanguagefolder();
    static std::string convertsystemtorollmirelangstring(const std::string& code);
    static std::string converttoassetstring(const std::string& lang);

    // Translation tables.
    static void loadstrings(const std::string& lang);
    static int getcolumn(const lumenkit::Data::Table<std::string>& table,
                         const std::string& header);
    static std::string reversesanitise(const std::string& text);
    static void optimise_checkstring(const std::string& text);

    // Lookup and placeholders.
    static std::string translate(const std::string& text);
    // Looks a text up in the tables' form of it ("[;]" for a comma, "~" for a double quote),
    // without a word to the log: the text as written where no language changes it.
    static std::string translatetabled(const std::string& text);
    static std::vector<std::string> translatearray(const std::string& text);
    // The same lines as one shared array: English splits are cached and returned again.
    static dyn::ArrayPtr translatearrayvalue(const std::string& text);
    static std::string variablestring(const std::string& text, const dyn::Value& object);
    static std::string variabletranslate(const std::string& text, const dyn::Value& object);
    static std::string translate_minwidth(const std::string& text, int minimum);
    static std::string commamatchtranslate(const std::string& text);
    static bool translatationexists(const std::string& text);
    static bool arraytranslatationexists(const std::string& text);

    // Case mapping; lang defaults to the current language.
    static std::string uppercase(const std::string& text,
                                 const std::optional<std::string>& lang = std::nullopt);
    static std::string lowercase(const std::string& text,
                                 const std::optional<std::string>& lang = std::nullopt);
    static int toUpperCaseLanguageFixes(int code, const std::string& lang);
    static int toLowerCaseLanguageFixes(int code, const std::string& lang);
    static bool isstringenglish(const std::string& text);
    static bool ischarenglish(const std::string& character);

    static const dyn::Class& reflection();
    // Registers MyLocale, LocaleData, LocaleFont, Symbol and _Locale.Utf8Ext by name.
    static void registerclasses();

private:
    struct Tables {
        dyn::DictPtr dictionary, arraydictionary;
    };
    // The system locale as the platform (or a test) gives it: "pt-BR", "de", "".
    static std::string systemlocalecode();
    static void swapdictionaries(Tables tables);
    static void buildrecords();
    static void linkalternates();
    static void applylanguage(const std::string& lang, const LocaleData& record, Tables tables);
    static std::string mapped(const std::string& text, const std::string& lang, bool upper);
};
