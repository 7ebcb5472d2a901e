"""The levels of World 1 and the pieces every level shares (camera, HUD, windows, controls).

World positions are in world units; the ground's top is at y = 0 unless said otherwise.
"""

import json
import os

import characters
import settings
from ui import LEFT as TEXT_LEFT
from ui import (BOTTOM_LEFT, BOTTOM_RIGHT, MIDDLE, TOP, TOP_LEFT, TOP_RIGHT, ads, back_key, button, canvas,
                click_emitter, image, label, loading_fields, loading_screen, obj, rect, round_button, stretch, switch,
                text)

# Control indexes of the input catalogue.
LEFT, RIGHT, UP, CROUCH, JUMP, ATTACK, PAUSE = 0, 1, 2, 3, 4, 5, 8

# Player states (their numbers in the state list) the player's sounds listen to.
GROUNDED, SECOND_JUMP, WIN, LOSE_HEALTH, IN_LADDER, LOSE_LEVEL = 6, 8, 10, 12, 21, 31


# ---------------------------------------------------------------- world pieces


def ground(name, x0, x1, top=0.0, depth=6.0):
    width = x1 - x0
    return obj(name, [{"type": "BoxCollider2D", "size": [width, depth]},
                      {"type": "SpriteRenderer", "sprite": "ground", "size": [width, depth], "sortingOrder": 2}],
               position=[(x0 + x1) / 2, top - depth / 2, 0], layer="Ground")


def platform(name, x0, x1, y):
    width = x1 - x0
    return obj(name, [{"type": "BoxCollider2D", "size": [width, 0.4]},
                      {"type": "SpriteRenderer", "sprite": "platform", "size": [width, 0.4], "sortingOrder": 2}],
               position=[(x0 + x1) / 2, y - 0.2, 0], layer="Ground")


def piece(template, name, x, y=0.0, components=None):
    o = {"template": template, "name": name, "position": [x, y, 0]}
    if components:
        o["components"] = components
    return o


def coins(prefix, points, template="Scores/Coin"):
    """The coin is gone once taken, so the sound of its template plays on the scene's CoinSound."""
    sound = [{"type": "SoundOnTrigger", "findAudioSourceWithName": True, "objectWithAudioSource": "CoinSound"}]
    return [piece(template, "%s%d" % (prefix, i + 1), x, y, sound) for i, (x, y) in enumerate(points)]


def row(x0, count, y, step=1.0):
    return [(x0 + i * step, y) for i in range(count)]


def arc(x0, x1, y, height, count):
    out = []
    for i in range(count):
        t = i / (count - 1)
        out.append((x0 + (x1 - x0) * t, y + height * 4 * t * (1 - t)))
    return out


def lava_pit(name, x0, x1, floor=-2.5):
    """A hole whose bottom is lava: falling in costs all the health."""
    width = x1 - x0
    return [ground(name + "Floor", x0, x1, floor, 3),
            piece("Life/LavaPit", name, (x0 + x1) / 2, floor, [
                {"type": "BoxCollider2D", "size": [width, 0.6], "offset": [0, 0.3]},
                {"type": "SpriteRenderer", "sprite": "lava", "size": [width, 0.6]}])]


def scenery(level_length):
    out = []
    for i, x in enumerate(range(2, int(level_length), 9)):
        out.append(obj("Bush%d" % (i + 1), [{"type": "SpriteRenderer", "sprite": "bush", "size": [1.8, 0.9],
                                              "sortingOrder": 1}], position=[x + 0.5 * (i % 3), 0, 0]))
    for i, x in enumerate(range(0, int(level_length), 14)):
        out.append(obj("Cloud%d" % (i + 1), [{"type": "SpriteRenderer", "sprite": "cloud", "size": [2.4, 1.2],
                                               "color": "#ffffffd0", "sortingOrder": -5}],
                       position=[x + 4, 5.2 + (i % 2) * 0.8, 0]))
    return out


CAMERA_Y = 2.2  # world y the level camera starts at: the ground's top sits low in the view


def bounds(left, right):
    """Walls at both ends, and the farthest the camera's edges may show: the walls' outer faces,
    and below the ground's top no more than the starting view shows."""
    return [ground("WallLeft", left - 2, left, 12, 20), ground("WallRight", right, right + 2, 12, 20),
            obj("CamLimitLeft", position=[left - 2, 0, 0]), obj("CamLimitRight", position=[right + 2, 0, 0]),
            obj("CamLimitDown", position=[0, CAMERA_Y - 5.2, 0]), obj("CamLimitUp", position=[0, 12, 0])]


# ---------------------------------------------------------------- the level's own objects


def camera_rig():
    """The camera sits at the origin of a holder raised to CAMERA_Y: the followers set the camera's
    local position from its markers' world coordinates at creation, so the lift must come from a
    parent; on the camera itself it would be added to every follow move."""
    return obj("CameraHolder", position=[0, CAMERA_Y, 0], children=[camera()])


def camera():
    return {"template": "CameraRig", "name": "Main Camera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#5bb8ee"},
        {"type": "CameraMovementInX", "limitCamPositionLeft": "CamLimitLeft",
         "limitCamPositionRight": "CamLimitRight"},
        {"type": "CameraMovementInY", "limitCamPositionDown": "CamLimitDown",
         "limitCamPositionUp": "CamLimitUp"}],
            "children": [obj("Sky", [{"type": "SpriteRenderer", "sprite": "background", "size": [19, 10.7],
                                      "sortingOrder": -100}], position=[0, 0, 20])]}


def player_weapon():
    """The level's settings of the player's UseWeapon (the template holds the weapon): its display."""
    return {"type": "UseWeapon", "showGunImage": True, "uIOfGun": "WeaponImage", "showBulletImage": True,
            "uIOfBullet": "BulletImage", "iconIfUseMeleeWeapon": "icon_melee", "showBulletQuantity": True,
            "textOfBullets": "BulletCount", "formatBulletQuantity": "0", "textInfiniteBullets": ""}


def weapon_display():
    """Top left, under the health: the weapon in hand, its bullet and the bullet count."""
    return obj("WeaponDisplay", [rect((120, -160), (220, 60), TOP_LEFT)], children=[
        obj("WeaponDisplayBack", [rect((0, 0), (220, 60)), image("", "#1d254080", raycast=False)]),
        obj("WeaponImage", [rect((-60, 0), (84, 40)), image("", raycast=False)]),
        obj("BulletImage", [rect((8, 0), (34, 26)), image("", raycast=False)]),
        obj("BulletCount", [rect((66, 0), (76, 40)), text("", 26, align=TEXT_LEFT)]),
    ])


def player(x=0.0, y=0.05, extra=()):
    return characters.activator(x, y, list(extra) + [player_weapon(),
        {"type": "PlayerLifeManager", "defaultHealth": 3, "defaultTotalLives": 3, "immunityTime": 1,
         "fillLenghtOfLife": True,
         "killPlayerWhenHealth0": True, "killPlayerWhenLives0": True,
         "deleteSavePointsOfCurrentLevelWhenLives0": False,  # the video continue is offered then
         "useHealthCounter": True, "healthCounterParent": "HealthIcons",
         "healthIconForLifeCounter": "Life/HealthIcon",
         "showTotalLives": True, "totalLivesText": "LivesDisplay/LivesText", "formatTotalLives": "0"}])


def emitter(name, volume):
    return obj(name, [{"type": "AudioSource", "playOnAwake": False, "volume": volume}])


def player_sounds():
    """Jump (on the press, from the ground; and the second jump), hurt, win and lose."""
    def when(state):
        return {"playerStates": [state], "playWhenIs": [True]}

    playing = {"playerStates": [GROUNDED, IN_LADDER, WIN, LOSE_LEVEL], "playWhenIs": [True, False, False, False]}
    sounds = [  # (emitter, conditions, control or None, clip)
        ("JumpSound", playing, JUMP, "jump"),
        ("JumpSound", when(SECOND_JUMP), None, "jump"),
        ("HurtSound", when(LOSE_HEALTH), None, "hurt"),
        ("LevelEndSound", when(WIN), None, "win"),
        ("LevelEndSound", when(LOSE_LEVEL), None, "lose"),
    ]
    return obj("PlayerSounds", [{
        "type": "PlayerSoundsManager",
        "audioSource": ["PlayerSounds/" + s[0] for s in sounds],
        "conditionsOfStates": [s[1] for s in sounds],
        "useInputControl": [s[2] is not None for s in sounds],
        "inputControl": [s[2] or 0 for s in sounds],
        "audioClip": [s[3] for s in sounds],
        "playLikeLoop": [False] * len(sounds)}], children=[
        emitter("JumpSound", 0.5), emitter("HurtSound", 0.6), emitter("LevelEndSound", 0.7),
        emitter("CoinSound", 0.5), emitter("HealSound", 0.6)])


def level_controller():
    return obj("FinishLevelController", [{
        "type": "GameOverManager", "uIOfLevelFinished": "LevelFinishedWindow", "delayToShowLevelFinished": 1,
        "enableSavePoints": True, "uIConfirmContinue": "ContinueWindow", "delayToShowContinueWindow": 1,
        "componentsOfPlayerToDisable": ["PlayerHorizontalMovement", "PlayerJump"],
        "removePlayerVelocity": True, "continueForFree": CONTINUE_PANEL + "ContinueFree",
        "continueWithVideo": CONTINUE_PANEL + "ContinueByVideo"}])


def control(name, sprite, control_index, pos, size, anchor):
    return obj(name, [rect(pos, (size, size), anchor), image(sprite),
                      {"type": "MobileInputButton", "inputControl": {"Index": control_index}}])


def controls(joystick=False):
    """On-screen controls; they answer fingers and the mouse alike."""
    if joystick:
        left_side = [obj("Joystick", [rect((180, 180), (260, 260), BOTTOM_LEFT), image("joystick_base"),
                                      {"type": "VirtualJoystick", "joystickDeadZone": 0.25,
                                       "useAxisXPositive": True, "useAxisXNegative": True,
                                       "useAxisYNegative": True, "inputControlRight": RIGHT,
                                       "inputControlLeft": LEFT, "inputControlDown": CROUCH,
                                       "inputControlUp": UP}],
                         children=[obj("JoystickKnob", [rect((0, 0), (120, 120)),
                                                        image("joystick_knob", raycast=False)])])]
    else:
        left_side = [control("LeftControl", "control_left", LEFT, (120, 120), 150, BOTTOM_LEFT),
                     control("RightControl", "control_right", RIGHT, (290, 120), 150, BOTTOM_LEFT)]
    right_side = [control("JumpControl", "control_up", JUMP, (-130, 140), 170, BOTTOM_RIGHT)]
    if not joystick:
        right_side.append(control("CrouchControl", "control_down", CROUCH, (-310, 100), 130, BOTTOM_RIGHT))
    right_side.append(control("AttackControl", "control_attack", ATTACK, (-300, 250) if not joystick else (-310, 110),
                              130, BOTTOM_RIGHT))
    return obj("MobileControls", [stretch()], children=left_side + right_side)


def window(name, title, children, active=False, size=(600, 400), title_y=140, extra=()):
    """A full-screen dimmer with a panel; `title` None leaves the title to the caller."""
    heading = [label(name + "Title", title, (0, title_y), (560, 70), MIDDLE, 44)] if title else []
    return obj(name, [stretch(), image("", "#0d1020c8")] + list(extra), active=active, children=[
        obj(name + "Panel", [rect((0, 0), size), image("panel")], children=heading + list(children))])


CONTINUE_PANEL = "ContinueWindow/ContinueWindowPanel/"


def continue_window():
    """Offered when the level is lost with a save point behind the player: while lives remain the
    continue is free; when the last life is gone a rewarded video pays for it. The level-end
    controller shows one of the two parts (its continueForFree and continueWithVideo)."""
    return window("ContinueWindow", "Continue?", [
        obj("ContinueFree", [rect((0, 0), (560, 260))], children=[
            label("ContinueFreeText", "Go on from your last save point.", (0, 75), (560, 60), MIDDLE, 22,
                  "#ffffffd0"),
            button("ContinueButton", "Continue", "button_green", (0, -15), (360, 100), icon="icon_play", font=34,
                   behaviours=[{"type": "ButtonToReappearPlayerInSavePoint"}]),
        ]),
        obj("ContinueByVideo", [rect((0, 0), (560, 260))], children=[
            label("ContinueText", "No lives left: watch a short video to go on from your last save point.",
                  (0, 75), (560, 60), MIDDLE, 22, "#ffffffd0"),
            label("ContinueWaiting", "Getting a video ready...", (0, -15), (560, 40), MIDDLE, 24, "#ffd23f"),
            button("VideoContinue", "Watch video", "button_green", (0, -15), (360, 100), icon="icon_video",
                   font=34),
        ]),
        button("ContinueGiveUp", "Give up", "button_red", (0, -130), (240, 80), font=30, behaviours=[
            {"type": "ButtonFinishTheGame", "win": False, "disableWindowOfContinue": True}]),
    ])


# The score types of the catalogue, in its order: (name shown, icon, pattern of the value).
SCORE_ROWS = [("Coins", "icon_coin", "0"), ("Gems", "icon_gem", "0"), ("Time", "icon_clock", "0.0 s")]


def read_catalogue(name):
    """A hand-written catalogue of content/resources/Data, e.g. "LevelsManager"."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "resources", "Data",
                        name + ".json")
    with open(path) as f:
        return json.load(f)


def score_types_with_a_best():
    """Positions of the catalogue's score types that keep a best per level: only those have a best
    to show (a level's time is not kept, so its best would always read 0)."""
    types = read_catalogue("ScoreTypesManager")["ScoresData"]
    return {i for i, t in enumerate(types) if t.get("saveBestByLevel")}


def finished_window():
    """Shown when the level is won ("Level finished") or lost without a continue ("Level failed"):
    this run's score and the level's best of every score type, and where to go next."""
    def cell(name, kind, index, pattern, x):
        return obj(name, [rect((x, 0), (170, 46)), text("0", 30, "#ffffff"),
                          {"type": "ShowScore", "whatToShowSelected": kind, "indexOfScoreselected": index,
                           "format": pattern}])

    with_best = score_types_with_a_best()

    def score_row(index, y):
        caption, icon, pattern = SCORE_ROWS[index]
        name = "Finished" + caption
        best = (cell(name + "Best", 2, index, pattern, 200) if index in with_best else
                obj(name + "Best", [rect((200, 0), (170, 46)), text("-", 30, "#ffffff80")]))
        return obj(name, [rect((0, y), (560, 50))], children=[
            obj(name + "Icon", [rect((-230, 0), (40, 40)), image(icon, raycast=False)]),
            obj(name + "Name", [rect((-130, 0), (140, 46)), text(caption, 26, "#ffffffd0", 3, bold=False)]),
            cell(name + "Value", 1, index, pattern, 40), best])

    def nav(name, icon, back, x, behaviour):
        return round_button(name, icon, (x, -150), 100, back=back, behaviours=[
            dict(behaviour, **loading_fields("FinishedLoadingScreen"))])

    titles = [label("LevelFinishedTitle", "Level finished", (0, 170), (560, 70), MIDDLE, 44, active=False),
              label("LevelFailedTitle", "Level failed", (0, 170), (560, 70), MIDDLE, 44, "#ff8a8a", active=False)]
    # The title follows how the level ended: won, or lost.
    title_switch = {"type": "ActivateObjects_PlayerState", "stateActivator": [WIN, LOSE_LEVEL],
                    "objectToActivates": ["LevelFinishedTitleGroup", "LevelFailedTitleGroup"],
                    "activateWhileStateTrue": [True, True], "disableWhenStateFalse": [True, True],
                    "activateByFixedTime": [False, False], "timeToKeepEnable": [0, 0]}
    header = obj("FinishedHeader", [rect((0, 110), (560, 36))], children=[
        obj("FinishedHeaderRun", [rect((40, 0), (170, 36)), text("This run", 22, "#ffd23f")]),
        obj("FinishedHeaderBest", [rect((200, 0), (170, 36)), text("Best", 22, "#ffd23f")])])
    return window("LevelFinishedWindow", None, titles + [header] + [
        score_row(i, 60 - 55 * i) for i in range(len(SCORE_ROWS))] + [
        nav("MenuButton", "icon_menu", "square_blue", -150, {"type": "LoadSceneButton", "sceneName": "Start"}),
        nav("ReloadButton", "icon_reload", "square_yellow", 0, {"type": "ReloadLevelButton"}),
        nav("NextLevelButton", "icon_next", "square_green", 150, {"type": "LoadNextLevelButton",
                                                                  "disableGameObject": True}),
        loading_screen("FinishedLoadingScreen"),
    ], size=(640, 480), extra=[title_switch])


def pause_menu():
    menu = window("PauseMenu", "Paused", [
        button("Resume", "Resume", "button_green", (0, 50), (320, 90), icon="icon_play", behaviours=[
            {"type": "PauseButton", "uIOfPause": "PauseMenu", "pauseAllAudioSources": True,
             "audioExceptions": [settings.MUSIC]}, back_key()]),
        round_button("PauseReload", "icon_reload", (-210, -90), 96, back="square_yellow", behaviours=[
            dict({"type": "ReloadLevelButton"}, **loading_fields())]),
        round_button("PauseMenuButton", "icon_back", (-70, -90), 96, back="square_blue", behaviours=[
            dict({"type": "LoadSceneButton", "sceneName": "Start"}, **loading_fields())]),
        round_button("PauseLevels", "icon_menu", (70, -90), 96, back="square_green", behaviours=[
            {"type": "AskForMenuPanel", "panelName": "LevelSelection"},
            dict({"type": "LoadSceneButton", "sceneName": "Start"}, **loading_fields())]),
        round_button("PauseGiveUp", "icon_quit", (210, -90), 96, back="square_red", behaviours=[
            {"type": "PauseButton", "uIOfPause": "PauseMenu", "pauseAllAudioSources": True,
             "audioExceptions": [settings.MUSIC]},
            {"type": "ButtonFinishTheGame", "win": False, "disableWindowOfContinue": True}]),
        settings.open_button("PauseSettings", (250, 150), MIDDLE, size=76),
    ] + [label("Pause%sCaption" % name, name, (x, -160), (140, 30), MIDDLE, 22, shadow=False)
         for name, x in (("Again", -210), ("Menu", -70), ("Levels", 70), ("Give up", 210))])
    menu["children"].append(settings.panel("PauseSettings", [switch("PauseSettings")]))
    return menu


def hud(title, joystick=False, extra=(), title_y=-40):
    return canvas("HUD", [
        {"template": "Life/HealthIcons", "name": "HealthIcons"},
        {"template": "Life/LivesDisplay", "name": "LivesDisplay"},
        {"template": "Scores/CoinsDisplay", "name": "CoinsDisplay"},
        {"template": "Scores/LevelScoreDisplay", "name": "GemsDisplay"},
        label("LevelName", title, (0, title_y), (500, 44), TOP, 26),
        weapon_display(),
        controls(joystick),
        round_button("Pause", "icon_pause", (-240, -50), 76, TOP_RIGHT, back="square_blue", behaviours=[
            {"type": "PauseButton", "uIOfPause": "PauseMenu", "pauseAllAudioSources": True,
             "audioExceptions": [settings.MUSIC]}, back_key()]),
    ] + list(extra) + [
        {"template": "LevelFlow/ContinueWindow", "name": "ContinueWindow"},
        {"template": "LevelFlow/LevelFinishedWindow", "name": "LevelFinishedWindow"},
        pause_menu(),
        loading_screen(),
    ], order=10)


def level(title, pieces, joystick=False, hud_extra=(), player_x=0.0, title_y=-40, player_powers=None):
    return {"objects": [
        click_emitter(),
        settings.music("music_level", 0.5),
        *settings.option_objects(),
        obj("InputControls", [{"type": "InputControls"}]),
        obj("Events", [{"type": "EventSystem"}]),
        ads(),
        level_controller(),
        player(player_x, extra=[player_powers] if player_powers else ()),
        player_sounds(),
        camera_rig(),
        obj("ContinueOffer", [{"type": "OfferWall", "RewardedVideo": 1, "EnabeOfferWall": True,
                               "offerWallButton": CONTINUE_PANEL + "ContinueByVideo/VideoContinue", "gameovermanager": "FinishLevelController",
                               "ScoreType": {"Index": 0}}]),
    ] + pieces + [hud(title, joystick, hud_extra, title_y)]}


def goal(x, y=0.0):
    return piece("LevelFlow/Goal", "Goal", x, y)


def heart(name, x, y, template="Life/Heart"):
    """A heart (or an extra life) is gone once taken, so its sound plays on the scene's HealSound."""
    return piece(template, name, x, y, [
        {"type": "SoundOnTrigger", "findAudioSourceWithName": True, "objectWithAudioSource": "HealSound",
         "clipToPlay": "heal", "tagsThatCanActivateTheClip": ["Player", "Mount"]}])


def save_point(name, x, y=0.0):
    return piece("LevelFlow/SavePoint", name, x, y)


# ---------------------------------------------------------------- World 1


def level1():
    """Running and jumping: coins, a spike, a gap, a crate and a platform."""
    return level("World 1 - Level 1", [
        ground("Ground1", -6, 18),
        ground("Ground2", 21, 44),
        *lava_pit("Gap1", 18, 21),
        piece("Life/Spikes", "Spike1", 10),
        piece("Scores/CoinCrate", "Crate1", 27, 0.5),
        platform("Platform1", 31, 35, 2.2),
        goal(41),
        *coins("Coin", row(3, 4, 0.6) + arc(8.6, 11.4, 1.2, 1.4, 4) + arc(17.5, 21.5, 1.2, 1.6, 4) +
               row(31.5, 4, 2.8) + row(37, 3, 0.6)),
        *bounds(-6, 44),
        *scenery(44),
    ])


def level2():
    """The double jump, a save point, a damage area, healing and gems."""
    return level("World 1 - Level 2", [
        ground("Ground1", -6, 16),
        *lava_pit("Pool", 16, 19),
        ground("Ground2", 19, 27),
        ground("Wall", 27, 30, 4.2, 10.2),  # down to the bottom of its neighbours
        ground("Ground3", 30, 52),
        save_point("SavePoint1", 6),
        piece("Life/DamageArea", "HotSprings", 11),
        piece("Life/HealingArea", "HealingSpring", 21.5, 0,
              [{"type": "SpriteRenderer", "sprite": "healing_area", "size": [3, 2]}]),
        heart("Heart1", 25, 1),
        save_point("SavePoint2", 33),
        piece("Life/Spikes", "Spike1", 39),
        piece("Life/Spikes", "Spike2", 40),
        heart("ExtraLife1", 39.5, 3, "Life/ExtraLife"),
        goal(49),
        *coins("Gem", row(3, 2, 0.8) + row(27.8, 3, 4.8) + [(44, 0.8)], "Scores/Gem"),
        *coins("Coin", arc(15.2, 19.8, 1.2, 1.6, 4) + row(34, 3, 0.6)),
        *bounds(-6, 52),
        *scenery(52),
    ])


def level3():
    """A ride on the dino: jump onto its saddle and run over the spikes."""
    return level("World 1 - Level 3", [
        ground("Ground1", -6, 26),
        *lava_pit("Gap1", 26, 29.5),
        ground("Ground2", 29.5, 64),
        {"template": "Mount", "name": "Dino", "position": [5, 0.05, 0]},
        save_point("SavePoint1", 14),
        piece("Life/Spikes", "Spike1", 20),
        piece("Life/Spikes", "Spike2", 21),
        piece("Life/Spikes", "Spike3", 38),
        piece("Scores/CoinCrate", "Crate1", 47, 0.5),
        platform("Platform1", 51, 55, 2.4),
        save_point("SavePoint2", 34),
        goal(60),
        *coins("Coin", row(9, 4, 0.7) + arc(19, 22, 1.2, 1.5, 4) + arc(25.5, 30, 1.3, 1.8, 5) + row(51.5, 4, 3)),
        *coins("Gem", [(53, 4.2)], "Scores/Gem"),
        *bounds(-6, 64),
        *scenery(64),
    ])


def level4():
    """Against the clock, steered with the virtual joystick; clocks add time."""
    return level("World 1 - Level 4", [
        ground("Ground1", -6, 14),
        ground("Step1", 14, 20, 1.2),
        ground("Ground2", 20, 30),
        *lava_pit("Gap1", 30, 33),
        ground("Ground3", 33, 58),
        save_point("SavePoint1", 22),
        piece("LevelFlow/TimePickUp", "Clock1", 10, 1),
        piece("LevelFlow/TimePickUp", "Clock2", 36, 1),
        piece("Life/Spikes", "Spike1", 26),
        piece("Life/Spikes", "Spike2", 44),
        piece("Life/Spikes", "Spike3", 45),
        platform("Platform1", 38, 42, 2.4),
        goal(54),
        *coins("Coin", row(3, 4, 0.6) + row(15, 4, 1.8) + arc(25, 27, 1.2, 1.4, 3) + row(38.5, 4, 3)),
        *coins("Gem", [(31.5, 2.6)], "Scores/Gem"),
        *bounds(-6, 58),
        *scenery(58),
    ], joystick=True, hud_extra=[{"template": "LevelFlow/CountdownTimer", "name": "CountdownTimer",
                                  "components": [{"type": "GameTimeDown", "timeOfCounter": 60,
                                                                  "ScoreType": {"Index": 2}}]}], title_y=-90)


def templates():
    """The level windows every level uses, kept as one template each."""
    return {"LevelFlow/LevelFinishedWindow": finished_window(), "LevelFlow/ContinueWindow": continue_window()}


def all_levels():
    return {"World1-Level1": level1(), "World1-Level2": level2(), "World1-Level3": level3(),
            "World1-Level4": level4()}
