#!/usr/bin/env python3
"""Writes docs/REFERENCE.md, the designer's reference of every component and template: each
component's fields with their kind and default as `kestro-sim --describe` reports them (taken
from the field declarations, so the page cannot drift), and the meaning from the comment on the
field's member in the component's header. Standard library only.

    python3 tools/docs/make_reference.py --sim build/release/kestro-sim           # rewrite the page
    python3 tools/docs/make_reference.py --sim build/release/kestro-sim --check   # fail if stale
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PAGE = os.path.join(ROOT, "docs", "REFERENCE.md")
SOURCE_DIRS = ["engine", "data", "saved", "player", "life", "levelflow", "scores", "enemies", "weapons",
               "powers", "shop", "world", "audio", "menus", "game", "tools"]

KINDS = {"bool": "bool", "int": "int", "float": "float", "enum": "enum (number)", "string": "text",
         "vector2": "[x, y]", "vector3": "[x, y, z]", "colour": "colour", "rect": "rect",
         "rotation": "degrees", "template": "template name", "object": "object reference",
         "component": "component reference", "list": "list", "record": "record", "clip": "sound name",
         "sprite": "sprite name"}


def headers():
    out = []
    for d in SOURCE_DIRS:
        out += glob.glob(os.path.join(ROOT, d, "**", "*.h"), recursive=True)
    return sorted(out)


def read_headers():
    texts = {}
    for path in headers():
        with open(path, encoding="utf-8") as f:
            texts[os.path.relpath(path, ROOT)] = f.read().splitlines()
    return texts


def class_lines(texts, name):
    """The header and line of `class Name`, and the names of its bases."""
    pattern = re.compile(r"^\s*(class|struct)\s+%s\b(\s*(final)?\s*:\s*(.*))?\s*\{?\s*$" % re.escape(name))
    for path, lines in texts.items():
        for i, line in enumerate(lines):
            m = pattern.match(line)
            if m and not line.rstrip().endswith(";"):
                bases = re.findall(r"(?:public|protected|private)\s+([\w:]+)", m.group(4) or "")
                return path, i, [b.split("::")[-1] for b in bases]
    return None, None, []


def doc_above(lines, i):
    """The /// lines right above line i, joined."""
    parts = []
    j = i - 1
    while j >= 0 and lines[j].strip().startswith("///"):
        parts.insert(0, lines[j].strip()[3:].strip())
        j -= 1
    return " ".join(parts)


def class_doc(texts, name):
    path, i, _ = class_lines(texts, name)
    return doc_above(texts[path], i) if path else ""


def member_doc(texts, name, field, seen=None):
    """The comment of the member `field` in the class or one of its bases."""
    seen = seen or set()
    if name in seen:
        return ""
    seen.add(name)
    path, start, bases = class_lines(texts, name)
    if not path:
        return ""
    lines = texts[path]
    decl = re.compile(r"^\s*[^()]*?[\s&*>]%s\s*(=[^;]*|\{[^;]*\})?;\s*(///<\s*(.*))?$" % re.escape(field))
    depth = 0
    for i in range(start, len(lines)):
        line = lines[i]
        m = decl.match(line)
        if m and depth <= 1:
            return (m.group(3) or doc_above(lines, i)).strip()
        depth += line.count("{") - line.count("}")
        if i > start and depth <= 0 and "}" in line:
            break
    for base in bases:
        found = member_doc(texts, base, field, seen)
        if found:
            return found
    return ""


def cell(text):
    return str(text).replace("|", "\\|").replace("\n", " ")


def default_text(value):
    if value is None:
        return "none"
    if isinstance(value, float) and value == int(value):
        value = int(value)
    return "`%s`" % json.dumps(value, separators=(", ", ": "))


def components_section(components, texts):
    out = ["## Components", "",
           "Every component type a scene or template can name in `type`, in alphabetical order. A field left",
           "out of an entry keeps its default.", ""]
    out.append("Kinds: " + ", ".join("`%s` %s" % (k, v) for k, v in sorted(KINDS.items())) + ".")
    out.append("")
    for c in components:
        out.append("### %s" % c["name"])
        out.append("")
        doc = class_doc(texts, c["name"])
        if doc:
            out += [doc, ""]
        if not c["fields"]:
            out += ["No designer fields.", ""]
            continue
        out += ["| Field | Kind | Default | Meaning |", "|---|---|---|---|"]
        for f in c["fields"]:
            meaning = member_doc(texts, c["name"], f["name"])
            out.append("| `%s` | %s | %s | %s |" % (f["name"], f["kind"], cell(default_text(f["default"])),
                                                   cell(meaning)))
        out.append("")
    return out


def templates_section():
    out = ["## Templates", "",
           "Objects a scene copies with `\"template\": \"Name\"` (files under `content/templates/`). An entry's",
           "own keys override the copy: its name and placement, and the fields of each component it lists.", "",
           "| Template | Components of its object | Children |", "|---|---|---|"]
    base = os.path.join(ROOT, "content", "templates")
    for path in sorted(glob.glob(os.path.join(base, "**", "*.json"), recursive=True)):
        name = os.path.relpath(path, base)[:-5].replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        types = ", ".join("`%s`" % c.get("type", "?") for c in doc.get("components", []))
        children = ", ".join(ch.get("name", "?") for ch in doc.get("children", []))
        out.append("| `%s` | %s | %s |" % (name, types or "none", cell(children) or "none"))
    out.append("")
    return out


def page(components):
    texts = read_headers()
    lines = ["# Kestro designer's reference", "",
             "Generated by `tools/docs/make_reference.py` from the components' field declarations",
             "(`kestro-sim --describe`) and the comments on their members; do not edit by hand. A test",
             "fails when it is stale: run the command in the script's header after changing a component.", "",
             "For the formats themselves (scenes, templates, catalogues) see `docs/CONTENT.md`; for a first",
             "level, its section \"A new level\".", ""]
    lines += templates_section()
    lines += components_section(components, texts)
    return "\n".join(lines).rstrip() + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True, help="the kestro-sim program")
    parser.add_argument("--check", action="store_true", help="fail when docs/REFERENCE.md is not up to date")
    args = parser.parse_args()
    described = subprocess.run([args.sim, "--describe"], check=True, capture_output=True, text=True).stdout
    text = page(json.loads(described))
    if args.check:
        with open(PAGE, encoding="utf-8") as f:
            if f.read() != text:
                print("docs/REFERENCE.md is stale: run python3 tools/docs/make_reference.py --sim %s" % args.sim)
                return 1
        print("docs/REFERENCE.md is up to date")
        return 0
    with open(PAGE, "w", encoding="utf-8") as f:
        f.write(text)
    print("docs/REFERENCE.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
