#!/usr/bin/env python3
"""Stages the speakers of the cutscene scripts.

Each speaker of a script gets a cutscene sprite with its idle, talking, entering and leaving
animations (data/graphics/cutscenes/NAME/): it comes on before the top-level statement that
first makes it speak (a hero: or names it), talks while its lines are open and goes off after the statement that
holds its last line. The stage block and the lines around speak() carry a marker comment,
so running this again over its own output gives the same scripts.

    tools/stagecutscenes/stage.py data/text/cutscenes/*.txt
"""
import re
import sys

MARK = "// stage"
# Who can speak, their sprite's name, art folder, place on the 4K stage and scale; the heroes
# come on from the left, the host and Ziza Rava from the right. They stand large on the
# boards a third of the way in, their feet on the boards' back half rather than down in the
# dark before the stage, their words in the box over the stage's middle between them.
FEET = 905
SPEAKERS = {
    "Warrior": ("warrior", "warrior", 1000, FEET, 1.2),
    "Thief": ("thief", "thief", 1000, FEET, 1.2),
    "Robot": ("robot", "robot", 1000, FEET, 1.2),
    "Inventor": ("inventor", "inventor", 1000, FEET, 1.2),
    "Witch": ("witch", "witch", 1000, FEET, 1.2),
    "Jester": ("jester", "jester", 2840, FEET, 1.2),
    # Her moods are the states that her expression changes ask for.
    "Ziza Rava": ("zizarava_big", "zizarava", 1110, 1120, 1.0),
}
MOODS = {"talking-angry": "angry", "talking-happy": "happy"}
# The episodes' bosses come on in their fight figure (data/animations/NAME/): idle as they
# stand, their attack while they talk, their flinch to come on and go off. They stand in the
# middle of the stage, between the hero and the host, as a sprite of their own name.
BOSSES = {"Scarecrow King": "scarecrow_king", "Eclipse Dragon": "eclipse_dragon",
          "Mother Slime": "mother_slime", "Spider Matriarch": "spider_matriarch",
          "Hydra": "hydra", "Clockwork Colossus": "clockwork_colossus", "Buster": "buster",
          "Barnaby": "barnaby", "Wizard": "wizard", "Lich Lord": "lich_lord",
          "Queen Bee": "queen_bee", "Morwenna": "morwenna"}
BOSSX, BOSSY = 1620, 1100
FIGHTERPATH, STAGEPATH = "data/animations/", "data/graphics/cutscenes/"

SPEAK = re.compile(r'^(\s*)speak\("([^"]+)"')
# The calls that leave the cutscene: whoever is still on stage leaves before them.
EXITS = re.compile(r"\b(startgame|returntotitle|gamecompletefromcutscene|startfinaleepisode|"
                   r"endingcredits|startgamefromcutscene|Tutorial\.)")


def variable(sprite):
    return "stage_" + sprite


def staged(name):
    return name in SPEAKERS or name in BOSSES


def sprite_name(name):
    return SPEAKERS[name][0] if name in SPEAKERS else BOSSES[name]


def boss_block(name):
    folder = BOSSES[name]
    v = variable(folder)

    def state(doc, loop=True):
        more = "" if loop else ", loop: false"
        return '{animation: "%s/%s.json", pack: "%s/pack.pck"%s}' % (folder, doc, folder, more)

    states = ["idle: " + state("data"), "talking: " + state("attack"),
              "enter: " + state("hurt", False), "leave: " + state("hurt", False)]
    return ['setdatapath("%s"); %s' % (FIGHTERPATH, MARK),
            "var %s_states = {%s}; %s" % (v, ", ".join(states), MARK),
            'var %s = addsprite("%s", 1, %s_states); %s' % (v, name, v, MARK),
            "%s.x = %d; %s.y = %d; %s" % (v, BOSSX, v, BOSSY, MARK),
            'setdatapath("%s"); %s' % (STAGEPATH, MARK)]


def sprite_block(name):
    if name in BOSSES:
        return boss_block(name)
    sprite, folder, x, y, scale = SPEAKERS[name]
    v = variable(sprite)

    def state(doc, loop=True):
        more = "" if loop else ", loop: false"
        return '{animation: "%s/%s_%s.json", pack: "%s/%s.pck"%s}' % (folder, folder, doc, folder,
                                                                     folder, more)

    states = ["idle: " + state("idle"), "talking: " + state("talking"),
              "enter: " + state("enter", False), "leave: " + state("leave", False)]
    lines = ["var %s_states = {%s}; %s" % (v, ", ".join(states), MARK)]
    # A mood's state name is no word of a record: it is added by name.
    if sprite == "zizarava_big":
        lines += ['addfield(%s_states, "%s", %s); %s' % (v, mood, state(doc), MARK)
                  for mood, doc in MOODS.items()]
    lines.append('var %s = addsprite("%s", 1, %s_states); %s' % (v, sprite, v, MARK))
    lines.append("%s.x = %d; %s.y = %d; %s.scale = %g; %s" % (v, x, v, y, v, scale, MARK))
    return lines


def strip(lines):
    return [l for l in lines if not l.rstrip().endswith(MARK)]


def top_level_spans(lines):
    """The first and last line of each top-level statement, by brace depth."""
    spans, depth, start = [], 0, None
    for i, line in enumerate(lines):
        code = line.split("//")[0]
        if start is None and code.strip():
            start = i
        depth += code.count("{") - code.count("}")
        if start is not None and depth == 0 and code.strip():
            spans.append((start, i))
            start = None
    return spans


# The heroes: one whom a line names ("Tonight: the Warrior!") is on stage as it is said, not
# only once he speaks.
HEROES = ("Warrior", "Thief", "Robot", "Inventor", "Witch")


def speaks_or_is_named(line, name):
    m = SPEAK.match(line)
    if not m:
        return False
    if m.group(2) == name:
        return True
    said = line[m.end():]
    return name in HEROES and re.search(r"\b%s\b" % re.escape(name), said) is not None


def stage(text):
    lines = strip(text.split("\n"))
    speakers = []
    for line in lines:
        m = SPEAK.match(line)
        if m and staged(m.group(2)) and m.group(2) not in speakers:
            speakers.append(m.group(2))
    if not speakers:
        return "\n".join(lines)
    spans = top_level_spans(lines)

    def span_of(index):
        return next(s for s in spans if s[0] <= index <= s[1])

    # Everyone stays on until the way out, or the script's end without one.
    last_line = max(i for i, l in enumerate(lines) if SPEAK.match(l))
    exit_at = next((s for s in spans if s[0] > span_of(last_line)[1] and
                    any(EXITS.search(lines[i]) for i in range(s[0], s[1] + 1))), None)
    before, after = {}, {}
    for name in speakers:
        first = next(i for i, l in enumerate(lines) if speaks_or_is_named(l, name))
        v = variable(sprite_name(name))
        before.setdefault(span_of(first)[0], []).append(
            '%s.show("enter"); wait(0.6); %s.show("idle"); %s' % (v, v, MARK))
        leave = '%s.show("leave"); %s' % (v, MARK)
        if exit_at:
            before.setdefault(exit_at[0], []).append(leave)
        else:
            after.setdefault(spans[-1][1], []).append(leave)
    ways_out = before.get(exit_at[0]) if exit_at else after.get(spans[-1][1])
    ways_out.append("wait(0.6); " + MARK)
    out = []
    include = next((i for i, l in enumerate(lines) if l.startswith("#include")), -1)
    for i, line in enumerate(lines):
        if i == include + 1 or (include < 0 and i == 0):
            out.append("// The stage: each speaker stands on it while the scene is theirs. " + MARK)
            out.append('setdatapath("%s"); %s' % (STAGEPATH, MARK))
            for name in speakers:
                out += sprite_block(name)
        for added in before.get(i, []):
            out.append(re.match(r"\s*", line).group(0) + added)
        m = SPEAK.match(line)
        if m and staged(m.group(2)):
            v = variable(sprite_name(m.group(2)))
            out.append('%s%s.show("talking"); %s' % (m.group(1), v, MARK))
            out.append(line)
            out.append('%s%s.show("idle"); %s' % (m.group(1), v, MARK))
        else:
            out.append(line)
        for added in after.get(i, []):
            out.append(re.match(r"\s*", lines[span_of(i)[0]]).group(0) + added)
    return "\n".join(out)


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        staged = stage(text)
        if staged != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(staged)


if __name__ == "__main__":
    main(sys.argv[1:])
