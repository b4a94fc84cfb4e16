#!/usr/bin/env python3
"""Counts how alike the base cards of data/text/equipment.csv are.

    tools/cardshapes.py [DATA_TEXT_FOLDER] [--list] [--check]

A base card is a row whose name holds no "_" (a variant) and no "@" (a fight's own copy).
It prints:
- the groups of base cards that share description, slots and scripts under other names,
  each card marked with where a player can own it;
- the description shapes (numbers, dice faces and symbols taken out) held by more than one
  card, largest first (every shape with --list);
- how many base cards do nothing but plain damage, among all and among the ownable.
A player owns a card when a hero starts with it (episodes, the finale's party), a level-up
reward, a chest, prize, shop or trade of a floor generator gives it, the bear's pool holds it
(src/model/game/rules/GameBear.cpp), or it is a Witch spell; a shop of "mixed" goods
(Rules.mixedupshops) may sell any card that is not special, which is counted apart.
A group may hold one card a player can reach (owned or sold in a mixed shop) beside
enemies' own cards; with --check it exits 1 when a group holds two that a player can reach.
"""

import csv
import os
import re
import sys
from collections import defaultdict

SCRIPTS = ("script: on execute", "script: on fury", "script: before combat")
# The bear's cards are named in code, not in a table.
BEAR = ("Bear Maul", "Bear Roar", "Bear Charge", "Bear Hug", "Hibernate", "Picnic Basket",
        "Marmalade", "Honey", "Bear Trap", "Bearpick", "Bear Swipe")
PLAIN_ATTACK = re.compile(r"^attack\(\s*[d0-9*+\- ]+\s*\);$")


def rows(folder, name, delimiter=","):
    with open(os.path.join(folder, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter=delimiter))


def isbase(name):
    return "_" not in name and "@" not in name


def root(name):
    return name.strip().rstrip("+").strip()


def key(row):
    return (row["description"], row["slots"]) + tuple(row.get(s, "") for s in SCRIPTS)


def shape(description):
    s = re.sub(r"<d\d>", "<dN>", description)
    s = re.sub(r"\[(sword|shield)\]", "", s)
    return re.sub(r"\d+", "N", s)


def isplaindamage(row):
    return PLAIN_ATTACK.match(row["script: on execute"].strip()) is not None and not any(
        row.get(s, "").strip() for s in SCRIPTS[1:])


def owned(folder, cards):
    """Maps each ownable card to the places that give it."""
    where = defaultdict(set)

    def add(name, place):
        name = root(name)
        if name in cards:
            where[name].add(place)

    for e in rows(folder, "episodes.csv"):
        hero = e["character"]
        for n in e["equipment"].split("|"):
            add(n, "start:" + hero)
        for n in re.findall(r"~(?:locked)?equipment:([^~]*)~", e["script: define level up rewards"]):
            add(n, "reward:" + hero)
    for p in rows(folder, "finaleparty.csv"):
        for n in p["equipment"].split("|"):
            add(n, "finale:" + p["name"])
    generators = os.path.join(folder, "generators")
    for g in sorted(os.listdir(generators)):
        with open(os.path.join(generators, g), encoding="utf-8") as f:
            text = f.read()
        for quoted in re.findall(r'"([^"]*)"', text):
            for n in quoted.split(","):
                add(n, "floor:" + g.split(".")[0])
    for n in BEAR:
        add(n, "bear")
    for name, row in cards.items():
        if row["witch spell"].strip():
            add(name, "spell")
    return where


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "data", "text")
    table = rows(folder, "equipment.csv")
    cards = {r["name"]: r for r in table if isbase(r["name"])}
    where = owned(folder, cards)
    mixed = {n for n, r in cards.items() if r["special?"].strip() != "YES"}

    groups = defaultdict(list)
    for n, r in cards.items():
        groups[key(r)].append(n)
    shared = [g for g in groups.values() if len(g) > 1]
    print(f"base cards: {len(cards)}, ownable: {len(where)}, "
          f"in mixed shops (not special): {len(mixed)}")
    print(f"groups sharing description, slots and scripts: {len(shared)}")
    bad = 0
    for g in sorted(shared, key=lambda g: (-len(g), g)):
        found = [n for n in g if n in where or n in mixed]
        bad += len(found) > 1
        marks = ", ".join(
            n + (" [" + " ".join(sorted(where[n])) + "]" if n in where else "")
            + (" (mixed shops)" if n in mixed and n not in where else "") for n in g)
        print(f"  {cards[g[0]]['description']} / {cards[g[0]]['slots']}: {marks}")
    print(f"  groups holding two cards a player can reach: {bad}")

    shapes = defaultdict(list)
    for n, r in cards.items():
        shapes[shape(r["description"])].append(n)
    listed = sorted(shapes.items(), key=lambda s: (-len(s[1]), s[0]))
    print(f"description shapes: {len(shapes)} over {len(cards)} cards")
    for s, names in listed:
        if len(names) > 1 or "--list" in argv:
            print(f"  {len(names):3} {s}")

    plain = [n for n, r in cards.items() if isplaindamage(r)]
    ownplain = [n for n in plain if n in where]
    reach = set(where) | mixed
    reachplain = [n for n in plain if n in reach]
    print(f"plain damage only: {len(plain)} of {len(cards)} ({100 * len(plain) // len(cards)}%); "
          f"ownable {len(ownplain)} of {len(where)} ({100 * len(ownplain) // max(len(where), 1)}%); "
          f"ownable or shop-reachable {len(reachplain)} of {len(reach)} "
          f"({100 * len(reachplain) // max(len(reach), 1)}%)")
    if "--list" in argv:
        print("  " + ", ".join(sorted(ownplain)))
    return 1 if "--check" in argv and bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
