#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "elements/special/JudgementCategoryMatches.h"
#include "elements/special/NonRandomTurn.h"
#include "elements/special/ZizaRavaJudgements.h"

namespace dyn {
class Class;
}

namespace elements {

class Fighter;
namespace templates {
class FighterTemplate;
}

// The final boss, built in code: three judgement turns aimed at the player's party, the
// Wheel of Fortune with its commands, then a final phase once she is worn down. Every die
// she rolls shows 6, so her next move is known. She also owns her fight's camera moves.
class ZizaRavaEnemy {
public:
    using FighterPtr = std::shared_ptr<Fighter>;
    using Members = std::vector<JudgementCategoryMatches::Ptr>;

    struct State {
        bool active = false; // her encounter is set up for this run
        double camera_top = 0;
        double camera_bottom = 0;
        NonRandomTurn::Ptr lastturn;
        std::vector<NonRandomTurn::Ptr> turnlist;
        std::string zizaravaintro;
        std::map<std::int32_t, std::string> firstwordmap;
        std::map<std::int32_t, std::string> lastwordmap;
        std::map<std::int32_t, std::string> contestantresponsewordmap;
        std::string combatphase; // the music phase event of her fight
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    static std::shared_ptr<templates::FighterTemplate> gettemplate();
    static NonRandomTurn::Ptr getnextturn();
    static void startcombat(const FighterPtr& fighter);
    static void startturn(const FighterPtr& fighter);
    static void endturn(const FighterPtr& fighter);
    static void runstartturnscript(const std::string& turn);
    static void runendturnscript(const std::string& turn);
    static void removeallequipment(const FighterPtr& fighter);
    // Her fixed dice end.
    static void endcombat();
    static void update();
    static void preloadassets();
    // Her line of that number, trimmed; empty when there is none.
    static std::string firstword(std::int32_t key);

    static void scrollup_intro();
    static void scrolldown_intro();
    static void scrollup_endturn();
    static void scrollup_previewmoves();
    static void scrolldown_previewmoves();
    static void scrollup_gamecomplete();
    // Her fight won: her command panel slides away for good and the view rises to her stage,
    // where her last words are shown; nothing outside her fight or once risen.
    static void showfall();

    // Six judgement card names for her first three turns, the last chosen first.
    static std::vector<std::string> getjudgementcards();
    // The member's categories, those covering most of the party first (stable).
    static std::vector<std::string>&
    sortjudgementsbymostspecific(std::vector<std::string>& categories,
                                 const std::vector<ZizaRavaJudgements::Ptr>& judgements);
    // Three members of different names, one from each list, or an empty list.
    static Members getuniquelist(Members& a, Members& b, Members& c);
    static Members getsecondelementuniquelist(Members& a, Members& b, Members& c);

    static const dyn::Class& reflection();

private:
    static void setupturn(const FighterPtr& fighter);
};

} // namespace elements
