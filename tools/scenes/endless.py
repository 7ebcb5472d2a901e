"""The endless run: a bonus level that a LevelGenerator extends ahead of the player with
pieces of level (coins, gaps, spikes, platforms, steps, beetles). It cannot be won; the run ends
when the player's health runs out, and the distance reached is its score.

Pieces hold no SavePoint (they are numbered at level start only), no
DestroyIfWasObtainedBefore (each piece position would add a saved key) and no Water2D.
Each piece starts at its own origin, is PIECE_LENGTH long with its ground top at y = 0, and
keeps its hazards in the middle, since the next piece may overlap its last units.
"""

import levels
from levels import coins, ground, lava_pit, piece, platform
from ui import MIDDLE, TOP, image, label, loading_fields, obj, rect, round_button, stretch, text

SCENE = "Endless"


def position_in_level_list(scene):
    """Where the level catalogue lists a level's scene (the run: a world of its own, after the
    regular worlds), counted as the game counts levels: from 1, world by world, without each
    world's placeholder."""
    worlds = levels.read_catalogue("LevelsManager")["world"]
    position = 0
    for world in worlds[1:]:
        for level in world["level"][1:]:
            position += 1
            if level["sceneName"] == scene:
                return position
    raise AssertionError("the level catalogue does not list the scene %s" % scene)


LEVEL_LIST_POSITION = position_in_level_list(SCENE)
DISTANCE_SCORE = 3  # the "Distance" score type
PIECE_LENGTH = 14.0
SPACING = (12.0, 13.5)  # the generator's minDistance and maxDistance
AHEAD = 14.0  # how far the generator runs ahead of the player
REMOVE_BEHIND = 30.0


def bush(x):
    return obj("Bush", [{"type": "SpriteRenderer", "sprite": "bush", "size": [1.8, 0.9], "sortingOrder": 1}],
               position=[x, 0, 0])


def floor(x0=0.0, x1=PIECE_LENGTH):
    return ground("Ground", x0, x1)


def flat():
    return [floor(), bush(2.5), *coins("Coin", levels.row(4, 6, 0.6))]


def gap():
    return [floor(0, 5), floor(8, PIECE_LENGTH), *lava_pit("Gap", 5, 8),
            *coins("Coin", levels.arc(4.2, 8.8, 1.2, 1.8, 5))]


def spikes():
    return [floor(), piece("Life/Spikes", "Spike1", 6.5), piece("Life/Spikes", "Spike2", 7.5),
            *coins("Coin", levels.arc(5.2, 8.8, 1.3, 1.6, 4)), bush(11.5)]


def platforms():
    return [floor(), platform("Platform", 5, 9, 2.2), *coins("Coin", levels.row(5.5, 4, 2.8)),
            piece("Scores/CoinCrate", "Crate", 11.5, 0.5)]


def step():
    return [floor(), ground("Step", 5, 9, 1.2), *coins("Coin", levels.row(5.5, 4, 1.8))]


def beetle():
    """A beetle walking towards the player: jump over it, or onto it."""
    walker = piece("Enemies/Walker", "Beetle", 9, 0, [{"type": "AIEnemyMovement", "currentDirection": 0}])
    return [floor(), walker, *coins("Coin", levels.arc(6, 10, 1.3, 1.6, 4)), bush(2)]


PIECES = {"Flat": flat, "Gap": gap, "Spikes": spikes, "Platforms": platforms, "Step": step, "Beetle": beetle}


def templates():
    """templates/Endless/<piece>.json: one object whose children are the piece's parts."""
    return {"Endless/" + name: {"name": "Endless" + name, "children": make()} for name, make in PIECES.items()}


def generator():
    """Runs AHEAD of the player; the camera's right limit travels with it, so the view never
    shows past the last piece placed."""
    return obj("LevelGenerator", [{
        "type": "LevelGenerator", "limitToMove": "GeneratorLimit", "directionToGenerate": 0,
        "objectsToInstantiate": ["Endless/" + name for name in PIECES], "orderToInstantiate": 0,
        "minDistance": SPACING[0], "maxDistance": SPACING[1], "distanceToRemovePiecesBehind": REMOVE_BEHIND}],
        position=[AHEAD, 0, 0], children=[
            obj("GeneratorLimit", position=[-AHEAD, 0, 0]),
            obj("CamLimitRight", position=[1.5, 0, 0])])


def distance_display():
    return obj("DistanceDisplay", [rect((0, -95), (400, 60), TOP)], children=[
        obj("DistanceText", [rect((0, 0), (400, 60)), text("0 m", 44),
                             {"type": "DistanceDisplay", "ScoreType": {"Index": DISTANCE_SCORE}, "format": "0 m",
                              "direction": 0}]),
        obj("BestDistance", [rect((0, -46), (400, 34)), text("Best 0 m", 24, "#ffd23f"),
                             {"type": "ShowScore", "whatToShowSelected": 2, "indexOfScoreselected": DISTANCE_SCORE,
                              "format": "Best 0 m"}]),
    ])


def run_over_window():
    """The run's own end window: the distance of this run, the best, the coins; then the menu or
    another run. The run is never won, so there is no next level."""
    def value(name, kind, index, pattern, y, size=34, colour="#ffffff"):
        return obj(name, [rect((0, y), (520, 50)), text(pattern, size, colour),
                          {"type": "ShowScore", "whatToShowSelected": kind, "indexOfScoreselected": index,
                           "format": pattern}])

    def nav(name, icon, back, x, behaviour):
        return round_button(name, icon, (x, -120), 100, back=back, behaviours=[dict(behaviour, **loading_fields())])

    # A run played to its end counts as cleared, so the menu's count of cleared levels can be full.
    return obj("RunOverWindow", [stretch(), image("", "#0d1020c8"), {"type": "ClearLevelWhenShown"}],
               active=False, children=[
        obj("RunOverPanel", [rect((0, 0), (600, 400)), image("panel")], children=[
            label("RunOverTitle", "Run over", (0, 140), (560, 70), MIDDLE, 44),
            value("RunDistance", 1, DISTANCE_SCORE, "0 m", 65, 48),
            value("RunBest", 2, DISTANCE_SCORE, "Best 0 m", 15, 28, "#ffd23f"),
            value("RunCoins", 1, 0, "0 coins", -30, 26, "#ffffffd0"),
            nav("RunOverMenu", "icon_menu", "square_blue", -80, {"type": "LoadSceneButton", "sceneName": "Start"}),
            nav("RunAgain", "icon_reload", "square_yellow", 80, {"type": "ReloadLevelButton"}),
        ])])


def scene():
    start = [ground("StartGround", -10, AHEAD + 0.5), ground("WallLeft", -12, -10, 12, 20),
             obj("CamLimitLeft", position=[-12, 0, 0]), obj("CamLimitDown", position=[0, levels.CAMERA_Y - 5.2, 0]),
             obj("CamLimitUp", position=[0, 12, 0]), bush(-4), bush(6)]
    level = levels.level("Endless run", start + [generator()], hud_extra=[distance_display(), run_over_window()])
    controllers = [o for o in level["objects"] if o.get("name") == "FinishLevelController"]
    assert len(controllers) == 1, "the level has one level-end controller"
    # No save points: every loss ends the run, in the run's own window.
    controllers[0]["components"][0].update({"enableSavePoints": False, "uIOfLevelFinished": "RunOverWindow"})
    return level


def bonus_box(pos=(0, -235)):
    """The level selection's box for the run: playable once World 1 - Level 1 is cleared."""
    name = "EndlessBox"

    def look(kind, sprite, playable):
        parts = [rect((0, 0), (360, 90)), image(sprite)]
        if playable:
            load = {"type": "LoadLevelButton", "levelToLoad": {"Index": LEVEL_LIST_POSITION}}
            parts += [{"type": "Button"}, dict(load, **loading_fields())]
        caption = "Endless run" if playable else "Endless run: clear level 1"
        children = [obj(name + kind + "Caption", [rect((0, 4), (340, 70)), text(caption, 30 if playable else 22)])]
        if playable:  # the best distance of the run, under the box
            children.append(obj(name + "Best", [rect((0, -62), (360, 34)), text("Best 0 m", 24, "#ffd23f"),
                                                {"type": "ShowScore", "whatToShowSelected": 2,
                                                 "indexOfScoreselected": DISTANCE_SCORE, "format": "Best 0 m",
                                                 "showScoreOfThisLevel": False,
                                                 "levelToShowScore": LEVEL_LIST_POSITION}]))
        return obj(name + kind, parts, active=False, children=children)

    return obj(name, [rect(pos, (360, 90), MIDDLE),
                      {"type": "BonusLevelBox", "bonusLevel": {"Index": LEVEL_LIST_POSITION},
                       "requiredLevelToUnlockIt": {"Index": 1},
                       "objectToActivateIfLevelUnlocked": name + "/" + name + "Open",
                       "objectToActivateIfLevelLocked": name + "/" + name + "Locked",
                       "objectToAcivateIfLevelCleared": name + "/" + name + "Open"}],
               children=[look("Open", "button_yellow", True), look("Locked", "button_grey", False)])
