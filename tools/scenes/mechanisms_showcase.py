"""The level mechanisms showcase: lifts and saws on paths, a key door, a lever and its bridge,
a teleporter, a portal pair, a slow-motion area, spawners, a one-time token, a message sign, a
parallax background and the travel line in the HUD, with the templates they use.

World positions are in world units; the ground's top is at y = 0 unless said otherwise.
"""

import levels
from levels import bounds, goal, ground, piece, save_point
from ui import BOTTOM_RIGHT, TOP, image, label, obj, rect

SCENE = "MechanismsShowcase"
TAGS = ["Player", "Mount"]
INTERACT = 7  # the "Interact" control: E on the keyboard, the hand on the screen


def sound(kind, clip, volume=0.6, holder="self"):
    """An emitter on the object itself (whose id is `holder`) and the trigger that plays `clip` on it."""
    return [{"type": "AudioSource", "playOnAwake": False, "volume": volume},
            {"type": kind, "audioSource": holder, "clipToPlay": clip, "tagsThatCanActivateTheClip": TAGS}]


def sprite(name, size, order=2):
    return {"type": "SpriteRenderer", "sprite": name, "size": list(size), "sortingOrder": order}


def box(size, offset=(0, 0), trigger=False):
    b = {"type": "BoxCollider2D", "size": list(size)}
    if offset != (0, 0):
        b["offset"] = list(offset)
    if trigger:
        b["isTrigger"] = True
    return b


def marker(name, x, y):
    return obj(name, id=name, position=[x, y, 0])


def point(name, velocity, wait, controls=None, method=0):
    p = {"wayPointPosition": name, "velocityInThisPoint": velocity, "timeToWaitItInThisPoint": wait,
         "movementMethod": method}
    if controls:
        p["bezierPoint1"], p["bezierPoint2"] = controls
    return p


def lift(name):
    """A platform that carries its passengers, moved by a follower elsewhere."""
    return obj(name, [box((3, 0.4)), sprite("platform_moving", (3, 0.4)), {"type": "MovingPlatform"}],
               id="lift", layer="Ground")


# ---------------------------------------------------------------- templates


def key_templates():
    """Mechanisms worked by the Interact control while the player stands in their area."""
    return {
        # A door 4 high that slides up into the ceiling and back at each press.
        "World/KeyDoor": obj("KeyDoor", [box((2.4, 2), (-1.6, 1), trigger=True),
                                         {"type": "MoveObjectWithKey_OnTrigger", "inputControl": INTERACT,
                                          "velocityToMove": 3, "newPosition": "open", "objectToMove": "door",
                                          "canReturnToPos1": True}] + sound("SoundOnTrigger", "door", 0.5),
                             id="self", children=[
                                 obj("Door", [box((1, 4)), sprite("door", (1.2, 4), 3)], id="door", layer="Ground",
                                     position=[0, 2, 0]),
                                 marker("open", 0, 6.2)]),
        # A lever that shows or hides its object (a bridge) at each press.
        "World/Lever": obj("Lever", [box((1.6, 2), (0, 1), trigger=True), sprite("lever", (1, 1), 3),
                                     {"type": "SwitchOfObjectWithKey_OnTrigger", "inputControl": INTERACT,
                                      "canReSwitch": True}] + sound("SoundOnTrigger", "lever", 0.5), id="self"),
        # A pad that sends the player to its exit at a press.
        "World/Teleporter": obj("Teleporter", [box((1.2, 2), (0, 1), trigger=True), sprite("teleporter", (1, 1.5), 3),
                                               {"type": "TeleportWithKey_OnTrigger", "inputControl": INTERACT}]
                                + sound("SoundOnTrigger", "teleport", 0.5), id="self"),
        # A box that drops a ball at each press while the player is under it.
        "World/KeyDispenser": obj("KeyDispenser", [box((1.6, 3), (0, -2), trigger=True), sprite("spawner", (1, 1), 3),
                                                   {"type": "InstantiateWithKey_OnTrigger", "tagThatActivates": "Player",
                                                    "inputControl": INTERACT, "gameObjectToInstantiate": "World/Ball",
                                                    "positionToInstantiate": "spout"}],
                                  id="self", children=[marker("spout", 0, -0.8)]),
    }


def area_templates():
    """Mechanisms the player only has to walk into."""
    return {
        # Entering sends the traveller to the reappear point at once; the pair's partner lets it be.
        "World/Portal": obj("Portal", [box((1, 2), trigger=True), sprite("portal_blue", (1, 2), 3),
                                       {"type": "Portal", "tagsThatUsePortal": TAGS}] + sound("SoundOnTrigger", "portal", 0.5),
                            id="self"),
        "World/SlowMotionArea": obj("SlowMotionArea", [box((4, 4), trigger=True),
                                                       sprite("slow_area", (4, 4), 1),
                                                       {"type": "TimeScaleEffect", "newTimeVelocity": 0.4}]
                                    + sound("SoundOnTrigger", "slowmo", 0.5), id="self"),
        # A collectible star taken once for good: gone when the level is played again.
        "World/Token": obj("Token", [{"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True},
                                     sprite("token", (0.7, 0.7), 5),
                                     {"type": "SoundOnTrigger", "findAudioSourceWithName": True,
                                      "objectWithAudioSource": "CoinSound", "clipToPlay": "token",
                                      "tagsThatCanActivateTheClip": TAGS},
                                     # Remembered before the score takes the token away (at once).
                                     {"type": "DestroyIfWasObtainedBefore", "howIsObtained": 0},
                                     {"type": "ScoreIncreaser_OnTrigger", "indexOfScoreSelected": 1,
                                      "valueToIncrease": 1, "canEnterOnlyOneTime": True,
                                      "destroyWhenItIsObtained": True}]),
        # A sign that shows the HUD's message box while the player stands by it, and glows.
        "World/MessageSign": obj("MessageSign", [box((2, 2), (0, 1), trigger=True), sprite("sign", (1, 1), 3),
                                                 {"type": "ShowMessage", "howToShowMessage": 3},
                                                 {"type": "ColorChangerOfSprites", "activatorOfAction": 0,
                                                  "newColor": "#ffe08a", "spritesToChange": ["self"],
                                                  "lerpColor": True, "velocityToChangeColor": 4}]
                                 + sound("SoundOnTrigger", "message", 0.4), id="self"),
        # A bar across the way that swings open when the player walks up to it.
        "World/SwingGate": obj("SwingGate", [box((2, 2), (-1, 1), trigger=True),
                                             {"type": "RotationChanger", "activatorOfAction": 0, "objectToRotate": "bar",
                                              "newValues": [0, 0, 90], "velocityToRotate": 180}],
                               children=[obj("Bar", [sprite("platform", (2.4, 0.3), 3)], id="bar",
                                             position=[0, 1.2, 0])]),
        # A ledge that crumbles away a moment after the player steps on it.
        "World/CrumblingPlatform": obj("CrumblingPlatform", [
            box((2, 0.4)), sprite("brick", (2, 0.4), 2),
            {"type": "SwitchOfComponent", "activatorOfAction": 1, "tagsThatActivate": TAGS, "actionToDo": 2,
             "typeOfComponent": 4, "secondsToActivateAction": 0.8}] + sound("SoundOnCollision", "bump", 0.4),
            id="self", layer="Ground"),
        # A mushroom that squashes under the player and grows back.
        "World/Mushroom": obj("Mushroom", [box((1.2, 1.2), (0, 0.6), trigger=True),
                                           {"type": "ScaleChangerYAxis", "actionToActive": 0,
                                            "tagsThatCanActivates": TAGS, "objectToScaler": "cap",
                                            "newScaleInY": 0.5, "velocityToScaler": 4, "recoverScale": True,
                                            "timeToKeepScale": 0.4, "velocityToRecoverScale": 2}],
                           children=[obj("Cap", [sprite("mushroom", (1.2, 1.2), 3)], id="cap")]),
    }


def spawner_templates():
    return {
        # Three balls a group, a group every few seconds, three groups.
        "World/BallSpawner": obj("BallSpawner", [sprite("spawner", (1, 1), 3),
                                                 {"type": "ObjectInstantiator", "instantiateWhenGameStart": True,
                                                  "whereInstantiate": "chute",
                                                  "objToInstantiate": ["World/Ball", "World/Ball", "World/Ball"],
                                                  "timeToInstantiate": 0.4, "timeToNextGroup": 3, "maxGroups": 3},
                                                 {"type": "AudioSource", "playOnAwake": True, "volume": 0.3,
                                                  "clip": "spawn"}],
                                 children=[marker("chute", 0, -0.8)]),
        # A ball thrown sideways that passes through the player.
        "World/Ball": obj("Ball", [{"type": "Body2D", "gravityScale": 1},
                                   {"type": "CircleCollider2D", "radius": 0.25, "bounciness": 0.4},
                                   sprite("ball", (0.5, 0.5), 4),
                                   {"type": "ConstantVelocity", "velocityInX": -2, "velocityInY": 1},
                                   {"type": "IgnoreCollisions", "ignoreTag": True, "tagsToIgnore": TAGS}]),
        # A saw spinning on a path back and forth over the way, high enough to walk under.
        "World/SawOnPath": obj("SawOnPath", [
            {"type": "PathFollower", "objectToMove": "saw", "followInZ": False,
             "points": [point("P0", 2, 0.3), point("P1", 2, 0.3)]}],
            children=[obj("Saw", [{"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
                                  sprite("saw", (1, 1), 4),
                                  {"type": "ConstantRotationInZ", "objectToRotate": "saw", "velocityToRotate": -4},
                                  {"type": "PlayerLifeReductor", "actionActivator": 3, "healthToReduce": 1}],
                          id="saw", tag="Trap"),
                      marker("P0", 0, 0), marker("P1", 4, 0)]),
        # Hills far away: the picture follows the camera (set in the scene) and scrolls slower
        # than the world.
        "World/ParallaxHills": obj("ParallaxHills", [
            sprite("hills", (48, 12), -4),
            {"type": "FollowObject", "moveInstantly": True, "followInX": True},
            {"type": "ScrollTexture", "positionToFollow": 0, "scrollInX": True, "velocityToScrollInX": 0.12}]),
        # Kept across reloads of this scene, and gone in any other.
        "World/ShowcaseAmbience": obj("ShowcaseAmbience", [
            {"type": "DontDestroyOnLoad", "howToDestroyDuplicated": 0, "scenes": [SCENE]}]),
    }


def travel_line():
    """The progress line of the HUD, across the top: the player, the goal and the save points."""
    def dot(name, sprite_name, x=0):
        return obj(name, [rect((x, 0), (28, 28)), image(sprite_name, raycast=False)])

    return obj("TravelLine", [rect((0, -100), (520, 40), TOP)], children=[
        # The line's dashes creep towards the goal: the picture repeats 8 times across it.
        obj("TravelLineBack", [rect((0, 0), (520, 16)), image("travel_dashes", raycast=False, uvRect=[0, 0, 8, 1]),
                               {"type": "ScrollRawImage", "constantScroll": True, "scrollInX": True,
                                "velocityToScrollInX": -3}]),
        obj("TravelStart", [rect((-250, 0), (4, 4))]), obj("TravelEnd", [rect((250, 0), (4, 4))]),
        dot("GoalMarker", "marker_goal"), dot("PlayerMarker", "marker_player"),
        obj("TravelUpdater", [{"type": "LineOfTravel", "aPointUI": "TravelStart", "bPointUI": "TravelEnd",
                               "findPlayer": True, "findGoal": True, "findSavePoints": True,
                               "playerObjectInLine": "PlayerMarker", "goalObjectInLine": "GoalMarker",
                               "savePointObjectInLine": "World/TravelSaveMarker", "autoAsignStartAndEnd": True,
                               "delayToRefreshPositions": 0.1}])])


def hud_templates():
    return {"World/TravelSaveMarker": obj("TravelSaveMarker", [rect((0, 0), (22, 22)),
                                                               image("marker_save", raycast=False)]),
            "World/TravelLine": travel_line()}


def message_box():
    """The sign's message, under the travel line; shown over the rest of the HUD."""
    return obj("MessageBox", [rect((0, -190), (760, 70), TOP), image("", "#1d2540e0"), {"type": "BringToFront"}],
               active=False, children=[label("MessageText", "", (0, 0), (740, 60), font=26, shadow=False)])


def interact_control():
    """The hand on the screen works the Interact control; the keyboard hint shows off phones only."""
    return [obj("InteractControl", [rect((-480, 100), (130, 130), BOTTOM_RIGHT), image("control_interact"),
                                    {"type": "MobileInputButton", "inputControl": {"Index": INTERACT}}]),
            label("InteractKeyHint", "E", (-480, 190), (60, 40), BOTTOM_RIGHT, 26),
            obj("HintRule", [{"type": "ShowObjectDependingOnPlatform", "gameObjectTarget": "InteractKeyHint",
                              "platformToShow": [0], "condition": 0, "whatToDo": 0}])]


def templates():
    out = {**key_templates(), **area_templates(), **spawner_templates(), **hud_templates()}
    out.update({
        # A lift going up 4 units and back, waiting a second at each end. Its path is drawn by
        # the holder's children: the holder stays, the lift moves between P0 and P1.
        "World/LiftPath": obj("LiftPath", [
            {"type": "PathFollower", "objectToMove": "lift", "followInZ": False,
             "points": [point("P0", 2, 1), point("P1", 2, 1)]}],
            children=[lift("Lift"), marker("P0", 0, 0), marker("P1", 0, 4)]),
        # A ferry over an arc 8 wide and 3 high that moves while the player stands on it.
        "World/CurvedPath": obj("CurvedPath", children=[
            obj("Ferry", [box((3, 0.4)), sprite("platform_moving", (3, 0.4)), {"type": "MovingPlatform"},
                          {"type": "PathFollower", "objectToMove": "lift", "usingCurves": True, "followInZ": False,
                           "whenMovesTheObject": 3, "tagsThatCanActivate": TAGS,
                           "points": [point("P0", 3, 0.3, ("C1", "C2")), point("P1", 3, 0.3)]}],
                id="lift", layer="Ground"),
            marker("P0", 0, 0), marker("P1", 8, 0), marker("C1", 2, 3), marker("C2", 6, 3)]),
    })
    return out


# ---------------------------------------------------------------- the scene


def showcase():
    """Left to right: a dispenser and a sign, a lift up to a ledge with a token and a crumbling step,
    a saw overhead, a ferry on an arc over lava, a swinging gate, a mushroom, a key door, a lever and
    its bridge over a pit, a save point, a slow-motion area, a teleporter over a wall, and a portal
    pair before the goal."""
    return levels.level("Mechanisms", [
        piece("World/ParallaxHills", "ParallaxHills", 0, 5, [{"type": "FollowObject", "targetToFollow": "Main Camera"}]),
        piece("World/ShowcaseAmbience", "ShowcaseAmbience", 0, 0),
        piece("World/BallSpawner", "BallSpawner", -4.5, 7),
        piece("World/KeyDispenser", "KeyDispenser", -2, 3.4),
        piece("World/MessageSign", "MessageSign", 2, 0, [
            {"type": "ShowMessage", "objectToEnable": "HUD/MessageBox", "textToChange": "HUD/MessageBox/MessageText",
             "textToShow": "Press E (or the hand) by a door, a lever or a teleporter"}]),
        ground("Ground1", -6, 18),
        piece("World/LiftPath", "LiftPath", 6, -0.2),
        ground("Ledge1", 8, 12, 4, 0.6),
        piece("World/Token", "Token", 10.5, 4.6),
        piece("World/SawOnPath", "SawOnPath", 12.5, 2.8),
        piece("World/CrumblingPlatform", "CrumblingPlatform", 13.5, 3.8),
        *levels.lava_pit("Pit", 18, 29),
        piece("World/CurvedPath", "CurvedPath", 19.5, -0.2),
        ground("Ground3", 29, 46),
        piece("World/SwingGate", "SwingGate", 32, 0),
        piece("World/Mushroom", "Mushroom", 34.5, 0),
        piece("World/KeyDoor", "KeyDoor", 38, 0),
        piece("World/Lever", "Lever", 43, 0, [
            {"type": "SwitchOfObjectWithKey_OnTrigger", "objectToSwith": "Bridge"}]),
        *levels.lava_pit("Pit2", 46, 52),
        obj("Bridge", [{"type": "BoxCollider2D", "size": [6, 0.4]},
                       {"type": "SpriteRenderer", "sprite": "platform", "size": [6, 0.4], "sortingOrder": 2}],
            position=[49, -0.2, 0], layer="Ground", active=False),
        ground("Ground4", 52, 74),
        save_point("SavePoint1", 54),
        piece("World/SlowMotionArea", "SlowMotionArea", 59, 2),
        piece("World/Teleporter", "Teleporter", 67, 0, [
            {"type": "TeleportWithKey_OnTrigger", "positionToTeleport": "TeleportExit"}]),
        ground("Wall", 74, 76, 12, 12),
        obj("TeleportExit", position=[79, 1, 0]),
        ground("Ground5", 76, 110),
        piece("World/Portal", "PortalA", 84, 1, [{"type": "Portal", "positionToReapear": "PortalBExit"}]),
        obj("PortalBExit", position=[98, 1, 0]),
        piece("World/Portal", "PortalB", 98, 1, [{"type": "Portal", "positionToReapear": "PortalAExit"},
                                                 {"type": "SpriteRenderer", "sprite": "portal_orange"}]),
        obj("PortalAExit", position=[84, 1, 0]),
        goal(106, 0),
        *bounds(-6, 110),
    ], hud_extra=[{"template": "World/TravelLine", "name": "TravelLine"}, message_box(), *interact_control()])


def scenes():
    return {SCENE: showcase()}


def assets():
    """Files besides the scene, by their path under content/."""
    return {"templates/%s.json" % name: t for name, t in templates().items()}
