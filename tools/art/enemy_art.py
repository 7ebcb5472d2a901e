"""The enemies' sprites: a beetle that patrols, a boar that chases and a bat that flies, each with
two walking (or flapping) frames, a hurt frame and a dead frame, all facing right; and the life
bar's frame and filler. Registered into make_art's sprite table by add()."""

from pixels import hex_colour, shade

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
BEETLE, BEETLE_SHELL = hex_colour("6a4fd6"), hex_colour("8f7bff")
BOAR, BOAR_TUSK = hex_colour("b0603a"), hex_colour("fff3d6")
BAT, BAT_WING = hex_colour("4b3f72"), hex_colour("7a64b8")
HURT = hex_colour("ff5d73")
BAR_BACK, BAR_FILL = hex_colour("2b2140"), hex_colour("ef476f")


def ellipse(c, cx, cy, rx, ry, colour, line=3):
    c.ellipse(cx, cy, rx + line, ry + line, INK)
    c.ellipse(cx, cy, rx, ry, colour)


def polygon(c, points, colour, line=3):
    c.polyline(points + points[:1], line * 2, INK)
    c.polygon(points, colour)


def eye(c, x, y, state):
    if state == "dead":  # a cross
        c.segment(x - 5, y - 5, x + 5, y + 5, 3, INK)
        c.segment(x - 5, y + 5, x + 5, y - 5, 3, INK)
        return
    c.circle(x, y, 7, WHITE)
    if state == "hurt":  # squeezed shut
        c.segment(x - 6, y, x + 6, y, 3, INK)
    else:
        c.circle(x + 2, y, 4, INK)


def tint(colour, state):
    if state == "hurt":
        return shade(HURT, -0.1)
    if state == "dead":
        return shade(colour, -0.45)
    return colour


def beetle(c, state, step=0):
    body = tint(BEETLE, state)
    lift = 20 if state == "dead" else 0
    for k, dx in enumerate((-22, -4, 14)):  # legs
        off = step if k % 2 == 0 else -step
        c.segment(48 + dx, 56 + lift, 48 + dx + off - 4, 74, 4, INK)
    ellipse(c, 44, 48 + lift, 34, 22, body)
    c.ellipse(40, 42 + lift, 26, 14, tint(BEETLE_SHELL, state))
    c.segment(40, 28 + lift, 40, 62 + lift, 3, INK)
    ellipse(c, 80, 52 + lift, 13, 12, shade(body, -0.2))
    eye(c, 84, 48 + lift, state)
    c.segment(86, 40 + lift, 94, 28 + lift, 3, INK)


def boar(c, state, step=0):
    body = tint(BOAR, state)
    lift = 18 if state == "dead" else 0
    for k, dx in enumerate((-26, -10, 12, 26)):
        off = step if k % 2 == 0 else -step
        polygon(c, [(48 + dx - 6 + off, 60), (48 + dx + 6 + off, 60), (48 + dx + 6 + off, 76),
                    (48 + dx - 6 + off, 76)], shade(body, -0.2), 2)
    ellipse(c, 46, 48 + lift, 38, 24, body)
    polygon(c, [(20, 26 + lift), (28, 14 + lift), (36, 28 + lift)], shade(body, -0.25), 2)  # bristles
    ellipse(c, 82, 50 + lift, 15, 14, body)
    c.ellipse(92, 56 + lift, 6, 5, shade(body, 0.35))
    polygon(c, [(86, 62 + lift), (96, 66 + lift), (88, 56 + lift)], tint(BOAR_TUSK, state), 2)
    eye(c, 84, 44 + lift, state)
    polygon(c, [(72, 34 + lift), (78, 22 + lift), (82, 36 + lift)], shade(body, -0.1), 2)  # ear


def bat(c, state, wing_up=False):
    body = tint(BAT, state)
    wing = tint(BAT_WING, state)
    droop = 24 if state == "dead" else 0
    tip = 12 if wing_up else 62
    for side in (-1, 1):
        polygon(c, [(48, 40 + droop), (48 + side * 44, tip + droop), (48 + side * 30, 52 + droop),
                    (48 + side * 16, 58 + droop)], wing, 2)
    ellipse(c, 48, 44 + droop, 16, 18, body)
    polygon(c, [(38, 28 + droop), (40, 14 + droop), (46, 28 + droop)], body, 2)
    polygon(c, [(50, 28 + droop), (56, 14 + droop), (58, 28 + droop)], body, 2)
    eye(c, 54, 40 + droop, state)
    c.polygon([(50, 52 + droop), (54, 60 + droop), (58, 52 + droop)], WHITE)


def bar_frame(c):
    c.rounded_rect(0, 0, 100, 20, 6, INK)
    c.rounded_rect(3, 3, 94, 14, 4, shade(BAR_BACK, 0.25))


def bar_fill(c):
    c.rounded_rect(0, 0, 94, 14, 4, BAR_FILL)
    c.rect(3, 2, 88, 3, shade(BAR_FILL, 0.4))


def add(sprites):
    """Adds the enemies' sprites to make_art's table: name -> (width, height, draw, pivot, ppu)."""
    feet = (0.5, 0.05)
    for state in ("walk0", "walk1", "hurt", "dead"):
        step = 6 if state == "walk1" else -6 if state == "walk0" else 0
        look = state if state in ("hurt", "dead") else "alive"
        sprites["enemy_beetle_" + state] = (100, 80, lambda c, l=look, s=step: beetle(c, l, s), feet, None)
        sprites["enemy_boar_" + state] = (110, 80, lambda c, l=look, s=step: boar(c, l, s), feet, None)
        sprites["enemy_bat_" + state] = (96, 96, lambda c, l=look, u=(state == "walk1"): bat(c, l, u), None, None)
    sprites["enemy_lifebar_frame"] = (100, 20, bar_frame, None, None)
    sprites["enemy_lifebar_fill"] = (94, 14, bar_fill, None, None)
