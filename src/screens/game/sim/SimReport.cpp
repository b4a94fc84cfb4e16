/*
 * Adds up fight and run results into tallies and prints them as Markdown tables or an SVG chart.
 * One result goes into several tallies at once, each grouped its own way and then by player, so
 * the tables only read sums. Results can also be written as tab-separated lines and read back,
 * which ends in the same add calls. Players and fighters are shown in the order they were first
 * added, and a single run switches the level figures from fights won to runs won.
 */
#include "game/sim/SimReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "game/sim/SimChart.h"

namespace {

// Empty fields are kept, so positions hold: two tabs in a row give an empty field between them,
// and an empty line gives one empty field. The views point into the caller's text, which must
// outlive them.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const auto end = line.find('\t', start);
        out.push_back(line.substr(start, end == line.npos ? line.npos : end - start));
        if (end == line.npos) return out;
        start = end + 1;
    }
}

bool number(std::string_view text, std::int32_t& out) {
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12x", an empty field and a value too large for 32 bits
    // all fail. After a failure out may still have been written ("12x" leaves 12), so use it only
    // on true.
    return ec == std::errc() && at == text.data() + text.size();
}

std::string percent(std::int32_t part, std::int32_t whole) {
    if (whole == 0) return "-";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f%%", 100.0 * part / whole);
    return buf;
}

// "k/n (p%)": the count beside the share, since a share near a bound hides in its rounding.
std::string share(std::int32_t part, std::int32_t whole) {
    if (whole == 0) return "-";
    // 199 of 200 reads "199/200 (100%)": the count shows the one that was lost.
    return std::to_string(part) + "/" + std::to_string(whole) + " (" + percent(part, whole) + ")";
}

// "lo-hi%": the 95% interval of a share.
std::string interval(std::int32_t part, std::int32_t whole) {
    // SimChart gives 0 to 100 for no results; a table shows a dash instead.
    if (whole == 0) return "-";
    const SimChart::Interval i = SimChart::interval(part, whole);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f-%.0f%%", i.low, i.high);
    return buf;
}

std::string mean(std::int32_t sum, std::int32_t n) {
    if (n == 0) return "-";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(sum) / n);
    return buf;
}

// The fighters that beat the player most, most first, at most three.
std::string lostto(const std::map<std::string, std::int32_t>& losses) {
    // The map is walked in name order and the sort is stable, so ties stay alphabetical: A 2, B 5,
    // C 2, D 2 gives "B 5, A 2, C 2".
    std::vector<std::pair<std::string, std::int32_t>> list(losses.begin(), losses.end());
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string out;
    for (std::size_t i = 0; i < list.size() && i < 3; ++i)
        out += (out.empty() ? "" : ", ") + list[i].first + " " + std::to_string(list[i].second);
    return out.empty() ? "-" : out;
}

std::string row(const std::vector<std::string>& cells) {
    std::string out = "|";
    for (const auto& c : cells) out += " " + c + " |";
    return out + "\n";
}

std::string rule(std::size_t n) {
    std::string out = "|";
    for (std::size_t i = 0; i < n; ++i) out += "---|";
    return out + "\n";
}

} // namespace

void SimReport::seen(const std::string& player) {
    // The order of this list is the order of the table columns, and its first player is the one
    // charted.
    if (std::find(players.begin(), players.end(), player) == players.end())
        players.push_back(player);
}

void SimReport::add(const Fight& f) {
    seen(f.player);
    // One fight counts in three tallies, so sums must not be added across the groupings.
    for (Tally* t : {&episodes[{f.character, f.episode}][f.player], &levels[f.episode][f.player],
                     &fighters[f.fighter][f.player]}) {
        ++t->fights;
        t->fightswon += f.won;
        t->turns += f.turns;
        t->damage += f.damage;
        t->boss = f.boss;
        // The cost is capped at the whole health: 45 damage against 30 health counts as 1, not
        // 1.5. Fights left out here are not in ordinary either, so the mean divides by the right
        // count.
        if (!f.boss && f.health > 0) {
            ++t->ordinary;
            t->ordinarycost += std::min(1.0, static_cast<double>(f.damage) / f.health);
        }
        if (!f.won) ++t->lostto[f.fighter];
    }
    if (std::find(fighterorder.begin(), fighterorder.end(), f.fighter) == fighterorder.end())
        fighterorder.push_back(f.fighter);
}

void SimReport::add(const Run& r) {
    seen(r.player);
    // From here on the level figures count runs for all players; one who has only fights shows a
    // dash there.
    hasruns = true;
    for (Tally* t : {&episodes[{r.character, r.episode}][r.player], &levels[r.episode][r.player]}) {
        ++t->runs;
        t->won += r.won;
        t->floors += r.floors;
    }
}

std::string SimReport::line(const Fight& f) {
    // addline() reads these ten fields by position, so a change of order or number must be made in
    // both. Names must hold no tab.
    return "fight\t" + f.player + "\t" + f.character + "\t" + std::to_string(f.episode) + "\t" +
           f.fighter + "\t" + (f.won ? "1" : "0") + "\t" + std::to_string(f.turns) + "\t" +
           std::to_string(f.damage) + "\t" + std::to_string(f.health) + "\t" + (f.boss ? "1" : "0");
}

std::string SimReport::line(const Run& r) {
    return "run\t" + r.player + "\t" + r.character + "\t" + std::to_string(r.episode) + "\t" +
           (r.won ? "1" : "0") + "\t" + std::to_string(r.floors);
}

bool SimReport::addline(std::string_view text) {
    const auto f = fields(text);
    std::int32_t episode = 0, a = 0, b = 0, c = 0, health = 0, boss = 0;
    // The field count is tested first, which keeps the indexes in range. Nothing is added until
    // every number has parsed, so a bad line leaves the tallies untouched.
    if (f.size() == 10 && f[0] == "fight" && number(f[3], episode) && number(f[5], a) &&
        number(f[6], b) && number(f[7], c) && number(f[8], health) && number(f[9], boss)) {
        add(Fight{std::string(f[1]), std::string(f[2]), episode, std::string(f[4]), a != 0, b, c,
                  health, boss != 0});
        return true;
    }
    if (f.size() == 6 && f[0] == "run" && number(f[3], episode) && number(f[4], a) &&
        number(f[5], b)) {
        add(Run{std::string(f[1]), std::string(f[2]), episode, a != 0, b});
        return true;
    }
    return false;
}

std::string SimReport::episodetable() const {
    std::vector<std::string> head{"character", "episode"};
    for (const auto& p : players) {
        // These headings and the cells below must be added in the same order and under the same
        // test, or the columns shift.
        if (hasruns) head.insert(head.end(), {p + ": runs won", p + ": floors"});
        head.insert(head.end(), {p + ": fights won", p + ": turns/fight", p + ": lost to"});
    }
    std::string out = row(head) + rule(head.size());
    for (const auto& [key, byplayer] : episodes) {
        std::vector<std::string> cells{key.first, std::to_string(key.second)};
        for (const auto& p : players) {
            const auto at = byplayer.find(p);
            // A player with no results here gets an empty tally, whose cells keep the later
            // columns in place.
            const Tally t = at == byplayer.end() ? Tally() : at->second;
            if (hasruns) cells.insert(cells.end(), {share(t.won, t.runs), mean(t.floors, t.runs)});
            cells.insert(cells.end(), {percent(t.fightswon, t.fights), mean(t.turns, t.fights),
                                       lostto(t.lostto)});
        }
        out += row(cells);
    }
    return out;
}

std::string SimReport::leveltable() const {
    std::vector<std::string> head{"level"};
    for (const auto& p : players)
        head.insert(head.end(), {p + (hasruns ? ": runs won" : ": fights won"), p + ": of",
                                 p + ": 95% interval", p + ": ordinary fight costs"});
    std::string out = row(head) + rule(head.size());
    for (const auto& [level, byplayer] : levels) {
        std::vector<std::string> cells{std::to_string(level)};
        for (const auto& p : players) {
            const auto at = byplayer.find(p);
            const Tally t = at == byplayer.end() ? Tally() : at->second;
            const std::int32_t won = hasruns ? t.won : t.fightswon;
            const std::int32_t all = hasruns ? t.runs : t.fights;
            // The mean share of the hero's health an ordinary fight took.
            char cost[16] = "-";
            // Costs of 0.2, 0.5 and 1 sum to 1.7, shown as 57%.
            if (t.ordinary > 0)
                std::snprintf(cost, sizeof cost, "%.0f%%", 100 * t.ordinarycost / t.ordinary);
            cells.insert(cells.end(),
                         {percent(won, all), std::to_string(all), interval(won, all), cost});
        }
        out += row(cells);
    }
    return out;
}

std::string SimReport::fightertable() const {
    std::vector<std::string> head{"fighter"};
    for (const auto& p : players)
        head.insert(head.end(),
                    {p + ": fights", p + ": beaten", p + ": turns", p + ": damage taken"});
    std::string out = row(head) + rule(head.size());
    for (const auto& name : fighterorder) {
        // at() finds every name, since add() fills fighters and fighterorder together.
        const auto& byplayer = fighters.at(name);
        std::vector<std::string> cells{name};
        for (const auto& p : players) {
            const auto at = byplayer.find(p);
            const Tally t = at == byplayer.end() ? Tally() : at->second;
            cells.insert(cells.end(), {std::to_string(t.fights), share(t.fightswon, t.fights),
                                       mean(t.turns, t.fights), mean(t.damage, t.fights)});
        }
        out += row(cells);
    }
    return out;
}

std::string SimReport::markdown(const std::string& title, const std::string& command) const {
    return "# " + title + "\n\nMade by `" + command + "`.\n\n## By level\n\n" + leveltable() +
           "\n## By character and episode\n\n" + episodetable() + "\n## By fighter\n\n" +
           fightertable();
}

// The targets: level 1 at least 70% of runs won, the last level 20-60%; fights without runs
// have no level target. Fighters: a boss 30-80%, an ordinary fighter 40-99%. The first
// player's figures are drawn.
std::string SimReport::chart(const std::string& title) const {
    std::vector<SimChart::Share> bylevel, byfighter;
    // front() needs at least one player; without any, the chart has two empty panels.
    if (players.empty()) return SimChart::svg(title, bylevel, byfighter);
    const std::string& p = players.front();
    for (const auto& [level, byplayer] : levels) {
        const auto at = byplayer.find(p);
        const Tally t = at == byplayer.end() ? Tally() : at->second;
        SimChart::Share s{"level " + std::to_string(level), hasruns ? t.won : t.fightswon,
                          hasruns ? t.runs : t.fights};
        // Other levels keep the band 0 to 100, which no interval can fall outside, so they are not
        // drawn red.
        if (hasruns && level == 1) s.low = 70;
        if (hasruns && level == 6) s.low = 20, s.high = 60;
        bylevel.push_back(s);
    }
    for (const auto& name : fighterorder) {
        const auto& byplayer = fighters.at(name);
        const auto at = byplayer.find(p);
        // A fighter the first player never met gets no row, while a level without results still
        // gets one.
        if (at == byplayer.end()) continue;
        const Tally& t = at->second;
        // A boss beaten 9 times in 10 is not red, as its interval starts at 59.6, below 80; 90 in
        // 100 starts at 82.6 and is.
        byfighter.push_back({name + (t.boss ? " (boss)" : ""), t.fightswon, t.fights,
                             t.boss ? 30.0 : 40.0, t.boss ? 80.0 : 99.0});
    }
    return SimChart::svg(title + " (" + p + ")", bylevel, byfighter);
}
