#!/usr/bin/env python3
"""Pools the "By fighter" tables of several runsim reports (one a level, say) into one
table: each fighter's fights and how often it was beaten, per simulated player, with its
dungeon level and the band a balanced fighter of its kind falls in.

    tools/runsim/poolfighters.py data/text/fighters.csv runs_1.md ... runs_6.md
"""
import collections
import csv
import sys

ORDINARY = (40, 99)
BOSS = (30, 80)


def fighterrows(path):
    with open(path, newline="") as f:
        return {r["name"]: r for r in csv.DictReader(f)}


def tablerows(text, heading):
    part = text.split(heading, 1)[1].split("\n## ", 1)[0]
    rows = [l for l in part.splitlines() if l.startswith("|")]
    split = lambda l: [c.strip() for c in l.strip().strip("|").split("|")]
    return split(rows[0]), [split(l) for l in rows[2:]]


def beaten(text, fights):
    """The fights won from "k/n (p%)"; an older report's bare "p%" gives them rounded."""
    if text == "-":
        return 0
    if "/" in text:
        return int(text.split("/", 1)[0])
    return fights * float(text.rstrip("%")) / 100


def byplayer(header, cells):
    """A fighter row's (player, fights, fights the fighter was beaten) for each player."""
    for i, name in enumerate(header):
        if name.endswith(": fights") and cells[i] not in ("", "-"):
            fights = int(cells[i])
            yield name.split(":")[0], fights, beaten(cells[i + 1], fights)


def pool(reports):
    tally = collections.defaultdict(lambda: [0, 0.0])
    for path in reports:
        with open(path) as f:
            header, rows = tablerows(f.read(), "## By fighter")
        for cells in rows:
            for player, fights, won in byplayer(header, cells):
                entry = tally[(cells[0], player)]
                entry[0] += fights
                entry[1] += won
    return tally


def cell(fights, beaten, band):
    if fights == 0:
        return "-"
    rate = 100 * beaten / fights
    mark = "" if band[0] <= rate <= band[1] else (" above" if rate > band[1] else " below")
    return f"{round(beaten)}/{fights} ({rate:.1f}%){mark}"


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    table = fighterrows(argv[1])
    tally = pool(argv[2:])
    players = sorted({p for _, p in tally})
    names = sorted({n for n, _ in tally}, key=lambda n: (table.get(n, {}).get("level", "?"), n))
    print("| dungeon level | fighter | boss | band | "
          + " | ".join(f"{p}: beaten" for p in players) + " |")
    print("|---|---|---|---|" + "---|" * len(players))
    for name in names:
        row = table.get(name, {})
        boss = row.get("boss?", "").strip().upper() == "YES"
        band = BOSS if boss else ORDINARY
        cells = [cell(*tally.get((name, p), (0, 0.0)), band) for p in players]
        print(f"| {row.get('level', '?')} | {name} | {'yes' if boss else ''} | "
              f"{band[0]}-{band[1]}% | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main(sys.argv)
