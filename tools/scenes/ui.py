"""Builders for scene objects (the JSON of content/scenes/*.json) shared by the menus and levels."""

WHITE = "#ffffff"
INK = "#2b2140"
PANEL = "#1d2540f0"
SHADOW = "#2b214099"

CENTRE = 4  # TextAnchor.MiddleCenter
LEFT = 3  # TextAnchor.MiddleLeft
RIGHT = 5  # TextAnchor.MiddleRight

# Anchor points of the parent's rectangle.
MIDDLE, TOP, BOTTOM = (0.5, 0.5), (0.5, 1), (0.5, 0)
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0)


def obj(name, components=(), children=(), active=True, **keys):
    o = {"name": name}
    o.update(keys)
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def rect(pos=(0, 0), size=(100, 100), anchor=MIDDLE, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
            "sizeDelta": [0, 0]}


def image(sprite="", color=None, raycast=True, **fields):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(fields)
    return c


def text(value, size=32, color=WHITE, align=CENTRE, bold=True):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "font": "DejaVuSans-Bold" if bold else "DejaVuSans", "raycastTarget": False}


def label(name, value, pos=(0, 0), size=(400, 60), anchor=MIDDLE, font=32, color=WHITE, align=CENTRE,
          shadow=True, extra=(), active=True):
    """A text; fixed texts get a soft drop shadow so they read on any background."""
    main = [rect(pos, size, anchor), text(value, font, color, align)] + list(extra)
    if not shadow:
        return obj(name, main, active=active)
    main[0] = rect((0, 0), size)
    return obj(name + "Group", [rect(pos, size, anchor)], active=active, children=[
        obj(name + "Shadow", [rect((3, -3), size), text(value, font, SHADOW, align)]),
        obj(name, main)])


def click_sound():
    """Any button click plays this on the first emitter of the scene (each scene has ClickSound)."""
    return {"type": "SoundOnPressButton", "findAnyAudioSource": True, "clipToPlay": "click"}


def click_emitter():
    """The scene's first emitter, so that button clicks find it."""
    return obj("ClickSound", [{"type": "AudioSource", "playOnAwake": False, "volume": 0.6}])


def button(name, caption, sprite, pos, size=(320, 96), anchor=MIDDLE, behaviours=(), on_click=None, icon=None,
           font=36, active=True, interactable=True):
    """A clickable picture with a caption (and an optional icon left of it)."""
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    if not interactable:
        b["interactable"] = False
    children = []
    if icon:
        s = size[1] * 0.55
        children.append(obj(name + "Icon", [rect((-size[0] / 2 + s * 0.9, 4), (s, s)), image(icon, raycast=False)]))
    if caption:
        shift = size[1] * 0.3 if icon else 0
        children.append(obj(name + "Caption", [rect((shift, 4), (size[0] - 20 - 2 * shift, size[1] - 16)),
                                               text(caption, font, WHITE)]))
    return obj(name, [rect(pos, size, anchor), image(sprite), b, click_sound()] + list(behaviours),
               children=children, active=active)


def round_button(name, sprite, pos, size=96, anchor=MIDDLE, behaviours=(), on_click=None, icon_scale=0.6,
                 icon=None, back="square_blue"):
    """A square-ish button showing only an icon."""
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    children = [obj(name + "Icon", [rect((0, 4), (size * icon_scale, size * icon_scale)), image(icon or sprite,
                                                                                               raycast=False)])]
    return obj(name, [rect(pos, (size, size), anchor), image(back), b, click_sound()] + list(behaviours),
               children=children)


def back_key():
    """Escape (and the phone's back key, which reads as escape) presses the button it sits on: the
    Pause control of the input catalogue. It acts only while nothing is shown over the button."""
    return {"type": "PressButtonWithInputControl", "inputControl": {"Index": 8}}


def call(target, component, method, argument=None):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def switch(target):
    return {"type": "ButtonEnableOrDisableObject", "gameObjectToSwitch": target}


def canvas(name, children, order=0):
    return obj(name, [{"type": "Canvas", "sortOrder": order, "scaleMode": 1, "referenceResolution": [1280, 720],
                       "matchWidthOrHeight": 0.5}], children=children)


def camera(color="#5bb8ee", size=5, position=(0, 0, -10), extra=(), tag=None):
    keys = {"position": list(position)}
    if tag:
        keys["tag"] = tag
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": size, "backgroundColor": color}] +
               list(extra), **keys)


def currency(name, sprite, score_index, pos, anchor=TOP_RIGHT):
    """An icon and the saved total of one score type (the currency)."""
    return obj(name, [rect(pos, (220, 56), anchor)], children=[
        obj(name + "Back", [rect((0, 0), (220, 56)), image("button_grey", "#5a6a96", raycast=False)]),
        obj(name + "Icon", [rect((-80, 2), (44, 44)), image(sprite, raycast=False)]),
        obj(name + "Value", [rect((24, 2), (150, 50)), text("0", 30, WHITE, LEFT),
                             {"type": "ShowScore", "whatToShowSelected": 0, "indexOfScoreselected": score_index,
                              "format": "#,##0"}]),
    ])


def loading_screen(name="LoadingScreen"):
    """Covers the screen while a scene loads; its bar is filled by the loading buttons."""
    return obj(name, [stretch(), image("", "#1d2540")], active=False, children=[
        obj(name + "Title", [rect((0, 60), (600, 80)), text("Loading...", 48, WHITE)]),
        obj(name + "Bar", [rect((0, -30), (512, 32)), image("progress_back", raycast=False)], children=[
            obj(name + "Fill", [rect((0, 0), (512, 32)), image("progress_fill", raycast=False)]),
        ]),
    ])


def loading_fields(screen="LoadingScreen"):
    return {"showLoadingScreen": True, "loadingScreen": screen, "fillProgressBar": True,
            "progressBar": screen + "/" + screen + "Bar/" + screen + "Fill"}


def ads(units=("kestro-rewarded-video",), key="kestro-offline-app"):
    """The rewarded-video link; the offline stand-in plays here until an ad network is set up."""
    return obj("AdsMediation", [
        {"type": "AdsMediation", "_rewardedVideoAdUnits": list(units), "provider": "OfflineRewardedVideo"},
        {"type": "OfflineRewardedVideo", "applicationKey": key, "loadDelay": 1.5, "videoLength": 5,
         "rewardLabel": "Coins", "rewardAmount": 50, "overlay": "Menus/RewardedVideoOverlay"},
    ])
