"""Sprites of World 2, the caves: the rock ground and its ledges, the ceiling, the background of
the caverns and their scenery (crystals, stalactites, mushrooms of glowing light), and the
boss arena's warning light. make_art.py adds them to its list."""

from pixels import hex_colour, mix, shade

INK = hex_colour("1b1530")
ROCK, ROCK_DARK = hex_colour("6f6a8c"), hex_colour("3d3957")
MOSS, MOSS_DARK = hex_colour("4fbf9f"), hex_colour("2f8a72")
CRYSTAL, CRYSTAL_DARK = hex_colour("b58cff"), hex_colour("6d46c9")
GLOW = hex_colour("8ff7e8")
CAVE_TOP, CAVE_LOW = hex_colour("2a2347"), hex_colour("15112a")


def cave_ground(c):
    # Even along x, so a stretched ground keeps its look.
    for y in range(128):
        if y < 14:
            colour = mix(shade(MOSS, 0.2), MOSS, y / 13)
        elif y < 20:
            colour = MOSS_DARK
        else:
            t = (y - 20) / 107
            colour = mix(ROCK, ROCK_DARK, t)
            if (y - 20) % 26 in (12, 13):
                colour = shade(colour, -0.18)
        for x in range(128):
            c.blend(x, y, colour, 1)
    c.rect(0, 0, 128, 3, shade(MOSS, 0.45))


def cave_rock(c):
    """The rock above and beside the caverns: no moss, darker bands."""
    for y in range(128):
        colour = mix(ROCK_DARK, shade(ROCK_DARK, -0.35), y / 127)
        if y % 26 in (8, 9):
            colour = shade(colour, -0.2)
        for x in range(128):
            c.blend(x, y, colour, 1)


def cave_platform(c):
    for y in range(32):
        colour = mix(ROCK, ROCK_DARK, y / 31)
        if y in (0, 1, 2):
            colour = shade(MOSS, 0.2)
        if y >= 29:
            colour = INK
        for x in range(128):
            c.blend(x, y, colour, 1)


def cave_background(c):
    c.vertical_gradient(CAVE_TOP, CAVE_LOW)
    far, near = hex_colour("332b57"), hex_colour("3f3668")
    # Hanging rock at the top, rising rock below: a cavern seen far off.
    c.polygon([(0, 0), (640, 0), (640, 40), (560, 85), (500, 45), (420, 100), (330, 50), (250, 95), (170, 40),
               (90, 80), (0, 45)], far)
    c.polygon([(0, 270), (80, 215), (190, 255), (300, 200), (430, 250), (540, 210), (640, 240), (640, 360),
               (0, 360)], far)
    c.polygon([(0, 320), (130, 280), (260, 315), (390, 275), (520, 310), (640, 285), (640, 360), (0, 360)], near)
    for x, y, r in ((120, 150, 3), (260, 120, 2), (400, 170, 3), (520, 130, 2), (590, 190, 2), (60, 200, 2)):
        c.circle(x, y, r + 4, hex_colour("8ff7e8", 0.15))
        c.circle(x, y, r, hex_colour("8ff7e8", 0.8))


def crystal(c):
    for points, colour in (([(10, 64), (18, 22), (28, 64)], CRYSTAL_DARK),
                           ([(22, 64), (34, 4), (46, 64)], CRYSTAL),
                           ([(40, 64), (50, 30), (58, 64)], CRYSTAL_DARK)):
        c.polygon([(x, y) for x, y in points], INK)
        inner = [(points[0][0] + 3, 63), (points[1][0], points[1][1] + 5), (points[2][0] - 3, 63)]
        c.polygon(inner, colour)
    c.segment(33, 12, 30, 50, 2, hex_colour("ffffff", 0.6))


def stalactite(c):
    c.polygon([(0, 0), (48, 0), (30, 90), (24, 118), (18, 90)], INK)
    c.polygon([(4, 0), (44, 0), (28, 88), (24, 110), (20, 88)], ROCK)
    c.polygon([(4, 0), (20, 0), (22, 80)], shade(ROCK, 0.2))


def glow_mushroom(c):
    c.rounded_rect(26, 28, 12, 36, 5, INK)
    c.rounded_rect(29, 28, 6, 36, 3, hex_colour("e8e3ff"))
    c.ellipse(32, 26, 30, 18, INK)
    c.ellipse(32, 25, 27, 15, GLOW)
    for x, y in ((20, 22), (36, 16), (46, 26)):
        c.circle(x, y, 3, hex_colour("ffffff", 0.8))


def warning_light(c):
    c.circle(32, 32, 30, INK)
    c.circle(32, 32, 26, hex_colour("ff4d4d"))
    c.circle(24, 24, 8, hex_colour("ffd0d0", 0.8))


def add_sprites(sprites):
    """name: (width, height, draw, pivot, pixels per unit)"""
    sprites.update({
        "cave_ground": (128, 128, cave_ground, None, None),
        "cave_rock": (128, 128, cave_rock, None, None),
        "cave_platform": (128, 32, cave_platform, None, None),
        "cave_background": (640, 360, cave_background, None, None),
        "cave_crystal": (64, 64, crystal, (0.5, 0.0), None),
        "cave_stalactite": (48, 120, stalactite, (0.5, 1.0), None),
        "cave_mushroom": (64, 64, glow_mushroom, (0.5, 0.0), None),
        "cave_warning": (64, 64, warning_light, None, None),
    })
