"""The world mechanics showcase: a moving platform, a conveyor, ice, a brick, a spring, a ladder,
a wall-jump shaft and water, with the templates and materials they use.

World positions are in world units; the ground's top is at y = 0 unless said otherwise.
"""

import levels
from levels import JUMP, LEFT, RIGHT, UP, CROUCH, bounds, goal, ground, lava_pit, piece
from ui import obj

SCENE = "PlatformsShowcase"
TAGS = ["Player", "Mount"]


def sound(kind, clip, volume=0.6, holder="self"):
    """An emitter on the object itself (whose id is `holder`) and the trigger that plays `clip` on it."""
    return [{"type": "AudioSource", "playOnAwake": False, "volume": volume},
            {"type": kind, "audioSource": holder, "clipToPlay": clip, "tagsThatCanActivateTheClip": TAGS}]


def sprite(name, size, order=2):
    return {"type": "SpriteRenderer", "sprite": name, "size": list(size), "sortingOrder": order}


def box(size, offset=(0, 0), trigger=False, friction=None):
    b = {"type": "BoxCollider2D", "size": list(size)}
    if offset != (0, 0):
        b["offset"] = list(offset)
    if trigger:
        b["isTrigger"] = True
    if friction is not None:
        b["friction"] = friction
    return b


# ---------------------------------------------------------------- templates


def templates():
    return {
        "World/MovingPlatform": obj("MovingPlatform", [box((3, 0.4)), sprite("platform_moving", (3, 0.4)),
                                                       {"type": "MovingPlatform"}], layer="Ground"),
        # A platform that ferries its passenger along x and comes back: stepping on starts it. In
        # the showcase it runs on into a slot under the far bank, so no gap opens as it turns back.
        "World/Ferry": obj("Ferry", [box((3, 0.4)), sprite("platform_moving", (3, 0.4)), {"type": "MovingPlatform"}],
                           id="self", layer="Ground", children=[
                               obj("FerryStart", [box((2.6, 0.2), (0, 0.35), trigger=True),
                                                  {"type": "BrickRebounder", "objectToMove": "self",
                                                   "quantityToMove": 7.5, "axisToMove": 0, "velocityToMove": 0.8}])]),
        "World/Conveyor": obj("Conveyor", [box((6, 0.4)), sprite("conveyor", (6, 0.4)),
                                           {"type": "PlatformOfVelocity", "sideToMove": 1, "velocityToAdd": 1,
                                            "retentionForTheOtheSide": 2, "velocityToAddIfCrouch": 2}],
                              layer="Ground"),
        "World/Ice": obj("Ice", [box((8, 0.4), friction=0), sprite("ice", (8, 0.4)),
                                 {"type": "SlipperyPlatformForPlayer"}], layer="Ground"),
        "World/IceForEnemies": obj("IceForEnemies", [box((6, 0.4), friction=0), sprite("ice", (6, 0.4)),
                                                     {"type": "SlipperyPlatformForEnemies"}], layer="Ground"),
        "World/Brick": obj("Brick", [box((1, 1)), sprite("brick", (1, 1), 3)], id="self", layer="Ground", children=[
            obj("Bumper", [box((0.8, 0.2), trigger=True),
                           {"type": "BrickRebounder", "objectToMove": "self", "quantityToMove": 0.5,
                            "axisToMove": 1, "velocityToMove": 2}] + sound("SoundOnTrigger", "bump", holder="bumper"),
                id="bumper", position=[0, -0.6, 0])]),
        "World/Spring": obj("Spring", [box((1.2, 0.5), (0, 0.25)), sprite("spring", (1.2, 0.8), 3),
                                       {"type": "AddForceToUp", "jumpForceToAdd": 17}]
                            + sound("SoundOnCollision", "spring"), id="self"),
        "World/Ladder": obj("Ladder", [box((1, 5), trigger=True), sprite("ladder", (1, 5), 3),
                                       {"type": "Ladders", "enableControlsForSides": True, "velocityToGoUp": 3,
                                        "velocityToGoDown": 3, "velocityForSides": 2, "controlToGoUp": UP,
                                        "controlToGoDown": CROUCH, "controlToGoLeft": LEFT,
                                        "controlToGoRight": RIGHT, "centerCharacterInLadder": True}]),
        "World/ParkourWall": obj("ParkourWall", [box((1, 8), friction=0), sprite("parkour_wall", (1, 8)),
                                                 {"type": "ParkourWall", "forceToAddInX": 5, "forceToAddInY": 11,
                                                  "inputControlOfJump": {"Index": JUMP},
                                                  "velocityToSlideDown": 1.5}], layer="Ground"),
        "World/TurnSign": obj("TurnSign", [box((0.6, 1.5), (0, 0.75), trigger=True), sprite("turn_sign", (0.67, 1), 3),
                                           {"type": "VelocityInversorOfPlayer", "activatorOfAction": 1}]),
        # The water's top-left corner is at the object's position: it spans widthX to the right
        # and down to bottomY; the swimming area reaches a little above the still surface.
        "World/Water": obj("Water", [
            {"type": "Water2D", "watermesh": "World/WaterSegment", "materialOfTheTop": "WaterSurface",
             "leftX": 0, "widthX": 5, "topY": 0, "bottomY": -3},
            box((5, 3.3), (2.5, -1.35), trigger=True),
            {"type": "InsideWaterEffect", "newRigidbodyGravity": 3, "newRigidbodyLinearDrag": 20,
             "velocityToReduceInsideWater": 3}] + sound("SoundOnTrigger", "splash", 0.5), id="self", layer="Water"),
        "World/WaterSegment": obj("WaterSegment", [{"type": "MeshFilter"},
                                                   {"type": "MeshRenderer", "material": "WaterBody",
                                                    "sortingOrder": 12}]),
    }


def materials():
    return {"WaterSurface": {"shader": "Sprites/Default", "color": [0.88, 0.97, 1, 1]},
            "WaterBody": {"shader": "Sprites/Default", "color": [0.2, 0.58, 0.9, 0.62]}}


def water(name, x0, x1, top, bottom):
    width = x1 - x0
    return piece("World/Water", name, x0, top, [
        {"type": "Water2D", "widthX": width, "topY": 0, "bottomY": bottom - top},
        box((width, top - bottom + 0.3), (width / 2, (bottom - top + 0.3) / 2), trigger=True)])


def wall(name, x, y0, y1, jump_x):
    height = y1 - y0
    return piece("World/ParkourWall", name, x, (y0 + y1) / 2, [
        box((1, height), friction=0), sprite("parkour_wall", (1, height)),
        {"type": "ParkourWall", "forceToAddInX": jump_x}])


# ---------------------------------------------------------------- the scene


def showcase():
    """Left to right: the ferry over lava, the conveyor (a beetle walks the ice above it), the ice, a
    brick, a spring up to a ledge, a ladder to a higher ledge, a wall-jump shaft, then a fall into
    water to swim across."""
    return levels.level("World mechanics", [
        ground("Ground1", -6, 6),
        *lava_pit("Pit", 6, 15),
        piece("World/Ferry", "Ferry", 7.5, -0.2),
        ground("Ground2", 15, 18),
        piece("World/Conveyor", "Conveyor", 21, -0.2),
        ground("UnderConveyor", 18, 24, -0.4),
        piece("World/IceForEnemies", "EnemyIce", 21, 4.8),
        piece("Enemies/Walker", "IceBeetle", 21, 5),
        ground("Ground3", 24, 26),
        piece("World/Ice", "Ice", 30, -0.2),
        ground("UnderIce", 26, 34, -0.4),
        ground("Ground4", 34, 53.5),
        piece("World/Brick", "Brick", 38, 2.8),
        piece("World/Spring", "Spring", 43, 0),
        ground("Ledge1", 45, 48, 3.6, 0.6),
        piece("World/Ladder", "Ladder", 53, 2.5),
        ground("Ledge2", 53.5, 70, 3.6, 9.6),
        wall("ShaftLeft", 60.5, 5.2, 13, 5),
        wall("ShaftRight", 64, 3.6, 11.5, -5),
        ground("Ledge3", 64.5, 70, 11.5, 0.6),
        ground("PoolFloor", 70, 80, -4, 2),
        water("Pool", 70, 80, 0, -4),
        ground("Bank", 80, 92, 0.8, 5),
        piece("World/TurnSign", "TurnSign", -4, 0),
        goal(89, 0.8),
        *levels.coins("Coin", levels.row(2, 3, 0.6) + levels.row(28, 4, 0.6) + [(38, 4.2), (46.5, 4.2)]
                      + levels.row(55, 3, 4.2) + levels.row(66.5, 3, 12.1)),
        *bounds(-6, 92),
        *[o for o in levels.scenery(92) if not over_a_gap(o)],
    ])


def over_a_gap(o):
    """Bushes stand on the ground: none over the lava, in the water or inside the plateau."""
    x, y = o["position"][0], o["position"][1]
    return y == 0 and (6 <= x <= 15 or 53 <= x <= 80)


def scenes():
    return {SCENE: showcase()}


def assets():
    """Files besides the scene, by their path under content/."""
    out = {"templates/%s.json" % name: t for name, t in templates().items()}
    out.update({"materials/%s.json" % name: m for name, m in materials().items()})
    return out
