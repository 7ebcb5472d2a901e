#!/usr/bin/env python3
"""Designer fields are declared with KESTRO_FIELD(Owner, member), which writes the member's
name once. This finds fields still declared as a "name", &Owner::member pair.

Usage: tools/fields/field_macro.py          list the pairs left (exit 1 if any)
       tools/fields/field_macro.py --fix    rewrite every pair whose name equals its member
A pair whose name differs from its member is always reported: it needs a decision, not a rewrite
(members ending in "_" whose field is the name without it are the engine's way and are left).
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# ("name", &Owner::member) in a chain of field declarations (line breaks allowed anywhere).
PAIR = re.compile(r'\(\s*"([A-Za-z_][A-Za-z0-9_]*)",(\s*)&([A-Za-z_][A-Za-z0-9_:]*)::([A-Za-z_][A-Za-z0-9_]*)\s*\)')
FOLDERS = ("engine", "data", "saved", "shared", "player", "life", "levelflow", "scores", "enemies", "weapons",
           "powers", "shop", "world", "audio", "menus", "game", "tools/sim", "tests", "bench")


def sources():
    out = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, capture_output=True, text=True).stdout
    return [p for p in out.split() if p.startswith(FOLDERS)]


def main():
    fix = "--fix" in sys.argv
    left, differing, fixed = [], [], 0
    for path in sources():
        full = os.path.join(ROOT, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()

        def replace(m):
            nonlocal fixed
            name, owner, member = m.group(1), m.group(3), m.group(4)
            line = text.count("\n", 0, m.start()) + 1
            if member == name + "_":
                return m.group(0)  # the engine's private members: the name is the public one
            if name != member:
                differing.append(f"{path}:{line}: field \"{name}\" names the member {member}")
                return m.group(0)
            if not fix:
                left.append(f"{path}:{line}: KESTRO_FIELD({owner}, {member})")
                return m.group(0)
            fixed += 1
            return f"(KESTRO_FIELD({owner}, {member}))"

        new = PAIR.sub(replace, text)
        if fix and new != text:
            with open(full, "w", encoding="utf-8") as f:
                f.write(new)
    for line in differing + left:
        print(line, file=sys.stderr)
    if fix:
        print(f"{fixed} fields now use KESTRO_FIELD")
    elif not left and not differing:
        print("every designer field uses KESTRO_FIELD")
    return 1 if differing or (left and not fix) else 0


if __name__ == "__main__":
    sys.exit(main())
