"""The settings screen (music and effects volume, music and effects on/off, on-screen
controls), the option objects that apply the settings in every scene, and the music.

Every scene with a settings screen carries its own AudioConfigurations and GameConfigs whose
categories name that scene's controls; the newest copy replaces the one kept from the scene
before. A sound with a slider and an on/off button is two categories with two names.
"""

import json
import os

from ui import LEFT, MIDDLE, back_key, button, click_sound, image, label, obj, rect, round_button, stretch, switch, text

TEMPLATES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content",
                                          "templates"))
MUSIC = "Music"
CONTROLS = "MobileControls"
GREEN = "#3ec46d"

# AudioConfigurations enumerations and the GameConfigs actions, by number.
SLIDER, ON_OFF_BUTTON = 0, 1
SPECIFIC = 0
SPRITE_OF_BUTTON = 0
SCENE_OBJECT, ENABLE, DISABLE = 0, 2, 3


def music(clip, volume=0.6):
    """The scene's music: loops from the moment the scene starts."""
    return obj(MUSIC, [{"type": "AudioSource", "clip": clip, "loop": True, "playOnAwake": True, "volume": volume}])


def slider(name, pos):
    return obj(name, [rect(pos, (384, 32)), image("slider_back"),
                      {"type": "Slider", "value": 1, "fillRect": name + "Fill", "handleRect": name + "Handle"}],
               children=[
                   obj(name + "Fill", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                        "sizeDelta": [0, 0]}, image("slider_fill", raycast=False)]),
                   obj(name + "Handle", [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5],
                                          "sizeDelta": [52, 52]}, image("slider_handle", raycast=False)])])


def on_off_button(name, icon, pos):
    """The picture itself is the button: its sprite shows the category's state."""
    return obj(name + "Back", [rect(pos, (80, 80)), image("square_blue", raycast=False)], children=[
        obj(name, [rect((0, 3), (56, 56)), image(icon), {"type": "Button"}, click_sound()])])


def toggle(name, pos):
    return obj(name, [rect(pos, (64, 64)), image("toggle_box"), {"type": "Toggle", "graphic": name + "Check"},
                      click_sound()], children=[
        obj(name + "Check", [rect((0, 0), (46, 46)), image("icon_check", GREEN, raycast=False)])])


def row_label(name, caption, y):
    return obj(name, [rect((-205, y), (290, 50)), text(caption, 30, align=LEFT)])


def panel(name, back_behaviours, active=False):
    """The settings screen: a box over a dimmed screen; `back_behaviours` close it, and so does
    the back key (in the start menu it would otherwise quit the game)."""
    return obj(name, [stretch(), image("", "#0d1020d8")], active=active, children=[
        obj(name + "Box", [rect((0, 0), (760, 500)), image("panel")], children=[
            label(name + "Title", "Settings", (0, 190), (600, 70), MIDDLE, 48),
            row_label("MusicLabel", "Music", 95),
            slider("MusicSlider", (40, 95)),
            on_off_button("MusicButton", "icon_music_on", (320, 95)),
            row_label("EffectsLabel", "Effects", 0),
            slider("EffectsSlider", (40, 0)),
            on_off_button("EffectsButton", "icon_sound_on", (320, 0)),
            row_label("ControlsLabel", "Touch controls", -95),
            toggle("ControlsToggle", (-40, -95)),
            obj("ControlsHint", [rect((200, -95), (380, 40)), text("buttons on the screen in levels", 22,
                                                                  "#ffffffb0", LEFT, bold=False)]),
            button(name + "Back", "Back", "button_grey", (0, -200), (220, 76), font=30, icon="icon_back",
                   behaviours=back_behaviours + [back_key()]),
        ])])


def open_button(panel_name, pos, anchor, hide=None, size=88):
    """A round gear button that shows the settings screen (and hides `hide`, if given)."""
    behaviours = [switch(panel_name)] + ([switch(hide)] if hide else [])
    return round_button("SettingsButton", "icon_settings", pos, size, anchor, behaviours=behaviours)


def option_objects():
    """The two kept option objects; complete() fills in the scene's effect emitters."""
    return [obj("AudioConfigurations", [{"type": "AudioConfigurations", "categories": []}]),
            obj("GameConfigs", [{"type": "GameConfigs", "configCategories": [
                {"categoryName": "ShowTouchControls", "defaultValueOfThisCategory": 0, "toggle": "ControlsToggle",
                 "objects": [{"type": SCENE_OBJECT, "name": CONTROLS, "action1OnEnable": ENABLE,
                              "action1OnDisable": DISABLE}]}]}])]


# ---------------------------------------------------------------- filling in the emitters


def template(name):
    with open(os.path.join(TEMPLATES, name + ".json")) as f:
        return json.load(f)


def emitters(objects):
    """(object name, authored volume) of every sound emitter in these scene objects, templates included."""
    found = []
    for o in objects:
        base = template(o["template"]) if "template" in o else {}
        components = base.get("components", []) + o.get("components", [])
        sources = [c for c in components if c.get("type") == "AudioSource"]
        if sources:
            volume = 1.0
            for c in sources:
                volume = c.get("volume", volume)
            found.append((o.get("name", base.get("name")), volume))
        found += emitters(base.get("children", []) + o.get("children", []))
    return found


def audio_categories(effects, music_volume):
    def entries(names):
        return [{"audioSourceName": n, "defaultVolume": v, "maxVolume": v} for n, v in names]

    def on_off(name, button_name, icon, names):
        return {"categoryName": name, "audioConfigOptionsOfUI": ON_OFF_BUTTON, "button": button_name,
                "buttonSwitchOptions": SPRITE_OF_BUTTON, "spriteInOn": icon + "_on", "spriteInOff": icon + "_off",
                "audioSourcesToInclude": SPECIFIC, "audioSourcesDataConfig": entries(names)}

    music_entry = [(MUSIC, music_volume)]
    # Sliders first: the on/off categories run after them and have the last word on each emitter.
    return [
        {"categoryName": "Music", "audioConfigOptionsOfUI": SLIDER, "sliderUI": "MusicSlider",
         "audioSourcesToInclude": SPECIFIC, "audioSourcesDataConfig": entries(music_entry)},
        {"categoryName": "Effects", "audioConfigOptionsOfUI": SLIDER, "sliderUI": "EffectsSlider",
         "audioSourcesToInclude": SPECIFIC, "audioSourcesDataConfig": entries(effects)},
        on_off("MusicOnOff", "MusicButton", "icon_music", music_entry),
        on_off("EffectsOnOff", "EffectsButton", "icon_sound", effects),
    ]


def complete(scene):
    """Lists the scene's emitters in its AudioConfigurations (a no-op for scenes without one)."""
    holders = [o for o in scene["objects"] if o.get("name") == "AudioConfigurations"]
    if not holders:
        return scene
    found = emitters(scene["objects"])
    names = [n for n, _ in found]
    assert len(names) == len(set(names)), "emitter names must be unique in a scene with settings: %s" % names
    music_volume = dict(found).get(MUSIC, 1.0)
    effects = [(n, v) for n, v in found if n != MUSIC]
    holders[0]["components"][0]["categories"] = audio_categories(effects, music_volume)
    return scene
