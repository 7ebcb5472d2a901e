"""The level mechanisms showcase: lifts and saws on paths, with the templates they use.

World positions are in world units; the ground's top is at y = 0 unless said otherwise.
"""

import levels
from levels import bounds, goal, ground, piece
from ui import obj

SCENE = "MechanismsShowcase"
TAGS = ["Player", "Mount"]


def sprite(name, size, order=2, **fields):
    s = {"type": "SpriteRenderer", "sprite": name, "size": list(size), "sortingOrder": order}
    s.update(fields)
    return s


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


def templates():
    return {
        # A lift going up 4 units and back, waiting a second at each end. Its path is drawn by
        # the holder's children: the holder stays, the lift moves between P0 and P1.
        "World/LiftPath": obj("LiftPath", [
            {"type": "PathFollower", "objectToMove": "lift", "followInZ": False,
             "points": [point("P0", 2, 1), point("P1", 2, 1)]}],
            children=[lift("Lift"), marker("P0", 0, 0), marker("P1", 0, 4)]),
        # A ferry over an arc 8 wide and 3 high, there and back, slowing into each end.
        "World/CurvedPath": obj("CurvedPath", [
            {"type": "PathFollower", "objectToMove": "lift", "usingCurves": True, "followInZ": False,
             "points": [point("P0", 3, 0.5, ("C1", "C2")), point("P1", 3, 0.5)]}],
            children=[lift("Ferry"), marker("P0", 0, 0), marker("P1", 8, 0), marker("C1", 2, 3), marker("C2", 6, 3)]),
    }


# ---------------------------------------------------------------- the scene


def showcase():
    """Left to right: a lift up to a ledge, a ferry on an arc over a lava pit."""
    return levels.level("Mechanisms", [
        ground("Ground1", -6, 18),
        piece("World/LiftPath", "LiftPath", 6, -0.2),
        ground("Ledge1", 8, 12, 4, 0.6),
        *levels.lava_pit("Pit", 18, 29),
        piece("World/CurvedPath", "CurvedPath", 19.5, -0.2),
        ground("Ground3", 29, 40),
        goal(38, 0),
        *bounds(-6, 40),
    ])


def scenes():
    return {SCENE: showcase()}


def assets():
    """Files besides the scene, by their path under content/."""
    return {"templates/%s.json" % name: t for name, t in templates().items()}
