#include <gtest/gtest.h>

#include <string>

#include "game/locale/LineBreaks.h"

namespace {

// The line with a bar at each break.
std::string marked(const std::string& line) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at : LineBreaks::of(line)) {
        out += line.substr(from, at - from) + "|";
        from = at;
    }
    return out + line.substr(from);
}

TEST(LineBreaksTest, BreaksWhereEachScriptAllows) {
    struct Case {
        const char* line;
        const char* breaks;
    };
    const Case cases[] = {
        {"Take 3 damage.", "Take| 3| damage."},
        {"", ""},
        // Japanese and Chinese break between characters, not before closing marks nor
        // after opening ones; the long-vowel mark and small kana stay with what they follow.
        {"剣で攻撃する。", "剣|で|攻|撃|す|る。"},
        {"「勇者」が来た！", "「勇者」|が|来|た！"},
        {"ダメージを受けた、ちょっと", "ダ|メー|ジ|を|受|け|た、|ちょっ|と"},
        {"中文（简体）", "中|文|（简|体）"},
        {"你好，世界。", "你|好，|世|界。"},
        // Korean breaks at spaces alone.
        {"체력을 3 회복합니다.", "체력을| 3| 회복합니다."},
        // Markup stays whole and goes with Latin text beside it.
        {"[sword]<d6>のダメージ", "[sword]<d6>|の|ダ|メー|ジ"},
        {"攻撃[sword]を", "攻|撃|[sword]|を"},
        {"Deal [sword]<d6> damage", "Deal| [sword]<d6>| damage"},
        {"[two words] 剣", "[two words]| 剣"},
        {"HPを3回復", "HP|を|3|回|復"},
        // A quoted name stays whole in each language's marks; a quoted sentence breaks.
        {"«Путь к модам» выбирает", "«Путь к модам»| выбирает"},
        {"Le bouton « Chemin des mods » choisit", "Le| bouton| « Chemin des mods »| choisit"},
        {"Mit „Neuer Mod“ oder “Mod path” und \"Load Mods\" los",
         "Mit| „Neuer Mod“| oder| “Mod path”| und| \"Load Mods\"| los"},
        {"«one two three four five six seven» x", "«one| two| three| four| five| six| seven»| x"},
        {"a \" b", "a| \"| b"},
        {"「MODのパス」で選ぶ", "「MODのパス」|で|選|ぶ"},
        {"「一二三四五六七八九十一二三四五六」だ",
         "「一|二|三|四|五|六|七|八|九|十|一|二|三|四|五|六」|だ"},
    };
    for (const Case& c : cases) EXPECT_EQ(marked(c.line), c.breaks) << c.line;
}

} // namespace
