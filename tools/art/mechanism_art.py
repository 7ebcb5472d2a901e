"""Sprites of the level mechanisms: the saw, door, lever, teleporter, portals, spawner, one-time
token, message sign, slow-motion area, parallax hills and the travel line markers.
make_art.py adds them to its list."""

import math

from pixels import hex_colour, mix, shade

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
STEEL, STEEL_DARK = hex_colour("c9d3dd"), hex_colour("7c8a99")
WOOD, WOOD_DARK = hex_colour("c98a4b"), hex_colour("8f5a2a")
YELLOW, RED = hex_colour("ffc43d"), hex_colour("ef476f")
BLUE, ORANGE, VIOLET = hex_colour("3e8ef7"), hex_colour("ff8a3d"), hex_colour("9b5de5")
GREEN, HILL, HILL_FAR = hex_colour("3ec46d"), hex_colour("79c98b"), hex_colour("a9dcc0")


def saw(c):
    teeth = 12
    points = []
    for k in range(teeth * 2):
        a = math.pi * k / teeth
        r = 31 if k % 2 == 0 else 24
        points.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    c.polygon(points, INK)
    c.circle(32, 32, 22, STEEL)
    c.circle(32, 32, 16, STEEL_DARK)
    c.circle(32, 32, 5, INK)
    c.segment(20, 24, 28, 20, 3, hex_colour("ffffff", 0.8))


def door(c):
    c.rounded_rect(0, 0, 64, 192, 8, INK)
    c.rounded_rect(4, 4, 56, 184, 6, WOOD)
    for y in (20, 100):
        c.rounded_rect(12, y, 40, 68, 4, WOOD_DARK)
    c.circle(48, 100, 5, YELLOW)


def key(c):
    c.circle(16, 24, 13, INK)
    c.circle(16, 24, 9, YELLOW)
    c.circle(16, 24, 4, INK)
    c.rounded_rect(26, 20, 34, 8, 3, INK)
    c.rect(28, 22, 30, 4, YELLOW)
    c.rect(48, 26, 5, 10, INK)
    c.rect(56, 26, 4, 8, INK)


def lever(c):
    c.rounded_rect(8, 44, 48, 18, 6, INK)
    c.rounded_rect(11, 47, 42, 12, 4, STEEL_DARK)
    c.segment(32, 48, 48, 10, 7, INK)
    c.segment(32, 48, 48, 10, 4, STEEL)
    c.circle(48, 10, 8, INK)
    c.circle(48, 10, 5, RED)


def pad(colour):
    def draw(c):
        c.ellipse(32, 84, 30, 10, INK)
        c.ellipse(32, 82, 26, 7, colour)
        c.rect(8, 0, 48, 80, (colour[0], colour[1], colour[2], 0.25))
        for y in range(8, 78, 14):  # rising light
            c.rect(12, y, 40, 5, hex_colour("ffffff", 0.3))

    return draw


def portal(colour):
    def draw(c):
        c.ellipse(32, 64, 30, 62, INK)
        for k in range(5):
            c.ellipse(32, 64, 26 - k * 4, 58 - k * 10, mix(colour, WHITE, k / 5))

    return draw


def spawner(c):
    c.rounded_rect(0, 0, 64, 64, 10, INK)
    c.rounded_rect(4, 4, 56, 56, 8, STEEL_DARK)
    c.rounded_rect(12, 40, 40, 20, 4, INK)
    c.polygon([(20, 14), (44, 14), (32, 30)], YELLOW)


def ball(c):
    c.circle(16, 16, 15, INK)
    c.circle(16, 16, 12, ORANGE)
    c.circle(12, 11, 4, hex_colour("ffffff", 0.7))


def token(c):
    points = []
    for k in range(10):
        a = -math.pi / 2 + math.pi * k / 5
        r = 23 if k % 2 == 0 else 10
        points.append((24 + r * math.cos(a), 25 + r * math.sin(a)))
    c.polygon([(x, y + 1) for x, y in points], INK)
    c.polygon([(24 + (x - 24) * 0.8, 25 + (y - 25) * 0.8) for x, y in points], VIOLET)


def sign(c):
    c.rounded_rect(28, 36, 8, 28, 3, INK)
    c.rounded_rect(30, 36, 4, 28, 2, WOOD_DARK)
    c.rounded_rect(2, 2, 60, 38, 6, INK)
    c.rounded_rect(5, 5, 54, 32, 4, WOOD)
    for y in (13, 21, 29):
        c.rect(12, y, 40, 3, WOOD_DARK)


def slow_area(c):
    c.rounded_rect(0, 0, 128, 128, 16, hex_colour("9b5de5", 0.22))
    c.circle(64, 64, 26, hex_colour("ffffff", 0.55))
    c.circle(64, 64, 22, hex_colour("9b5de5", 0.45))
    c.segment(64, 64, 64, 48, 4, WHITE)
    c.segment(64, 64, 76, 64, 4, WHITE)


def hills(c):
    for x in range(256):
        far = 70 + 16 * math.sin(x / 256 * 2 * math.pi * 2)
        near = 96 + 12 * math.sin(x / 256 * 2 * math.pi * 3 + 1)
        for y in range(int(far), 128):
            c.blend(x, y, HILL_FAR if y < near else HILL, 1)


def marker(colour):
    def draw(c):
        c.circle(16, 16, 15, INK)
        c.circle(16, 16, 11, colour)

    return draw


def line(c):
    c.rounded_rect(0, 4, 512, 8, 4, hex_colour("1d2540", 0.85))
    c.rounded_rect(2, 6, 508, 4, 2, shade(GREEN, 0.3))


def mushroom(c):
    c.rounded_rect(22, 30, 20, 34, 6, INK)
    c.rounded_rect(25, 30, 14, 32, 5, hex_colour("ffe1b8"))
    c.ellipse(32, 26, 31, 22, INK)
    c.ellipse(32, 25, 28, 19, RED)
    for x, y, r in ((20, 20, 5), (40, 16, 4), (34, 30, 4)):
        c.circle(x, y, r, WHITE)


def hand(c):
    c.circle(64, 64, 60, hex_colour("1d2540", 0.45))
    c.circle(64, 64, 54, hex_colour("ffffff", 0.18))
    c.rounded_rect(44, 56, 40, 36, 12, hex_colour("ffffff", 0.95))
    for k, h in enumerate((30, 38, 36, 28)):
        c.rounded_rect(44 + k * 10, 60 - h, 8, h + 8, 4, hex_colour("ffffff", 0.95))
    c.segment(44, 78, 30, 62, 8, hex_colour("ffffff", 0.95))


def dashes(c):
    """Tiles along x: the travel line's moving dashes."""
    c.rect(0, 5, 64, 6, hex_colour("1d2540", 0.85))
    c.rounded_rect(8, 6, 32, 4, 2, shade(GREEN, 0.3))


def add_sprites(sprites):
    """name: (width, height, draw, pivot, pixels per unit)"""
    sprites.update({
        "saw": (64, 64, saw, None, None),
        "door": (64, 192, door, None, None),
        "key": (64, 48, key, None, None),
        "lever": (64, 64, lever, (0.5, 0.0), None),
        "teleporter": (64, 96, pad(BLUE), (0.5, 0.0), None),
        "portal_blue": (64, 128, portal(BLUE), None, None),
        "portal_orange": (64, 128, portal(ORANGE), None, None),
        "spawner": (64, 64, spawner, None, None),
        "ball": (32, 32, ball, None, None),
        "token": (48, 48, token, None, None),
        "sign": (64, 64, sign, (0.5, 0.0), None),
        "slow_area": (128, 128, slow_area, None, None),
        "hills": (256, 128, hills, None, None),
        "marker_player": (32, 32, marker(ORANGE), None, None),
        "marker_goal": (32, 32, marker(GREEN), None, None),
        "marker_save": (32, 32, marker(BLUE), None, None),
        "travel_line": (512, 16, line, None, None),
        "mushroom": (64, 64, mushroom, (0.5, 0.0), None),
        "travel_dashes": (64, 16, dashes, None, None),
        "control_interact": (128, 128, hand, None, None),
    })
