"""Sprites of the world mechanics: the moving platform, conveyor, ice, brick, spring, ladder,
parkour wall and turn-around sign. make_art.py adds them to its list."""

from pixels import hex_colour, mix, shade

INK = hex_colour("2b2140")
STEEL, STEEL_DARK = hex_colour("c9d3dd"), hex_colour("7c8a99")
BELT, BELT_DARK = hex_colour("4a4f63"), hex_colour("2f3342")
ICE, ICE_DEEP = hex_colour("dff6ff"), hex_colour("8fd3f4")
BRICK, MORTAR = hex_colour("d9643a"), hex_colour("f2c49b")
SPRING, SPRING_DARK = hex_colour("ff5d8f"), hex_colour("b8325c")
WOOD, WOOD_DARK = hex_colour("c98a4b"), hex_colour("8f5a2a")
STONE, STONE_DARK = hex_colour("9aa5b5"), hex_colour("6b7686")
YELLOW = hex_colour("ffc43d")


def bands(c, width, height, top, bottom, edge=None):
    for y in range(height):
        colour = mix(top, bottom, y / max(1, height - 1))
        if edge and y in (0, 1):
            colour = edge
        if y >= height - 2:
            colour = INK
        for x in range(width):
            c.blend(x, y, colour, 1)


def moving_platform(c):
    bands(c, 128, 32, STEEL, STEEL_DARK, hex_colour("eef3f8"))
    for x in (10, 40, 70, 100):
        c.circle(x + 8, 16, 4, INK)
        c.circle(x + 8, 16, 2, STEEL)


def conveyor(c):
    bands(c, 128, 32, BELT, BELT_DARK)
    for x in range(4, 128, 24):  # arrows along the push, to the right
        c.polygon([(x, 8), (x + 10, 8), (x + 18, 16), (x + 10, 24), (x, 24), (x + 8, 16)], YELLOW)
    c.rect(0, 0, 128, 3, shade(BELT, 0.4))


def ice(c):
    bands(c, 128, 32, ICE, ICE_DEEP, hex_colour("ffffff"))
    for x, y, w in ((14, 9, 22), (58, 14, 30), (96, 7, 18)):
        c.segment(x, y, x + w, y - 4, 2, hex_colour("ffffff", 0.9))


def brick(c):
    c.rect(0, 0, 64, 64, INK)
    c.rect(3, 3, 58, 58, MORTAR)
    for row in range(4):
        y = 4 + row * 14
        offset = 0 if row % 2 == 0 else -14
        for k in range(-1, 3):
            x = offset + k * 28 + 4
            c.rounded_rect(max(4, x), y, min(x + 25, 60) - max(4, x), 11, 2, BRICK)
    c.rect(4, 4, 56, 2, shade(BRICK, 0.4))


def spring(c):
    c.rounded_rect(4, 2, 88, 12, 4, INK)
    c.rounded_rect(7, 4, 82, 8, 3, SPRING)
    for k in range(4):  # the coil
        y = 16 + k * 8
        c.segment(14, y, 82, y + 4, 5, INK)
        c.segment(14, y, 82, y + 4, 3, STEEL)
    c.rounded_rect(4, 48, 88, 14, 4, INK)
    c.rounded_rect(7, 50, 82, 10, 3, SPRING_DARK)


def ladder(c):
    for x in (6, 50):
        c.rounded_rect(x, 0, 8, 256, 3, INK)
        c.rounded_rect(x + 2, 0, 4, 256, 2, WOOD)
    for y in range(12, 256, 32):
        c.rounded_rect(8, y, 48, 8, 3, INK)
        c.rounded_rect(10, y + 2, 44, 4, 2, WOOD)


def parkour_wall(c):
    c.rect(0, 0, 64, 256, INK)
    for row in range(16):
        y = row * 16
        offset = 0 if row % 2 == 0 else 16
        for x in range(-16 + offset, 64, 32):
            c.rounded_rect(max(2, x + 2), y + 2, min(x + 30, 62) - max(2, x + 2), 12, 3,
                           mix(STONE, STONE_DARK, ((row * 7 + x) % 5) / 6))
    c.rect(0, 0, 64, 256, hex_colour("3ec46d", 0.08))


def turn_sign(c):
    c.rounded_rect(28, 40, 8, 56, 3, INK)
    c.rounded_rect(30, 40, 4, 56, 2, WOOD_DARK)
    c.rounded_rect(2, 4, 60, 40, 8, INK)
    c.rounded_rect(5, 7, 54, 34, 6, YELLOW)
    c.polygon([(10, 24), (22, 14), (22, 34)], INK)
    c.polygon([(54, 24), (42, 14), (42, 34)], INK)
    c.rect(22, 21, 20, 6, INK)


def add_sprites(sprites):
    """name: (width, height, draw, pivot, pixels per unit)"""
    sprites.update({
        "platform_moving": (128, 32, moving_platform, None, None),
        "conveyor": (128, 32, conveyor, None, None),
        "ice": (128, 32, ice, None, None),
        "brick": (64, 64, brick, None, None),
        "spring": (96, 64, spring, (0.5, 0.0), None),
        "ladder": (64, 256, ladder, None, None),
        "parkour_wall": (64, 256, parkour_wall, None, None),
        "turn_sign": (64, 96, turn_sign, (0.5, 0.0), None),
    })
