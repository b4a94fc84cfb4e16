#!/usr/bin/env python3
"""Counts what the cutscene scripts say.

For every script of the folder (default data/text/cutscenes/): its speech boxes (the speak()
calls with a written text; lines a script reads from a table are not counted), the words of
their English text, and the lines that more than one scene says. The summary gives the scenes,
boxes and words in all, the scenes by number of boxes, the scenes under the least number of
boxes asked for, the repeated lines and the intros that open with the same sentence.

    tools/scenecount/scenecount.py [FOLDER] [--least N] [--scenes]
"""
import argparse
import collections
import os
import re
import sys

SPEAK = re.compile(r'\bspeak\("([^"]+)",\s*"((?:[^"\\]|\\.)*)"')
MOOD = re.compile(r"\{[^}]*\}")


def lines_of(text):
    """The shown lines of one box: split at "|", mood markers dropped."""
    return [MOOD.sub("", l).strip() for l in text.split("|") if MOOD.sub("", l).strip()]


def read_scene(path):
    with open(path, encoding="utf-8") as f:
        code = "\n".join(l.split("//")[0] if not l.lstrip().startswith("speak(") else l
                         for l in f.read().split("\n"))
    return [(m.group(1), m.group(2)) for m in SPEAK.finditer(code)]


def first_sentence(text):
    lines = lines_of(text)
    if not lines:
        return ""
    return re.split(r"(?<=[.!?])\s", lines[0])[0]


def count(folder):
    scenes = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".txt"):
            scenes[name[:-4]] = read_scene(os.path.join(folder, name))
    said = collections.defaultdict(set)
    for scene, boxes in scenes.items():
        for _, text in boxes:
            for line in lines_of(text):
                said[line].add(scene)
    repeated = {line: sorted(s) for line, s in said.items() if len(s) > 1}
    return scenes, repeated


def table_endings(folder):
    """Boxes of each row the ending scenes draw from the introductions table."""
    rows = collections.defaultdict(list)
    path = os.path.join(folder, "introductions.csv")
    if not os.path.exists(path):
        return rows
    with open(path, encoding="utf-8") as f:
        for line in f.read().split("\n")[1:]:
            cells = line.split(";")
            if len(cells) >= 4 and cells[0].endswith("EpisodeWin"):
                text = ";".join(cells[3:]).replace("#", "||")
                rows[cells[0]].append(len([m for m in text.split("||") if m.strip()]))
    return rows


def report(folder, least, each):
    scenes, repeated = count(folder)
    boxes = sum(len(b) for b in scenes.values())
    words = sum(len(" ".join(lines_of(t)).split()) for b in scenes.values() for _, t in b)
    by_size = collections.Counter(len(b) for b in scenes.values())
    print("scenes %d, speech boxes %d, words %d" % (len(scenes), boxes, words))
    print("scenes by boxes: " + ", ".join("%d: %d" % (n, by_size[n]) for n in sorted(by_size)))
    under = [s for s, b in scenes.items() if len(b) < least]
    print("scenes under %d boxes: %d" % (least, len(under)))
    print("lines said in more than one scene: %d" % len(repeated))
    for line, where in sorted(repeated.items()):
        print("  %r: %s" % (line, ", ".join(where)))
    openings = collections.Counter(first_sentence(b[0][1]) for s, b in scenes.items()
                                   if s.startswith("intro_") and b)
    shared = {o: n for o, n in openings.items() if n > 1}
    print("intros opening with a shared sentence: %d" % sum(shared.values()))
    for ending, boxes in sorted(table_endings(folder).items()):
        print("table ending %s: %d rows of %s boxes" % (ending, len(boxes),
                                                      "/".join(map(str, boxes))))
    if each:
        for s, b in scenes.items():
            print("  %-40s %2d boxes, speakers %s" % (s, len(b), ", ".join(sorted({p for p, _ in b}))))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder", nargs="?", default="data/text/cutscenes")
    parser.add_argument("--least", type=int, default=4)
    parser.add_argument("--scenes", action="store_true", help="list every scene")
    a = parser.parse_args(argv)
    return report(a.folder, a.least, a.scenes)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
