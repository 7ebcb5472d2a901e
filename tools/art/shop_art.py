"""Sprites of the shop: the two other playable birds and the clothing drawn on every bird.

Every bird is the hero's shape (96 x 96, feet at the pivot), so a piece of clothing sits at the
same place on each of them: hats on the head, backpacks on the back.
"""

from pixels import hex_colour, shade

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
GOLD, GOLD_DARK = hex_colour("ffd23f"), hex_colour("d99a00")
RED, BLUE, GREEN = hex_colour("ef476f"), hex_colour("3e8ef7"), hex_colour("3ec46d")
LEATHER, CANVAS = hex_colour("9a5b2e"), hex_colour("6f8f4e")

# name: (body, belly, crest, cheek stripe)
BIRDS = {
    "wren": (hex_colour("a8703f"), hex_colour("f4dfb8"), False, False),
    "pip": (hex_colour("4aa3f0"), hex_colour("fff09a"), True, False),
}

POSES = {
    "idle": {},
    "run1": {"feet": (-8, 8), "lean": 2},
    "run2": {"feet": (8, -8), "lean": 2},
    "jump": {"feet": (-4, 4), "wing_up": True},
    "crouch": {"squash": 0.62},
    "hurt": {"hurt": True},
}

FEET_PIVOT = (0.5, 0.06)


def cap(c):
    c.ellipse(32, 30, 30, 10, INK)  # brim shadow
    c.ellipse(36, 27, 27, 7, shade(RED, -0.2))
    c.ellipse(26, 22, 21, 18, INK)
    c.ellipse(26, 22, 18, 15, RED)
    c.rounded_rect(5, 24, 44, 8, 4, INK)
    c.rounded_rect(7, 25, 40, 6, 3, shade(RED, -0.25))
    c.rounded_rect(38, 25, 24, 7, 3, shade(RED, -0.35))
    c.circle(26, 7, 4, WHITE)


def crown(c):
    points = [(6, 40), (6, 14), (17, 26), (26, 6), (35, 26), (46, 14), (46, 40)]
    c.polyline(points + points[:1], 6, INK)
    c.polygon(points, GOLD)
    c.rect(8, 32, 36, 6, GOLD_DARK)
    for x, colour in ((16, RED), (26, BLUE), (36, GREEN)):
        c.circle(x, 35, 3, colour)


def pack(body, flap):
    def draw(c):
        c.rounded_rect(4, 6, 40, 54, 10, INK)
        c.rounded_rect(7, 9, 34, 48, 8, body)
        c.rounded_rect(7, 9, 34, 18, 8, flap)
        c.rounded_rect(20, 22, 8, 8, 2, GOLD)
        c.segment(12, 40, 36, 40, 3, shade(body, -0.3))

    return draw


CLOTHING = {
    # name: (width, height, draw)
    "hat_cap": (64, 40, cap),
    "hat_crown": (52, 44, crown),
    "backpack_satchel": (48, 64, pack(LEATHER, shade(LEATHER, -0.2))),
    "backpack_explorer": (48, 64, pack(CANVAS, hex_colour("e9c46a"))),
}


def bird_styles():
    """The look of each other bird, as keywords of make_art's hero."""
    return {bird: dict(colour=body, belly=belly, crest=crest, cheek=cheek)
            for bird, (body, belly, crest, cheek) in BIRDS.items()}


def register(sprites, hero):
    """Adds the birds' poses and the clothing to the sprite table of make_art."""
    for bird, look in bird_styles().items():
        for pose, kw in POSES.items():
            style = dict(kw, **look)
            sprites["%s_%s" % (bird, pose)] = (96, 96, (lambda k: lambda c: hero(c, **k))(style), FEET_PIVOT, None)
    for name, (width, height, draw) in CLOTHING.items():
        sprites[name] = (width, height, draw, None, None)
