#!/usr/bin/env python3
"""Checks the include graph of the code folders: no cycle between folders, and every include
points down the layer order of docs/ARCHITECTURE.md (LAYERS below, lowest first).

Usage: tools/layers/check_layers.py [--graph]   (exit 1 on a cycle or an upward include)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Lowest first; a folder may include only folders of its own or of lower layers.
LAYERS = [
    ["engine"],
    ["data"],
    ["saved"],
    ["shared"],
    ["player"],
    ["world"],
    ["life"],
    ["enemies"],
    ["shop"],
    ["weapons"],
    ["powers"],
    ["scores"],
    ["levelflow"],
    ["audio"],
    ["menus"],
    ["game"],
    ["engine/sdl"],
]
# Top-level folders that hold C++ but are not game layers (they may include any layer).
OTHER_CODE = {"app", "tools", "tests", "bench", "fuzz", "cmake", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The layer folder of a repository path ("engine/sdl/X.cpp" -> "engine/sdl")."""
    parts = path.split("/")
    if parts[0] == "engine" and len(parts) > 2 and parts[1] == "sdl":
        return "engine/sdl"
    return parts[0]


def unlisted_folders(level):
    """Top-level folders holding C++ that are neither layers nor known tool folders."""
    out = []
    for entry in sorted(os.listdir(ROOT)):
        path = os.path.join(ROOT, entry)
        if entry.startswith(".") or not os.path.isdir(path) or entry in level or entry in OTHER_CODE:
            continue
        if any(n.endswith((".cpp", ".h")) for _, _, files in os.walk(path) for n in files):
            out.append(entry)
    return out


def collect():
    level = {f: i for i, layer in enumerate(LAYERS) for f in layer}
    edges, missing = {}, []
    for top in sorted({f.split("/")[0] for f in level}):
        base = os.path.join(ROOT, top)
        for dirpath, _, files in os.walk(base):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                    text = f.read()
                for target in INCLUDE.findall(text):
                    to = folder_of(target)
                    if to not in level:
                        if "/" in target and not os.path.exists(os.path.join(ROOT, target)):
                            missing.append(f"{path} -> {target}")
                        continue
                    frm = folder_of(path)
                    if to != frm:
                        edges.setdefault((frm, to), []).append(f"{path} -> {target}")
    return level, edges, missing


def find_cycle(edges):
    graph = {}
    for frm, to in edges:
        graph.setdefault(frm, set()).add(to)
    state, stack = {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    level, edges, missing = collect()
    if "--graph" in sys.argv:
        for (frm, to), where in sorted(edges.items()):
            print(f"{frm} -> {to} ({len(where)})")
    failed = False
    for folder in unlisted_folders(level):
        failed = True
        print(f"{folder}/ holds C++ but is not in LAYERS (nor in cmake/Layers.cmake's list)", file=sys.stderr)
    for line in missing:
        failed = True
        print(f"include of a file that does not exist: {line}", file=sys.stderr)
    cycle = find_cycle(edges)
    if cycle:
        failed = True
        print("include cycle between folders: " + " -> ".join(cycle), file=sys.stderr)
        for frm, to in zip(cycle, cycle[1:]):
            for line in edges[(frm, to)][:3]:
                print("  " + line, file=sys.stderr)
    for (frm, to), where in sorted(edges.items()):
        if level[to] > level[frm]:
            failed = True
            print(f"{frm} includes the higher layer {to}:", file=sys.stderr)
            for line in where:
                print("  " + line, file=sys.stderr)
    if not failed:
        print(f"layers: {len(edges)} folder dependencies, all pointing down, no cycle")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
