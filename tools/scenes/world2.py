"""The levels of World 2, the caves: the enemies, weapons, powers, climbing, water and level
mechanisms mixed with the running and jumping of World 1, with a boss-like escape to end it.

World positions are in world units; the ground's top is at y = 0 unless said otherwise. Every
level is closed by rock: walls at both ends and a ceiling, and the camera never shows past them.
"""

import levels
import mechanisms_showcase
import powers
from levels import CAMERA_Y, coins, goal, piece, row, save_point
from platforms_showcase import box, sprite
from ui import obj

CAVE_COLOUR = "#15112a"


# ---------------------------------------------------------------- cave pieces


def ground(name, x0, x1, top=0.0, depth=6.0):
    width = x1 - x0
    return obj(name, [box((width, depth)), sprite("cave_ground", (width, depth))],
               position=[(x0 + x1) / 2, top - depth / 2, 0], layer="Ground")


def rock(name, x0, x1, y0, y1):
    """Bare rock: the ceiling, the end walls and pillars."""
    width, height = x1 - x0, y1 - y0
    return obj(name, [box((width, height)), sprite("cave_rock", (width, height))],
               position=[(x0 + x1) / 2, (y0 + y1) / 2, 0], layer="Ground")


def ledge(name, x0, x1, y):
    width = x1 - x0
    return obj(name, [box((width, 0.4)), sprite("cave_platform", (width, 0.4))],
               position=[(x0 + x1) / 2, y - 0.2, 0], layer="Ground")


def lava_pit(name, x0, x1, floor=-2.5):
    width = x1 - x0
    return [ground(name + "Floor", x0, x1, floor, 3),
            piece("Life/LavaPit", name, (x0 + x1) / 2, floor, [
                box((width, 0.6), (0, 0.3)), sprite("lava", (width, 0.6))])]


def bounds(left, right, ceiling=9.0):
    """Rock at both ends and above; the camera's edges stop at the rock's inner faces plus a
    strip of it, and below at what the starting view shows under the ground's top."""
    return [rock("WallLeft", left - 3, left, -8, ceiling + 4), rock("WallRight", right, right + 3, -8, ceiling + 4),
            rock("Ceiling", left - 3, right + 3, ceiling, ceiling + 4),
            # Out of sight under everything: whatever falls past the ground ends the fall here.
            *lava_pit("DeepLava", left, right, -8),
            obj("CamLimitLeft", position=[left - 1, 0, 0]), obj("CamLimitRight", position=[right + 1, 0, 0]),
            obj("CamLimitDown", position=[0, CAMERA_Y - 5.2, 0]), obj("CamLimitUp", position=[0, ceiling + 1, 0])]


def crystal(name, x, y=0.0, size=1.0):
    return obj(name, [sprite("cave_crystal", (size, size), 1)], position=[x, y, 0])


def mushroom(name, x, y=0.0):
    return obj(name, [sprite("cave_mushroom", (0.9, 0.9), 1)], position=[x, y, 0])


def stalactites(xs, ceiling=9.0):
    return [obj("Stalactite%d" % (i + 1), [sprite("cave_stalactite", (0.6, 1.4 + 0.4 * (i % 3)), 1)],
                position=[x, ceiling, 0]) for i, x in enumerate(xs)]


def ladder(name, x, bottom, top):
    height = top - bottom
    return piece("World/Ladder", name, x, (bottom + top) / 2, [box((1, height), trigger=True),
                                                               sprite("ladder", (1, height), 3)])


def water(name, x0, x1, top, bottom):
    width = x1 - x0
    return piece("World/Water", name, x0, top, [
        {"type": "Water2D", "widthX": width, "topY": 0, "bottomY": bottom - top},
        box((width, top - bottom + 0.3), (width / 2, (bottom - top + 0.3) / 2), trigger=True)])


def enemy(kind, name, x, y=0.0):
    return piece("Enemies/" + kind, name, x, y)


def cave_level(title, pieces, **options):
    """A level of World 1's make, in the caves: their background behind the camera."""
    scene = levels.level(title, pieces, **options)
    for o in scene["objects"]:
        if o.get("name") == "CameraHolder":
            cam = o["children"][0]
            cam["components"][0]["backgroundColor"] = CAVE_COLOUR
            cam["children"][0]["components"][0]["sprite"] = "cave_background"
    return scene


# ---------------------------------------------------------------- the levels


def level1():
    """Into the caves: beetles to jump on, a ladder up to a ledge with double coins for its run of
    coins, a pool to swim across."""
    return cave_level("World 2 - Level 1", [
        ground("Ground1", -6, 18),
        POWER_SOUND,
        *lava_pit("Pit1", 18, 20.5),
        ground("Ground2", 20.5, 31),
        ladder("Ladder1", 30, 0, 5),
        ground("Ledge1", 30.5, 44, 3.6, 9.6),
        ground("Ground3", 44, 52),
        ground("PoolFloor", 52, 60, -2.6, 2),
        water("Pool", 52, 60, 0, -2.6),
        ground("Bank", 60, 72, 0.8, 6.8),
        enemy("Walker", "Beetle1", 12),
        enemy("Walker", "Beetle2", 38, 3.6),
        piece("Life/Spikes", "Spike1", 48),
        save_point("SavePoint1", 23),
        save_point("SavePoint2", 45),
        # Met on flat ground by the save point; the coins of the ladder and the ledge come next.
        powers.pickup(2, "DuplicatorPickUp", 24.2),
        goal(68, 0.8),
        *coins("Coin", row(3, 4, 0.6) + row(25, 3, 0.6) + [(30, 5.8)] + row(32.5, 7, 4.2, 1.4) + row(53, 6, -1.5)
               + row(62, 3, 1.4)),
        *coins("Gem", [(19.5, 2.4), (42, 6)], "Scores/Gem"),
        crystal("Crystal1", 2), crystal("Crystal2", 6.5, 0, 1.3), mushroom("Mushroom1", 26), crystal("Crystal3", 41, 3.6),
        mushroom("Mushroom2", 50.5), crystal("Crystal4", 64, 0.8, 1.2),
        *stalactites([4, 11, 20, 27, 36, 47, 56, 63]),
        *bounds(-6, 72),
    ], hud_extra=power_hud(), player_powers=powers.level_powers())


def wall(name, x, y0, y1, jump_x):
    """A wall to jump up from, pushing off to the side of `jump_x`."""
    height = y1 - y0
    return piece("World/ParkourWall", name, x, (y0 + y1) / 2, [
        box((1, height), friction=0), sprite("parkour_wall", (1, height)),
        {"type": "ParkourWall", "forceToAddInX": jump_x}])


def pick_up(template, name, x, y):
    return piece(template, name, x, y, [{"type": "SoundOnTrigger", "findAudioSourceWithName": True,
                                         "objectWithAudioSource": "CoinSound", "clipToPlay": "pickup_weapon",
                                         "tagsThatCanActivateTheClip": ["Player"]}])


# A beetle that stays where it is put, facing the player: a target to practise shooting at.
STANDING = {"type": "AIEnemyMovement", "movementSpeed": 0, "constantMovement": False, "currentDirection": 0}


def level2():
    """The pistol: a beetle to practise on, a conveyor, a boar that charges (a killer shield or the
    pistol), a wall-jump shaft up to a bat's ledge (or wings up it)."""
    return cave_level("World 2 - Level 2", [
        ground("Ground1", -6, 18),
        POWER_SOUND,
        pick_up("Weapons/PistolPickUp", "PistolPickUp", 4, 0.45),
        {"template": "Enemies/Walker", "name": "Target", "position": [13, 0, 0], "components": [STANDING]},
        piece("World/Conveyor", "Conveyor", 21, -0.2),
        ground("UnderConveyor", 18, 24, -0.4),
        ground("Ground2", 24, 48.5),
        save_point("SavePoint1", 26),
        # Out of the boar's sight: its charge ends on the shield.
        powers.pickup(5, "KillerPickUp", 24.8),
        pick_up("Weapons/BulletsPickUp", "BulletsPickUp1", 29, 0.35),
        enemy("Chaser", "Boar1", 40),
        # Past the boar, by the shaft: rise with it instead of jumping from wall to wall.
        sign("Sign1", 41.5, "Wings: jump again and again to fly up"),
        powers.pickup(0, "WingsPickUp", 43.2),
        # The shaft: in under its left wall, up from wall to wall, out onto the high ledge.
        wall("ShaftLeft", 45.5, 1.6, 9.4, 5),
        wall("ShaftRight", 49, 0, 7.9, -5),
        ground("HighLedge", 49.5, 64, 7.9, 7.9),
        save_point("SavePoint2", 51.5, 7.9),
        enemy("Flyer", "Bat1", 59, 9.2),
        ground("Ground3", 64, 72),
        ground("Ground4", 74.5, 80),
        *lava_pit("Pit1", 72, 74.5),
        goal(77),
        *coins("Coin", row(6, 4, 0.6) + row(19, 5, 0.6) + row(31, 4, 0.6) + [(47.2, 3), (47.2, 5), (47.2, 7)]
               + row(54, 3, 8.5) + row(65, 3, 0.6)),
        *coins("Gem", [(73.25, 2.6)], "Scores/Gem"),
        crystal("Crystal1", 1.5), mushroom("Mushroom1", 9), crystal("Crystal2", 33, 0, 1.2), mushroom("Mushroom2", 43),
        crystal("Crystal3", 62, 7.9), crystal("Crystal4", 74, 0, 1.3),
        *stalactites([3, 12, 22, 30, 37, 44, 56, 67, 75], 13),
        *bounds(-6, 80, 13),
    ], hud_extra=power_hud(message=True), player_powers=powers.level_powers())


def sign(name, x, message):
    return piece("World/MessageSign", name, x, 0, [
        {"type": "ShowMessage", "objectToEnable": "HUD/MessageBox", "textToChange": "HUD/MessageBox/MessageText",
         "textToShow": message}])


def mechanism_hud(with_powers=False):
    """The message box and the hand of the Interact control; the power bar where there are powers."""
    out = [mechanisms_showcase.message_box(), *mechanisms_showcase.interact_control()]
    return out + powers.hud_extra() if with_powers else out


def power_hud(message=False, jetpack=False):
    """The power bar (and the jetpack's button, the message box) for a level without levers."""
    out = [mechanisms_showcase.message_box()] if message else []
    return out + (powers.hud_extra() if jetpack else [{"template": "Powers/PowerBar", "name": "PowerBar"}])


# The pick-ups of powers play their sound on it.
POWER_SOUND = obj("PowerSound", [{"type": "AudioSource", "playOnAwake": False, "volume": 0.6}])


def level3():
    """Levers and doors: a lever lays a bridge over lava, a door opens at a press, ice, a shield to
    cross a bed of spikes, a lift up to a boar's ledge."""
    return cave_level("World 2 - Level 3", [
        ground("Ground1", -6, 16),
        POWER_SOUND,
        sign("Sign1", 3, "Press E (or the hand) by a lever or a door"),
        piece("World/Lever", "Lever", 10, 0, [{"type": "SwitchOfObjectWithKey_OnTrigger", "objectToSwith": "Bridge"}]),
        *lava_pit("Pit1", 16, 22),
        obj("Bridge", [box((6, 0.4)), sprite("cave_platform", (6, 0.4))], position=[19, -0.2, 0], layer="Ground",
            active=False),
        ground("Ground2", 22, 34),
        save_point("SavePoint1", 24),
        piece("World/KeyDoor", "KeyDoor", 31, 0),
        piece("World/Ice", "Ice", 38, -0.2),
        ground("UnderIce", 34, 42, -0.4),
        ground("Ground3", 42, 70),
        powers.pickup(3, "ShieldPickUp", 44.5),
        *[piece("Life/Spikes", "Spike%d" % (i + 1), 48 + i) for i in range(4)],
        enemy("Walker", "Beetle1", 46),
        piece("World/LiftPath", "LiftPath", 55, -0.2),
        ground("HighLedge", 57, 70, 4, 4),
        save_point("SavePoint2", 58.5, 4),
        # Out of sight of the lift: it charges only once the player stands on the ledge.
        enemy("Chaser", "Boar1", 69.3, 4),
        ground("Ground4", 70, 86),
        piece("World/Spring", "Spring", 74, 0),
        ledge("Shelf", 76, 80, 5),
        goal(83),
        *coins("Coin", row(5, 4, 0.6) + row(17, 5, 0.8) + row(36, 5, 0.6) + row(48, 4, 1.8) + row(60, 3, 4.6)
               + row(76.5, 4, 5.6)),
        *coins("Gem", [(31, 5)], "Scores/Gem"),
        crystal("Crystal1", 1), mushroom("Mushroom1", 13), crystal("Crystal2", 27, 0, 1.2), mushroom("Mushroom2", 53),
        crystal("Crystal3", 68.5, 4), mushroom("Mushroom3", 85),
        *stalactites([6, 15, 25, 38, 47, 60, 72, 80], 11),
        *bounds(-6, 86, 11),
    ], hud_extra=mechanism_hud(True), player_powers=powers.level_powers())


def level4():
    """Portals and slow time: a ferry (or a jetpack) over a lava lake, a gunner's bullets crawling in a slow-motion
    area, a portal through a rock wall, a magnet over a deep pool, a spring up to a bat's ledge."""
    return cave_level("World 2 - Level 4", [
        # The bank reaches under the ferry's near end: stepping on its edge is never a fall.
        ground("Ground1", -6, 12.6),
        POWER_SOUND,
        sign("Sign1", 7, "Jetpack: hold Z (or its button) to fly over the lake"),
        powers.pickup(6, "JetpackPickUp", 8.6),
        *lava_pit("Lake", 12.6, 21),
        piece("World/Ferry", "Ferry", 13.5, -0.2),
        ground("Ground2", 21, 48),
        save_point("SavePoint1", 23),
        pick_up("Weapons/PistolPickUp", "PistolPickUp", 26, 0.45),
        piece("World/SlowMotionArea", "SlowMotionArea", 31, 2),
        {"template": "Weapons/ArmedWalker", "name": "Gunner", "position": [36, 0, 0], "scale": [-1, 1, 1],
         "components": [dict(STANDING)]},
        piece("World/Portal", "PortalA", 44, 1, [{"type": "Portal", "positionToReapear": "PortalBExit"}]),
        obj("PortalAExit", position=[44, 1, 0]),
        rock("RockWall", 48, 52, -2, 12),
        ground("Ground3", 52, 60),
        piece("World/Portal", "PortalB", 54, 1, [{"type": "Portal", "positionToReapear": "PortalAExit"},
                                                 sprite("portal_orange", (1, 2), 3)]),
        obj("PortalBExit", position=[54, 1, 0]),
        save_point("SavePoint2", 56.5),
        powers.pickup(1, "MagnetPickUp", 58.5),
        ground("PoolFloor", 60, 68, -4, 2),
        water("Pool", 60, 68, 0, -4),
        ground("Bank", 68, 76, 0.8, 6.8),
        piece("World/Spring", "Spring", 73.5, 0.8),
        ground("HighLedge", 76, 92, 4.4, 4.4),
        enemy("Flyer", "Bat1", 84, 6.2),
        goal(89, 4.4),
        *coins("Coin", row(3, 4, 0.6) + row(14, 6, 1.4) + row(28, 6, 0.6) + row(61, 6, -2.5) + row(61, 6, -1)
               + row(78, 4, 5)),
        *coins("Gem", [(16.5, 4), (64, -3.5)], "Scores/Gem"),
        crystal("Crystal1", 1.5), mushroom("Mushroom1", 9), crystal("Crystal2", 40, 0, 1.2),
        mushroom("Mushroom2", 57.5), crystal("Crystal3", 70, 0.8), crystal("Crystal4", 91, 4.4, 1.2),
        *stalactites([5, 16, 24, 33, 42, 58, 64, 72, 80, 88], 12),
        *bounds(-6, 92, 12),
    ], hud_extra=mechanism_hud(True), player_powers=powers.level_powers())


def boss_timer(seconds):
    return {"template": "LevelFlow/CountdownTimer", "name": "CountdownTimer",
            "components": [{"type": "GameTimeDown", "timeOfCounter": seconds, "ScoreType": {"Index": 2}}]}


def level5():
    """The bat king's hall, against the clock: the giant bat follows the player at its own height,
    so the hall is one closed room with nothing at that height but a perch above it to drop from;
    its head is the way to beat it. Then out through the door and along a low tunnel to the goal
    before the time runs out, spikes turned to coins on the way. The tunnel's roof is low enough that the bat, which passes through
    rock, cannot reach the player in it."""
    return cave_level("World 2 - Level 5", [
        ground("Ground1", -6, 34),
        POWER_SOUND,
        sign("Sign1", 3, "Climb to the perch and drop on the bat king's head!"),
        ladder("Ladder1", 8, 0, 7.4),
        ledge("Perch", 8.5, 14, 6),
        # At the foot of the ladder: the bat king waits at its height by the ladder for a player who
        # lingers, and the shield takes that hit on the way up.
        powers.pickup(3, "ShieldPickUp", 6.2),
        {"template": "Enemies/Flyer", "name": "BatKing", "position": [20, 3.6, 0], "scale": [1.6, 1.6, 1]},
        obj("WarningLight1", [sprite("cave_warning", (0.6, 0.6), 1)], position=[25, 8.6, 0]),
        obj("WarningLight2", [sprite("cave_warning", (0.6, 0.6), 1)], position=[31, 8.6, 0]),
        piece("World/KeyDoor", "ExitDoor", 34.5, 0),
        # The tunnel: its roof comes down to 3.4 from the door on, under the bat's height; drawn over
        # the enemies, it hides a bat following through the rock.
        dict(rock("TunnelRoof", 35, 92, 3.4, 11), components=[box((57, 7.6)), sprite("cave_rock", (57, 7.6), 9)]),
        ground("Ground2", 34, 52),
        save_point("SavePoint1", 37),
        enemy("Walker", "Beetle1", 45),
        *lava_pit("Pit1", 52, 54.5),
        ground("Ground3", 54.5, 68),
        # Spikes (and whatever else hurts) turn to coins for a while; the corridor can be jumped too.
        powers.pickup(4, "ConverterPickUp", 62),
        piece("World/Conveyor", "Conveyor", 71, -0.2),
        ground("UnderConveyor", 68, 74, -0.4),
        ground("Ground4", 74, 92),
        *[piece("Life/Spikes", "Spike%d" % (i + 1), 78 + i) for i in range(4)],
        goal(89),
        *coins("Coin", row(9, 5, 6.6) + row(38, 5, 0.6) + row(56, 5, 0.6) + row(69, 5, 0.6)),
        *coins("Gem", [(53.25, 1.8)], "Scores/Gem"),
        crystal("Crystal1", 1.5), mushroom("Mushroom1", 16), crystal("Crystal2", 28, 0, 1.4),
        mushroom("Mushroom2", 60), crystal("Crystal3", 85, 0, 1.2),
        *stalactites([4, 12, 19, 26, 31], 11),
        *bounds(-6, 92, 11),
    ], hud_extra=mechanism_hud(True) + [boss_timer(90)], player_powers=powers.level_powers(), title_y=-90)


def scenes():
    return {"World2-Level1": level1(), "World2-Level2": level2(), "World2-Level3": level3(),
            "World2-Level4": level4(), "World2-Level5": level5()}
