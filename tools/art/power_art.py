"""Sprites of the powers: one bubble icon per power (pick-ups, power buttons and the shop), the
random pick-up, the effects drawn on the player (both shields, the magnet's pull, the jetpack
and its flame) and the countdown bar of the HUD.
"""

import math

from pixels import hex_colour, shade

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
GOLD, GOLD_DARK = hex_colour("ffd23f"), hex_colour("d99a00")
RED, BLUE, GREEN = hex_colour("ef476f"), hex_colour("3e8ef7"), hex_colour("3ec46d")
STEEL, FLAME, FLAME_HOT = hex_colour("c9d3dd"), hex_colour("ff7a2f"), hex_colour("ffe07a")
SIZE = 64

# The bubble colour of each power, in the order of the powers.
BUBBLES = {"fly": hex_colour("8ad8ff"), "magnet": hex_colour("ff8fa3"), "duplicator": hex_colour("ffe066"),
           "shield": hex_colour("7cc7ff"), "converter": hex_colour("b8f28a"), "killer": hex_colour("ff9a6b"),
           "jetpack": hex_colour("d3c4ff")}


def bubble(c, colour):
    c.circle(32, 32, 30, INK)
    c.circle(32, 32, 27, colour)
    c.ellipse(24, 20, 10, 6, shade(colour, 0.5))


def wing(c):
    for i, (dx, length) in enumerate(((0, 26), (5, 22), (10, 17))):
        c.segment(20 + dx, 40 - i * 2, 44 - dx // 2, 18 + i * 6, 7, INK)
        c.segment(20 + dx, 40 - i * 2, 44 - dx // 2, 18 + i * 6, 4, WHITE)
    c.circle(20, 41, 5, WHITE)


def magnet(c):
    c.segment(20, 20, 20, 36, 11, INK)
    c.segment(44, 20, 44, 36, 11, INK)
    c.shape((14, 26, 50, 52), lambda x, y: abs(math.hypot(x - 32, y - 36) - 12) - 5.5 if y > 36 else 1, INK)
    c.shape((14, 26, 50, 52), lambda x, y: abs(math.hypot(x - 32, y - 36) - 12) - 3.5 if y > 36 else 1, RED)
    c.segment(20, 24, 20, 36, 7, RED)
    c.segment(44, 24, 44, 36, 7, RED)
    c.rect(15, 16, 10, 8, STEEL)
    c.rect(39, 16, 10, 8, STEEL)


def duplicator(c):
    c.circle(28, 34, 13, INK)
    c.circle(28, 34, 10, GOLD)
    c.circle(36, 28, 13, INK)
    c.circle(36, 28, 10, GOLD)
    c.segment(36, 22, 36, 34, 3, GOLD_DARK)
    c.segment(40, 44, 50, 54, 4, INK)
    c.segment(50, 44, 40, 54, 4, INK)


def shield(c):
    points = [(32, 12), (48, 18), (46, 36), (32, 52), (18, 36), (16, 18)]
    c.polygon(points, INK)
    c.polygon([(32, 16), (44, 21), (42, 35), (32, 47), (22, 35), (20, 21)], BLUE)
    c.segment(32, 18, 32, 44, 3, shade(BLUE, 0.5))


def converter(c):
    c.polygon([(12, 46), (19, 28), (26, 46)], INK)
    c.polygon([(15, 44), (19, 33), (23, 44)], STEEL)
    c.segment(28, 36, 38, 36, 4, INK)
    c.polygon([(36, 30), (42, 36), (36, 42)], INK)
    c.circle(48, 36, 9, INK)
    c.circle(48, 36, 6.5, GOLD)


def killer(c):
    c.star(32, 32, 22, 14, INK, points=8)
    c.star(32, 32, 19, 12, RED, points=8)
    c.circle(32, 32, 8, shade(RED, 0.45))


def jetpack_icon(c):
    c.rounded_rect(20, 14, 24, 28, 6, INK)
    c.rounded_rect(23, 17, 18, 22, 4, STEEL)
    c.polygon([(24, 42), (32, 56), (40, 42)], FLAME)
    c.polygon([(28, 42), (32, 50), (36, 42)], FLAME_HOT)


ICONS = {"fly": wing, "magnet": magnet, "duplicator": duplicator, "shield": shield, "converter": converter,
         "killer": killer, "jetpack": jetpack_icon}


def power_icon(name):
    def draw(c):
        bubble(c, BUBBLES[name])
        ICONS[name](c)

    return draw


def random_power(c):
    bubble(c, hex_colour("ffffff"))
    c.segment(25, 24, 32, 18, 6, INK)
    c.segment(32, 18, 40, 24, 6, INK)
    c.segment(40, 24, 32, 34, 6, INK)
    c.segment(32, 34, 32, 39, 6, INK)
    c.circle(32, 47, 4, INK)


def ring(colour, alpha, width, spikes=0, inside=None):
    def draw(c):
        glow = (colour[0], colour[1], colour[2], alpha)
        fill = inside or colour
        c.shape((0, 0, 128, 128), lambda x, y: math.hypot(x - 64, y - 64) - 60, (fill[0], fill[1], fill[2], 0.3))
        c.shape((0, 0, 128, 128), lambda x, y: abs(math.hypot(x - 64, y - 64) - 57) - width, glow)
        for i in range(spikes):
            a = i * 2 * math.pi / spikes
            x0, y0 = 64 + 56 * math.cos(a), 64 + 56 * math.sin(a)
            x1, y1 = 64 + 63 * math.cos(a), 64 + 63 * math.sin(a)
            c.segment(x0, y0, x1, y1, 4, glow)
        c.ellipse(42, 34, 14, 8, (1, 1, 1, 0.45))

    return draw


def magnet_pull(c):
    for r, a in ((58, 0.25), (44, 0.35), (30, 0.45)):
        c.shape((0, 0, 128, 128), (lambda r: lambda x, y: abs(math.hypot(x - 64, y - 64) - r) - 1.5)(r),
                (1, 0.56, 0.64, a))


def jetpack_pack(c):
    c.rounded_rect(2, 2, 20, 34, 6, INK)
    c.rounded_rect(5, 5, 14, 28, 4, STEEL)
    c.rect(5, 16, 14, 4, shade(STEEL, -0.3))


def jetpack_flame(c):
    c.polygon([(2, 0), (12, 44), (22, 0)], FLAME)
    c.polygon([(7, 0), (12, 26), (17, 0)], FLAME_HOT)


def countdown_bar(c):
    c.rounded_rect(1, 1, 94, 14, 7, INK)
    c.rounded_rect(3, 3, 90, 10, 5, GOLD)
    c.rounded_rect(6, 4, 84, 3, 2, shade(GOLD, 0.5))


def fly_wings(c):
    """Two white wings spread behind the bird while it flies."""
    for flip in (1, -1):
        cx = 32 + flip * 4
        for i, length in enumerate((26, 21, 15)):
            tip = (cx + flip * length, 8 + i * 7)
            c.segment(cx, 22, tip[0], tip[1], 8, INK)
        for i, length in enumerate((26, 21, 15)):
            tip = (cx + flip * length, 8 + i * 7)
            c.segment(cx, 22, tip[0], tip[1], 5, WHITE)


def register(sprites):
    for name in ICONS:
        sprites["power_" + name] = (SIZE, SIZE, power_icon(name), None, None)
    sprites["power_random"] = (SIZE, SIZE, random_power, None, None)
    sprites["shield_protector"] = (128, 128, ring(hex_colour("7cc7ff"), 0.8, 3), None, None)
    sprites["shield_killer"] = (128, 128, ring(hex_colour("ff5a36"), 0.9, 4, spikes=12, inside=FLAME_HOT), None, None)
    sprites["magnet_pull"] = (128, 128, magnet_pull, None, None)
    sprites["jetpack_pack"] = (24, 38, jetpack_pack, None, None)
    sprites["jetpack_flame"] = (24, 44, jetpack_flame, (0.5, 1), None)
    sprites["countdown_bar"] = (96, 16, countdown_bar, None, None)
    sprites["fly_wings"] = (64, 32, fly_wings, None, None)
