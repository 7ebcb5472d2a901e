"""Sprites of the settings screen: the volume slider, the toggle box, the sound and music
icons (on and off) and the gear of the settings buttons. Registered by make_art.py."""

import math

from pixels import hex_colour, shade

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
GREEN, BLUE, RED, GOLD = hex_colour("3ec46d"), hex_colour("3e8ef7"), hex_colour("ef476f"), hex_colour("ffd23f")
NIGHT = hex_colour("1d2540")


def slider_back(c):
    c.rounded_rect(0, 0, 384, 32, 16, hex_colour("1d2540", 0.95))
    c.rounded_rect(4, 4, 376, 24, 12, hex_colour("3a4677"))


def slider_fill(c):
    c.rounded_rect(4, 4, 376, 24, 12, GOLD)
    c.rounded_rect(12, 7, 360, 7, 3, shade(GOLD, 0.4))


def slider_handle(c):
    c.circle(32, 32, 29, INK)
    c.circle(32, 32, 25, WHITE)
    c.circle(32, 32, 13, shade(GOLD, -0.1))


def toggle_box(c):
    c.rounded_rect(2, 6, 60, 56, 14, shade(BLUE, -0.35))
    c.rounded_rect(2, 2, 60, 56, 14, hex_colour("ffffff"))
    c.rounded_rect(8, 8, 48, 44, 10, hex_colour("dfe7f5"))


def speaker(c, cx, cy, colour):
    c.rect(cx - 22, cy - 8, 12, 16, colour)
    c.polygon([(cx - 12, cy - 8), (cx + 2, cy - 20), (cx + 2, cy + 20), (cx - 12, cy + 8)], colour)


def waves(c, cx, cy, colour):
    for r in (10, 19):
        pts = [(cx + 4 + r * math.cos(a / 10), cy + r * math.sin(a / 10)) for a in range(-8, 9)]
        c.polyline(pts, 4, colour)


def note(c, cx, cy, colour):
    c.ellipse(cx - 12, cy + 14, 9, 7, colour)
    c.ellipse(cx + 14, cy + 8, 9, 7, colour)
    c.rect(cx - 5, cy - 18, 5, 32, colour)
    c.rect(cx + 21, cy - 24, 5, 32, colour)
    c.polygon([(cx - 5, cy - 18), (cx + 26, cy - 24), (cx + 26, cy - 14), (cx - 5, cy - 8)], colour)


def struck(draw):
    def drawn(c, cx, cy, s, colour):
        draw(c, cx, cy, s, colour)
        c.segment(cx - 24, cy - 24, cx + 24, cy + 24, 9, RED)
    return drawn


def gear(c, cx, cy, s, colour):
    teeth = []
    for i in range(16):
        a = i * math.pi / 8
        r = 26 if i % 2 == 0 else 19
        for da in (-0.16, 0.16):
            teeth.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    c.polygon(teeth, colour)
    c.circle(cx, cy, 8, BLUE)


def add(sprite, icon):
    sprite("slider_back", 384, 32)(slider_back)
    sprite("slider_fill", 384, 32)(slider_fill)
    sprite("slider_handle", 64, 64)(slider_handle)
    sprite("toggle_box", 64, 64)(toggle_box)

    def sound(c, cx, cy, s, colour):
        speaker(c, cx - 4, cy, colour)
        waves(c, cx - 4, cy, colour)

    def music(c, cx, cy, s, colour):
        note(c, cx - 2, cy, colour)

    icon("sound_on")(sound)
    icon("sound_off")(struck(sound))
    icon("music_on")(music)
    icon("music_off")(struck(music))
    icon("settings")(gear)
