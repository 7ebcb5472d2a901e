#!/usr/bin/env python3
"""Draws every sprite of the game into content/sprites/ (PNG, plus a .json where the pivot or
the pixels per unit differ from the defaults). Standard library only.

    python3 tools/art/make_art.py            # all sprites
    python3 tools/art/make_art.py coin ui_    # only names starting with these
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixels import Canvas, hex_colour, mix, shade  # noqa: E402
import enemy_art  # noqa: E402
import world_art  # noqa: E402
import cave_art  # noqa: E402
import mechanism_art  # noqa: E402
import shop_art  # noqa: E402
import weapon_art  # noqa: E402
import power_art  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites")

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
SKY_TOP, SKY_LOW = hex_colour("5bb8ee"), hex_colour("d6f1ff")
GRASS, GRASS_DARK = hex_colour("62c74a"), hex_colour("3f9a2f")
DIRT, DIRT_DARK = hex_colour("b9773d"), hex_colour("8a5528")
ORANGE, BELLY, BEAK = hex_colour("ff8a3d"), hex_colour("ffe1b8"), hex_colour("ffc93c")
GOLD, GOLD_DARK = hex_colour("ffd23f"), hex_colour("d99a00")
GEM, GEM_DARK = hex_colour("4fd1ff"), hex_colour("1e7fd6")
RED = hex_colour("ef476f")
GREEN, BLUE, YELLOW, GREY = hex_colour("3ec46d"), hex_colour("3e8ef7"), hex_colour("ffc43d"), hex_colour("8d99ae")
DINO, DINO_BELLY = hex_colour("6cc24a"), hex_colour("d7f0a8")
STEEL, LAVA, LAVA_HOT = hex_colour("c9d3dd"), hex_colour("ff5a36"), hex_colour("ffb03b")

SPRITES = {}


def sprite(name, width, height, pivot=None, ppu=None):
    def register(draw):
        SPRITES[name] = (width, height, draw, pivot, ppu)
        return draw

    return register


def outlined_ellipse(c, cx, cy, rx, ry, colour, line=3):
    c.ellipse(cx, cy, rx + line, ry + line, INK)
    c.ellipse(cx, cy, rx, ry, colour)


def outlined_circle(c, cx, cy, r, colour, line=3):
    c.circle(cx, cy, r + line, INK)
    c.circle(cx, cy, r, colour)


def outlined_polygon(c, points, colour, line=3):
    c.polyline(points + points[:1], line * 2, INK)
    c.polygon(points, colour)


# ---------------------------------------------------------------- the hero (a young kestrel)


def hero(c, squash=1.0, feet=(0, 0), wing_up=False, hurt=False, lean=0, colour=ORANGE, belly=BELLY, crest=True,
         cheek=True):
    """The hero; the other playable birds are the same shape in their own colours."""
    cx, base = 48 + lean, 90
    ry = 30 * squash
    cy = base - 8 - ry
    body = shade(colour, 0.25) if hurt else colour
    for i, dx in enumerate((-10, 10)):  # feet first, behind the body
        fx, fy = cx + dx + feet[i], base - 6
        c.segment(cx + dx * 0.6, cy + ry * 0.6, fx, fy, 4, INK)
        outlined_ellipse(c, fx + 3, fy, 7, 4, BEAK, 2)
    for k, (tx, ty) in enumerate(((-6, -0.95), (2, -1.05), (10, -0.95)) if crest else ()):
        top = (cx + tx, cy + ry * ty - 10)
        outlined_polygon(c, [top, (cx + tx - 6, cy + ry * ty + 6), (cx + tx + 6, cy + ry * ty + 6)],
                         shade(body, -0.1 * k))
    outlined_ellipse(c, cx, cy, 30, ry, body)
    c.ellipse(cx + 6, cy + ry * 0.25, 17, ry * 0.62, belly)
    wing_y = cy - 4 if wing_up else cy + 6
    outlined_ellipse(c, cx - 14, wing_y, 10, 15 * squash, shade(body, -0.18), 2)
    eye_x, eye_y = cx + 12, cy - ry * 0.3
    c.circle(eye_x, eye_y, 9, WHITE)
    if hurt:
        c.segment(eye_x - 5, eye_y - 5, eye_x + 5, eye_y + 5, 3, INK)
        c.segment(eye_x - 5, eye_y + 5, eye_x + 5, eye_y - 5, 3, INK)
    else:
        c.circle(eye_x + 3, eye_y, 5, INK)
        c.circle(eye_x + 4.5, eye_y - 2, 1.8, WHITE)
    if cheek:  # kestrel cheek stripe
        c.segment(eye_x - 10, eye_y + 7, eye_x - 2, eye_y + 4, 3, shade(body, -0.45))
    outlined_polygon(c, [(cx + 24, cy - 2), (cx + 40, cy + 4), (cx + 24, cy + 10)], BEAK, 2)


for _name, _kw in {
    "player_idle": {},
    "player_run1": {"feet": (-8, 8), "lean": 2},
    "player_run2": {"feet": (8, -8), "lean": 2},
    "player_jump": {"feet": (-4, 4), "wing_up": True},
    "player_crouch": {"squash": 0.62},
    "player_hurt": {"hurt": True},
}.items():
    SPRITES[_name] = (96, 96, (lambda kw: lambda c: hero(c, **kw))(_kw), (0.5, 0.06), None)


# ---------------------------------------------------------------- the mount (a friendly dino)


def dino(c, step=0):
    base = 112
    for i, dx in enumerate((-22, 18)):
        off = step if i == 0 else -step
        outlined_polygon(c, [(80 + dx - 9 + off, base - 30), (80 + dx + 9 + off, base - 30),
                             (80 + dx + 11 + off, base - 4), (80 + dx - 11 + off, base - 4)], shade(DINO, -0.15))
    outlined_polygon(c, [(36, 62), (4, 50), (34, 80)], DINO)  # tail
    outlined_ellipse(c, 78, 70, 46, 30, DINO)
    c.ellipse(86, 80, 30, 15, DINO_BELLY)
    for k in range(4):
        x = 50 + k * 16
        outlined_polygon(c, [(x - 7, 44), (x, 30 - (k % 2) * 4), (x + 7, 44)], YELLOW, 2)
    outlined_ellipse(c, 128, 44, 24, 19, DINO)  # head
    c.circle(134, 38, 7, WHITE)
    c.circle(137, 38, 4, INK)
    c.segment(134, 54, 150, 50, 3, INK)
    c.rounded_rect(62, 34, 34, 10, 5, RED)  # saddle
    c.rounded_rect(62, 34, 34, 4, 2, shade(RED, 0.3))


SPRITES["mount_idle"] = (160, 120, lambda c: dino(c, 0), (0.5, 0.04), None)
SPRITES["mount_run1"] = (160, 120, lambda c: dino(c, 8), (0.5, 0.04), None)
SPRITES["mount_run2"] = (160, 120, lambda c: dino(c, -8), (0.5, 0.04), None)


# ---------------------------------------------------------------- the world


@sprite("ground", 128, 128)
def ground(c):
    # Even along x, so a stretched ground keeps its look.
    for y in range(128):
        if y < 22:
            colour = mix(shade(GRASS, 0.15), GRASS, y / 21)
        elif y < 30:
            colour = GRASS_DARK
        else:
            t = (y - 30) / 97
            colour = mix(DIRT, DIRT_DARK, t)
            if (y - 30) % 24 in (10, 11):
                colour = shade(colour, -0.12)
        for x in range(128):
            c.blend(x, y, colour, 1)
    c.rect(0, 0, 128, 3, shade(GRASS, 0.4))


@sprite("platform", 128, 32)
def platform(c):
    for y in range(32):
        colour = mix(hex_colour("c98a4b"), hex_colour("8f5a2a"), y / 31)
        if y in (0, 1):
            colour = hex_colour("e3ad6d")
        if y >= 29:
            colour = INK
        for x in range(128):
            c.blend(x, y, colour, 1)


@sprite("crate", 64, 64)
def crate(c):
    c.rounded_rect(2, 2, 60, 60, 6, INK)
    c.rounded_rect(6, 6, 52, 52, 3, hex_colour("d99a55"))
    c.segment(10, 10, 54, 54, 6, hex_colour("a86b33"))
    c.segment(54, 10, 10, 54, 6, hex_colour("a86b33"))
    c.rect(6, 6, 52, 4, hex_colour("f0bd7c"))


@sprite("spikes", 128, 48, pivot=(0.5, 0.0))
def spikes(c):
    for k in range(4):
        x = k * 32
        outlined_polygon(c, [(x + 3, 46), (x + 16, 6), (x + 29, 46)], STEEL, 2)
        c.polygon([(x + 16, 10), (x + 20, 44), (x + 16, 44)], shade(STEEL, -0.25))


@sprite("lava", 128, 64, pivot=(0.5, 0.0))
def lava(c):
    for y in range(64):
        colour = mix(LAVA_HOT, LAVA, min(1, y / 40))
        for x in range(128):
            c.blend(x, y, colour, 1)
    for x, y, r in ((18, 20, 6), (56, 34, 8), (96, 18, 5), (110, 44, 7), (34, 48, 5)):
        c.circle(x, y, r, shade(LAVA_HOT, 0.35))
    c.rect(0, 0, 128, 5, hex_colour("fff1a8"))


@sprite("healing_area", 128, 96, pivot=(0.5, 0.0))
def healing_area(c):
    for y in range(96):
        glow = hex_colour("ff8fab", 0.05 + 0.4 * (y / 95) ** 2)
        for x in range(128):
            c.blend(x, y, glow, 1)
    for x, y, r in ((24, 60, 7), (64, 36, 9), (102, 66, 6), (44, 80, 5), (88, 20, 5)):
        c.circle(x - r * 0.45, y, r * 0.6, hex_colour("ffffff", 0.7))
        c.circle(x + r * 0.45, y, r * 0.6, hex_colour("ffffff", 0.7))
        c.polygon([(x - r, y + 1), (x + r, y + 1), (x, y + r * 1.2)], hex_colour("ffffff", 0.7))


@sprite("coin", 48, 48)
def coin(c):
    outlined_circle(c, 24, 24, 19, GOLD)
    c.circle(24, 24, 13, GOLD_DARK)
    c.circle(24, 24, 11, GOLD)
    c.rounded_rect(21, 15, 6, 18, 3, GOLD_DARK)
    c.ellipse(16, 15, 5, 3, shade(GOLD, 0.6))


@sprite("gem", 48, 48)
def gem(c):
    pts = [(24, 4), (42, 18), (24, 44), (6, 18)]
    outlined_polygon(c, pts, GEM)
    c.polygon([(24, 4), (42, 18), (24, 18)], shade(GEM, 0.35))
    c.polygon([(6, 18), (24, 18), (24, 44)], GEM_DARK)


@sprite("heart", 48, 48)
def heart(c):
    def shape(colour, grow):
        c.circle(16, 18, 10 + grow, colour)
        c.circle(32, 18, 10 + grow, colour)
        c.polygon([(7 - grow, 23), (41 + grow, 23), (24, 42 + grow)], colour)

    shape(INK, 3)
    shape(RED, 0)
    c.ellipse(14, 15, 4, 3, shade(RED, 0.6))


@sprite("clock", 48, 48)
def clock(c):
    outlined_circle(c, 24, 26, 17, WHITE)
    c.rounded_rect(18, 2, 12, 6, 2, INK)
    c.segment(24, 26, 24, 15, 3, INK)
    c.segment(24, 26, 32, 29, 3, RED)
    for k in range(12):
        a = k * math.pi / 6
        c.circle(24 + 13 * math.cos(a), 26 + 13 * math.sin(a), 1.3, INK)


@sprite("life_up", 48, 48)
def life_up(c):
    outlined_circle(c, 24, 24, 19, GREEN)
    c.rect(21, 12, 6, 24, WHITE)
    c.rect(12, 21, 24, 6, WHITE)


def flag(c, colour, raised):
    c.rounded_rect(28, 8, 8, 118, 4, INK)
    c.rounded_rect(30, 10, 4, 114, 2, hex_colour("eeeeee"))
    top = 12 if raised else 70
    outlined_polygon(c, [(34, top), (60, top + 12), (34, top + 24)], colour, 2)
    outlined_ellipse(c, 32, 122, 18, 5, GREY, 2)


SPRITES["savepoint_off"] = (64, 128, lambda c: flag(c, GREY, False), (0.5, 0.02), None)
SPRITES["savepoint_on"] = (64, 128, lambda c: flag(c, GREEN, True), (0.5, 0.02), None)


@sprite("goal", 96, 160, pivot=(0.5, 0.02))
def goal(c):
    c.rounded_rect(8, 20, 80, 136, 10, INK)
    c.rounded_rect(13, 25, 70, 126, 7, hex_colour("8a5528"))
    c.rounded_rect(20, 32, 56, 116, 28, hex_colour("ffe08a"))
    c.star(48, 76, 20, 9, YELLOW)
    c.circle(64, 104, 4, INK)
    c.star(48, 12, 12, 5, YELLOW)


@sprite("bush", 128, 64, pivot=(0.5, 0.0))
def bush(c):
    # The outline of the tallest lobe stays inside the picture's top row.
    lobes = ((30, 42, 21), (64, 34, 28), (98, 42, 21))
    for x, y, r in lobes:
        c.circle(x, y, r + 3, INK)
    for x, y, r in lobes:
        c.circle(x, y, r, GRASS)
    c.rect(0, 60, 128, 4, INK)
    c.circle(56, 24, 8, shade(GRASS, 0.3))


@sprite("cloud", 160, 80)
def cloud(c):
    for x, y, r in ((40, 50, 24), (78, 36, 32), (118, 50, 24)):
        c.circle(x, y, r, hex_colour("ffffff", 0.95))
    c.rounded_rect(20, 46, 120, 28, 14, hex_colour("ffffff", 0.95))


@sprite("background", 640, 360)
def background(c):
    c.vertical_gradient(SKY_TOP, SKY_LOW)
    far, near = hex_colour("9ad8a8"), hex_colour("74c27f")
    c.polygon([(0, 250), (90, 190), (200, 235), (330, 170), (470, 230), (560, 195), (640, 225), (640, 360),
               (0, 360)], far)
    c.polygon([(0, 300), (120, 255), (250, 295), (400, 250), (520, 290), (640, 262), (640, 360), (0, 360)], near)
    c.circle(110, 70, 34, hex_colour("fff3b0"))


# ---------------------------------------------------------------- user interface


def button(colour):
    def draw(c):
        c.rounded_rect(4, 8, 248, 84, 26, shade(colour, -0.35))
        c.rounded_rect(4, 4, 248, 80, 26, colour)
        c.rounded_rect(16, 10, 224, 22, 11, shade(colour, 0.25))

    return draw


for _name, _colour in {"green": GREEN, "blue": BLUE, "red": RED, "yellow": YELLOW, "grey": GREY}.items():
    SPRITES["button_" + _name] = (256, 96, button(_colour), None, None)


@sprite("panel", 640, 384)
def panel(c):
    c.rounded_rect(0, 0, 640, 384, 40, hex_colour("1d2540", 0.94))
    c.rounded_rect(8, 8, 624, 368, 34, hex_colour("2c3763", 0.94))


def square_button(colour):
    def draw(c):
        c.rounded_rect(4, 10, 120, 114, 28, shade(colour, -0.35))
        c.rounded_rect(4, 4, 120, 112, 28, colour)
        c.rounded_rect(16, 10, 96, 22, 11, shade(colour, 0.25))

    return draw


for _name, _colour in {"blue": BLUE, "red": RED, "green": GREEN, "yellow": YELLOW}.items():
    SPRITES["square_" + _name] = (128, 128, square_button(_colour), None, None)


def round_control(icon):
    def draw(c):
        c.circle(64, 64, 60, hex_colour("1d2540", 0.45))
        c.circle(64, 64, 54, hex_colour("ffffff", 0.18))
        icon(c, 64, 64, 1.0, hex_colour("ffffff", 0.95))

    return draw


def arrow(direction):
    def icon(c, cx, cy, s, colour):
        pts = {"left": [(cx - 24 * s, cy), (cx + 14 * s, cy - 24 * s), (cx + 14 * s, cy + 24 * s)],
               "right": [(cx + 24 * s, cy), (cx - 14 * s, cy - 24 * s), (cx - 14 * s, cy + 24 * s)],
               "up": [(cx, cy - 24 * s), (cx - 24 * s, cy + 14 * s), (cx + 24 * s, cy + 14 * s)],
               "down": [(cx, cy + 24 * s), (cx - 24 * s, cy - 14 * s), (cx + 24 * s, cy - 14 * s)]}[direction]
        c.polygon(pts, colour)

    return icon


for _d in ("left", "right", "up", "down"):
    SPRITES["control_" + _d] = (128, 128, round_control(arrow(_d)), None, None)


@sprite("joystick_base", 192, 192)
def joystick_base(c):
    c.circle(96, 96, 92, hex_colour("1d2540", 0.4))
    c.circle(96, 96, 84, hex_colour("ffffff", 0.12))
    for d, (x, y) in {"up": (96, 30), "down": (96, 162), "left": (30, 96), "right": (162, 96)}.items():
        arrow(d)(c, x, y, 0.45, hex_colour("ffffff", 0.7))


@sprite("joystick_knob", 96, 96)
def joystick_knob(c):
    c.circle(48, 48, 44, hex_colour("1d2540", 0.6))
    c.circle(48, 48, 38, hex_colour("ffffff", 0.85))


def icon(name):
    def register(draw):
        SPRITES["icon_" + name] = (64, 64, lambda c: draw(c, 32, 32, 1.0, WHITE), None, None)
        return draw

    return register


@icon("play")
def icon_play(c, cx, cy, s, colour):
    c.polygon([(cx - 14 * s, cy - 20 * s), (cx + 20 * s, cy), (cx - 14 * s, cy + 20 * s)], colour)


@icon("pause")
def icon_pause(c, cx, cy, s, colour):
    c.rounded_rect(cx - 16 * s, cy - 20 * s, 11 * s, 40 * s, 3, colour)
    c.rounded_rect(cx + 5 * s, cy - 20 * s, 11 * s, 40 * s, 3, colour)


@icon("next")
def icon_next(c, cx, cy, s, colour):
    c.polygon([(cx - 20, cy - 18), (cx + 4, cy), (cx - 20, cy + 18)], colour)
    c.polygon([(cx - 2, cy - 18), (cx + 22, cy), (cx - 2, cy + 18)], colour)


@icon("reload")
def icon_reload(c, cx, cy, s, colour):
    pts = [(cx + 18 * math.cos(a / 10), cy + 18 * math.sin(a / 10)) for a in range(-5, 48)]
    c.polyline(pts, 7, colour)
    end = pts[-1]
    c.polygon([(end[0] + 2, end[1] - 12), (end[0] + 12, end[1] + 4), (end[0] - 8, end[1] + 6)], colour)


@icon("menu")
def icon_menu(c, cx, cy, s, colour):
    for dy in (-14, 0, 14):
        c.rounded_rect(cx - 20, cy + dy - 4, 40, 8, 4, colour)


@icon("back")
def icon_back(c, cx, cy, s, colour):
    c.polygon([(cx - 22, cy), (cx - 2, cy - 18), (cx - 2, cy + 18)], colour)
    c.rounded_rect(cx - 6, cy - 6, 28, 12, 4, colour)


@icon("quit")
def icon_quit(c, cx, cy, s, colour):
    c.segment(cx - 16, cy - 16, cx + 16, cy + 16, 8, colour)
    c.segment(cx - 16, cy + 16, cx + 16, cy - 16, 8, colour)


@icon("video")
def icon_video(c, cx, cy, s, colour):
    c.rounded_rect(cx - 24, cy - 16, 34, 32, 6, colour)
    c.polygon([(cx + 10, cy - 4), (cx + 24, cy - 14), (cx + 24, cy + 14), (cx + 10, cy + 4)], colour)
    c.polygon([(cx - 14, cy - 8), (cx - 14, cy + 8), (cx - 1, cy)], BLUE)


@icon("star")
def icon_star(c, cx, cy, s, colour):
    c.star(cx, cy + 2, 24, 10, YELLOW)


@icon("lock")
def icon_lock(c, cx, cy, s, colour):
    shackle = [(cx + 10 * math.cos(a / 10), cy - 10 + 12 * math.sin(a / 10)) for a in range(0, -32, -1)]
    c.polyline([(cx + 10, cy - 2)] + shackle + [(cx - 10, cy - 2)], 6, colour)
    c.rounded_rect(cx - 18, cy - 4, 36, 26, 5, colour)
    c.circle(cx, cy + 8, 4, GREY)


@icon("check")
def icon_check(c, cx, cy, s, colour):
    c.polyline([(cx - 18, cy), (cx - 5, cy + 14), (cx + 20, cy - 14)], 9, colour)


@icon("cart")
def icon_cart(c, cx, cy, s, colour):
    c.polyline([(cx - 26, cy - 18), (cx - 16, cy - 18), (cx - 8, cy + 8), (cx + 18, cy + 8), (cx + 24, cy - 10),
                (cx - 12, cy - 10)], 5, colour)
    c.circle(cx - 6, cy + 18, 5, colour)
    c.circle(cx + 14, cy + 18, 5, colour)


@icon("more")
def icon_more(c, cx, cy, s, colour):
    for dx in (-16, 0, 16):
        c.circle(cx + dx, cy, 6, colour)


def copy_icon(name, source):
    width, height, draw, pivot, ppu = SPRITES[source]
    SPRITES["icon_" + name] = (64, 64, lambda c: scaled(c, draw, width, height, 64), None, None)


def scaled(c, draw, width, height, size):
    big = Canvas(width, height)
    draw(big)
    for y in range(size):
        for x in range(size):
            sx, sy = int(x * width / size), int(y * height / size)
            i = (sy * width + sx) * 4
            c.blend(x, y, tuple(big.px[i:i + 4]), 1)


copy_icon("coin", "coin")
copy_icon("gem", "gem")
copy_icon("heart", "heart")
copy_icon("clock", "clock")
copy_icon("life", "player_idle")

import settings_art  # noqa: E402

settings_art.add(sprite, icon)


def level_box(colour, mark):
    def draw(c):
        c.rounded_rect(4, 10, 120, 114, 22, shade(colour, -0.35))
        c.rounded_rect(4, 4, 120, 112, 22, colour)
        c.rounded_rect(14, 10, 100, 20, 10, shade(colour, 0.25))
        if mark:
            mark(c)

    return draw


def box_check(c):
    c.circle(100, 100, 20, GREEN)
    c.polyline([(90, 100), (98, 108), (112, 92)], 6, WHITE)


def box_lock(c):
    icon_lock(c, 64, 64, 1.0, hex_colour("ffffff", 0.85))


SPRITES["level_box_cleared"] = (128, 128, level_box(BLUE, box_check), None, None)
SPRITES["level_box_open"] = (128, 128, level_box(YELLOW, None), None, None)
SPRITES["level_box_locked"] = (128, 128, level_box(GREY, box_lock), None, None)


@sprite("progress_back", 512, 32)
def progress_back(c):
    c.rounded_rect(0, 0, 512, 32, 16, hex_colour("1d2540", 0.9))


@sprite("progress_fill", 512, 32)
def progress_fill(c):
    c.rounded_rect(3, 3, 506, 26, 13, GREEN)
    c.rounded_rect(10, 6, 492, 8, 4, shade(GREEN, 0.35))


def portrait(c, **style):
    """A bird blown up on a white disc: the game's logo, and the main menu's picture of the
    chosen bird."""
    c.circle(128, 128, 120, hex_colour("ffffff", 0.9))
    big = Canvas(96, 96)
    hero(big, **style)
    for y in range(240):
        for x in range(240):
            i = (int(y * 96 / 240) * 96 + int(x * 96 / 240)) * 4
            c.blend(x + 8, y + 4, tuple(big.px[i:i + 4]), 1)


@sprite("logo", 256, 256)
def logo(c):
    portrait(c)


world_art.add_sprites(SPRITES)
cave_art.add_sprites(SPRITES)
mechanism_art.add_sprites(SPRITES)
enemy_art.add(SPRITES)
shop_art.register(SPRITES, hero)
for bird, style in shop_art.bird_styles().items():  # Kestro's are the logo and icon_life
    SPRITES["portrait_" + bird] = (256, 256, (lambda k: lambda c: portrait(c, **k))(style), None, None)
    copy_icon("life_" + bird, bird + "_idle")
weapon_art.add(SPRITES, round_control)
power_art.register(SPRITES)


def main():
    wanted = sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    for name, (width, height, draw, pivot, ppu) in sorted(SPRITES.items()):
        if wanted and not any(name.startswith(w) for w in wanted):
            continue
        c = Canvas(width, height)
        draw(c)
        c.save_png(os.path.join(OUT, name + ".png"))
        sheet = {}
        if pivot:
            sheet["pivot"] = list(pivot)
        if ppu:
            sheet["pixelsPerUnit"] = ppu
        meta = os.path.join(OUT, name + ".json")
        if sheet:
            with open(meta, "w") as f:
                json.dump(sheet, f)
                f.write("\n")
        elif os.path.exists(meta):
            os.remove(meta)
        print("sprites/" + name + ".png")


if __name__ == "__main__":
    main()
