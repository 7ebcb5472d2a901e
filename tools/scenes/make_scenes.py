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
import endless  # noqa: E402
import enemies  # noqa: E402
import levels  # noqa: E402
import mechanisms_showcase  # noqa: E402
import menus  # noqa: E402
import platforms_showcase  # noqa: E402
import powers  # noqa: E402
import settings  # noqa: E402
import store  # noqa: E402
import weapons  # noqa: E402
import world2  # noqa: E402
import skeleton  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))
LAYERS = ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Ground", "Player", "Enemies", "Mount",
          "Bullets"]
# The player's bullets and grenades pass the player, the mount and each other.
IGNORED_PAIRS = [["Player", "Mount"], ["Bullets", "Player"], ["Bullets", "Mount"], ["Bullets", "Bullets"]]


def write(relative, document):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")
    print(relative)


def main():
    store.PAGE_CONTENT.update(weapons.store_pages(store.confirmation, store.shop_button, store.look,
                                                  store.chosen_mark))
    store.PAGE_CONTENT["PowersPage"] = powers.store_page(store.shop_button, store.confirmation)
    shop = store.store()
    shop["objects"].append(weapons.held_weapon_preview(*store.PREVIEW_FEET, store.PREVIEW_SCALE))
    scenes = {"Splash": menus.splash(), "Start": menus.start(), "Store": shop}
    scenes.update(levels.all_levels())
    scenes.update(world2.scenes())
    scenes.update(platforms_showcase.scenes())
    scenes.update(enemies.all_scenes())
    scenes.update(mechanisms_showcase.scenes())
    scenes.update(weapons.all_scenes())
    scenes.update(powers.scenes())
    scenes[endless.SCENE] = endless.scene()
    scenes["LevelSkeleton"] = skeleton.skeleton()
    for name, scene in scenes.items():
        write("scenes/%s.json" % name, settings.complete(scene))
    write("templates/Menus/RewardedVideoOverlay.json", menus.rewarded_video_overlay())
    write("templates/LevelFlow/LevelBox.json", menus.level_box())
    for path, document in list(platforms_showcase.assets().items()) + list(mechanisms_showcase.assets().items()):
        write(path, document)
    for name, template in list(enemies.templates().items()) + list(levels.templates().items()):
        write("templates/%s.json" % name, template)
    write("templates/Shop/ModalPanel.json", store.confirm_panel())
    for name, template in list(weapons.templates().items()) + list(powers.templates().items()):
        write("templates/%s.json" % name, template)
    for name, piece in endless.templates().items():
        write("templates/%s.json" % name, piece)

    project_file = os.path.join(CONTENT, "project.json")
    project = {}
    if os.path.exists(project_file):
        with open(project_file) as f:
            project = json.load(f)
    project.setdefault("layers", LAYERS)
    for i, layer in enumerate(LAYERS):  # layers added since the project file was written
        while len(project["layers"]) <= i:
            project["layers"].append("")
        if layer and project["layers"][i] in ("", layer):
            project["layers"][i] = layer
    pairs = project.setdefault("ignoredLayerPairs", [])
    pairs += [p for p in IGNORED_PAIRS if p not in pairs]
    # The splash first: the game opens with it. Scenes listed by other tools or by hand stay.
    project["scenes"] = list(scenes) + [s for s in project.get("scenes", []) if s not in scenes]
    write("project.json", project)


if __name__ == "__main__":
    main()
