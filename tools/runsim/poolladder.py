#!/usr/bin/env python3
"""Pools the runs won of several runsim reports by level (one report a level and seed, say)
and tells whether each level is harder than the one below by more than the noise: the 95%
interval of the difference between two neighbours (Newcombe's, from their Wilson intervals)
must lie wholly above zero. It also says by how much the two levels' own intervals overlap,
which is a stricter test than the difference's.

    tools/runsim/poolladder.py r1_8653.md r1_8654.md ... r6_8654.md
"""
import collections
import math
import re
import sys

from poolfighters import tablerows
from pooljester import wilson


def interval(won, runs):
    """The Wilson 95% interval as shares."""
    low, high = wilson(runs, won)
    return low / 100, high / 100


def difference(lower, upper):
    """Newcombe's interval for rate(lower) - rate(upper), each given as (won, runs)."""
    (a, n), (b, m) = lower, upper
    p, q = a / n, b / m
    (lp, up), (lq, uq) = interval(a, n), interval(b, m)
    d = p - q
    low = d - math.sqrt((p - lp) ** 2 + (uq - q) ** 2)
    high = d + math.sqrt((up - p) ** 2 + (q - lq) ** 2)
    return low, high


def pool(reports):
    """level -> [runs won, runs] of the search player, from the "By character and episode"
    rows ("k/n (p%)")."""
    tally = collections.defaultdict(lambda: [0, 0])
    for path in reports:
        with open(path) as f:
            header, rows = tablerows(f.read(), "## By character and episode")
        column = header.index("search: runs won")
        for cells in rows:
            found = re.match(r"(\d+)/(\d+)", cells[column])
            if found:
                tally[int(cells[1])][0] += int(found.group(1))
                tally[int(cells[1])][1] += int(found.group(2))
    return tally


def share(won, runs):
    low, high = interval(won, runs)
    return f"{won}/{runs} ({100 * won / runs:.1f}%) | {100 * low:.1f}-{100 * high:.1f}%"


def against(below, level):
    """The cells that tell how much harder a level is than the one below, each (won, runs)."""
    low, high = difference(below, level)
    gap = 100 * (below[0] / below[1] - level[0] / level[1])
    overlap = 100 * (interval(*level)[1] - interval(*below)[0])
    intervals = (f"intervals apart by {-overlap:.1f}" if overlap < 0
                 else f"intervals overlap by {overlap:.1f}")
    apart = "yes" if low > 0 else "no"
    return f"{gap:.1f} points | {100 * low:.1f} to {100 * high:.1f} | {apart} ({intervals})"


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    tally = pool(argv[1:])
    levels = sorted(tally)
    print("| level | runs won | Wilson 95% | harder than the level below by | 95% interval "
          "| apart |")
    print("|---|---|---|---|---|---|")
    for i, level in enumerate(levels):
        cells = against(tuple(tally[levels[i - 1]]), tuple(tally[level])) if i else " |  | "
        print(f"| {level} | {share(*tally[level])} | {cells} |")


if __name__ == "__main__":
    main(sys.argv)
