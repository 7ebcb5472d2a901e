#!/usr/bin/env python3
"""Writes the game's scenes (content/scenes/*.json), the menu templates and the scene list of
content/project.json. Standard library only; the JSON files it writes are committed.

    python3 tools/scenes/make_scenes.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import enemies  # noqa: E402
import levels  # noqa: E402
import mechanisms_showcase  # noqa: E402
import menus  # noqa: E402
import platforms_showcase  # noqa: E402
import store  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
LAYERS = ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Ground", "Player", "Enemies", "Mount"]


def write(relative, document):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")
    print(relative)


def main():
    scenes = {"Splash": menus.splash(), "Start": menus.start(), "Store": store.store()}
    scenes.update(levels.all_levels())
    scenes.update(platforms_showcase.scenes())
    scenes.update(enemies.all_scenes())
    scenes.update(mechanisms_showcase.scenes())
    for name, scene in scenes.items():
        write("scenes/%s.json" % name, scene)
    write("templates/Menus/RewardedVideoOverlay.json", menus.rewarded_video_overlay())
    for path, document in list(platforms_showcase.assets().items()) + list(mechanisms_showcase.assets().items()):
        write(path, document)
    for name, template in enemies.templates().items():
        write("templates/%s.json" % name, template)
    write("templates/Shop/ModalPanel.json", store.confirm_panel())

    project_file = os.path.join(CONTENT, "project.json")
    project = {}
    if os.path.exists(project_file):
        with open(project_file) as f:
            project = json.load(f)
    project.setdefault("layers", LAYERS)
    project.setdefault("ignoredLayerPairs", [["Player", "Mount"]])
    # The splash first: the game opens with it. Scenes listed by other tools or by hand stay.
    project["scenes"] = list(scenes) + [s for s in project.get("scenes", []) if s not in scenes]
    write("project.json", project)


if __name__ == "__main__":
    main()
