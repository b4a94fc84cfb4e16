#!/usr/bin/env python3
"""Pools the Jester's fights of runsim reports made with --jester, one report a character
(any episodes): for each of his floors and each hero, the fights the hero won against him,
per simulated player, and how many heroes fall in the band a balanced Jester leaves them.

    tools/runsim/pooljester.py j2_Warrior_1.md j2_Warrior_2.md ... j6_Witch_6.md
"""
import collections
import math
import re
import sys

from poolfighters import byplayer, tablerows

BAND = (20, 70)


def floorof(text):
    found = re.search(r"--jester (\d+)", text)
    return int(found.group(1)) if found else None


def heroesof(text):
    _, rows = tablerows(text, "## By character and episode")
    return {cells[0] for cells in rows}


def pool(reports):
    """(floor, hero, player) -> [fights, fights the hero won]."""
    tally = collections.defaultdict(lambda: [0, 0.0])
    for path in reports:
        with open(path) as f:
            text = f.read()
        floor, heroes = floorof(text), heroesof(text)
        if floor is None or len(heroes) != 1:
            sys.exit(f"{path}: not a report of one character's jester runs")
        header, rows = tablerows(text, "## By fighter")
        hero = next(iter(heroes))
        for cells in rows:
            if cells[0] != "Jester":
                continue
            for player, fights, won in byplayer(header, cells):
                entry = tally[(floor, hero, player)]
                entry[0] += fights
                entry[1] += won
    return tally


def wilson(fights, won, z=1.96):
    """The 95% interval of a share, in percent; it stays inside 0-100 for small counts."""
    share = won / fights
    middle = (share + z * z / (2 * fights)) / (1 + z * z / fights)
    half = z * math.sqrt(share * (1 - share) / fights + z * z / (4 * fights * fights))
    half /= 1 + z * z / fights
    return 100 * (middle - half), 100 * (middle + half)


def cell(fights, won):
    if fights == 0:
        return "-", False
    rate = 100 * won / fights
    inside = BAND[0] <= rate <= BAND[1]
    low, high = wilson(fights, won)
    return f"{round(won)}/{fights} ({rate:.0f}%, {low:.0f}-{high:.0f})", inside


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    tally = pool(argv[1:])
    floors = sorted({f for f, _, _ in tally})
    heroes = sorted({h for _, h, _ in tally})
    for player in sorted({p for _, _, p in tally}):
        print(f"{player} player, fights won by the hero ({BAND[0]}-{BAND[1]}% is inside):\n")
        print("| floor | " + " | ".join(heroes) + " | pooled | inside |")
        print("|---|" + "---|" * (len(heroes) + 2))
        for floor in floors:
            cells, inside, fights, won = [], 0, 0, 0.0
            for hero in heroes:
                n, w = tally.get((floor, hero, player), (0, 0.0))
                text, ok = cell(n, w)
                cells.append(text)
                inside += ok
                fights, won = fights + n, won + w
            print(f"| {floor} | " + " | ".join(cells) + f" | {cell(fights, won)[0]} | "
                  f"{inside} of {len(heroes)} |")
        print()


if __name__ == "__main__":
    main(sys.argv)
