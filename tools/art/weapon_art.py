"""The weapons' sprites, all pointing right from the hand that holds them (the pivot is the grip):
a sword, a pistol, a grenade launcher, an enemy blaster and a mount cannon; their bullets, the
grenade, the muzzle flash, the hit spark and the explosion; the bullet pick-up; the attack control
and the melee icon of the weapon display. Registered into make_art's sprite table by add()."""

import math

from pixels import hex_colour, shade

INK = hex_colour("2b2140")
WHITE = hex_colour("ffffff")
STEEL, STEEL_DARK = hex_colour("dfe7ef"), hex_colour("8d99ae")
HILT, GOLD = hex_colour("7a4a22"), hex_colour("ffd23f")
GUN, GUN_DARK = hex_colour("4a5878"), hex_colour("2e3650")
LAUNCHER = hex_colour("4f8a3c")
BLASTER = hex_colour("8a3fb8")
CANNON = hex_colour("b86a2e")
FLAME, FLAME_HOT = hex_colour("ff8a3d"), hex_colour("fff1a8")
BULLET, ENEMY_BULLET = hex_colour("ffd23f"), hex_colour("d45cff")
GRENADE = hex_colour("3f6b2f")
AMMO = hex_colour("5d7f3a")


def outlined_rect(c, x, y, w, h, r, colour, line=3):
    c.rounded_rect(x - line, y - line, w + 2 * line, h + 2 * line, r + line, INK)
    c.rounded_rect(x, y, w, h, r, colour)


def polygon(c, points, colour, line=3):
    c.polyline(points + points[:1], line * 2, INK)
    c.polygon(points, colour)


def sword(c):
    polygon(c, [(30, 10), (104, 10), (118, 16), (104, 22), (30, 22)], STEEL)
    c.rect(34, 14, 66, 3, WHITE)
    outlined_rect(c, 22, 2, 8, 28, 3, GOLD)
    outlined_rect(c, 4, 11, 18, 10, 4, HILT)


def gun(body, barrel_length, barrel_height, grip=True):
    def draw(c):
        outlined_rect(c, 8, 8, 40, 20, 5, body)
        outlined_rect(c, 44, 12, barrel_length, barrel_height, 3, shade(body, -0.25))
        if grip:
            polygon(c, [(12, 26), (28, 26), (22, 46), (8, 46)], GUN_DARK)
        c.rect(14, 12, 26, 4, shade(body, 0.35))

    return draw


def bullet(colour):
    def draw(c):
        c.ellipse(12, 6, 11, 5, INK)
        c.ellipse(12, 6, 9, 3, colour)
        c.rect(4, 4, 8, 2, shade(colour, 0.5))

    return draw


def grenade(c):
    c.circle(14, 15, 11, INK)
    c.circle(14, 15, 8, GRENADE)
    c.rect(11, 2, 6, 5, STEEL_DARK)
    c.circle(11, 12, 2, shade(GRENADE, 0.4))


def star(c, cx, cy, outer, inner, colour, points):
    c.star(cx, cy, outer, inner, colour, points=points)


def muzzle_flash(c):
    star(c, 20, 16, 16, 6, FLAME, 7)
    c.circle(16, 16, 6, FLAME_HOT)


def hit_spark(c):
    star(c, 24, 24, 22, 8, FLAME_HOT, 8)
    c.circle(24, 24, 7, WHITE)


def explosion(c):
    for k in range(9):  # puffs around the blast
        a = k * 2 * math.pi / 9
        c.circle(64 + 40 * math.cos(a), 64 + 40 * math.sin(a), 20, shade(FLAME, -0.15))
    star(c, 64, 64, 60, 30, FLAME, 12)
    c.circle(64, 64, 26, FLAME_HOT)


def ammo_box(c):
    outlined_rect(c, 6, 18, 52, 28, 5, AMMO)
    c.rect(10, 24, 44, 4, shade(AMMO, 0.3))
    for x in (14, 26, 38):
        c.rounded_rect(x, 4, 8, 16, 4, INK)
        c.rounded_rect(x + 2, 6, 4, 12, 2, BULLET)


def attack_icon(c, cx, cy, s, colour):
    c.segment(cx - 22 * s, cy + 22 * s, cx + 20 * s, cy - 20 * s, 9 * s, colour)
    c.segment(cx - 18 * s, cy + 6 * s, cx - 6 * s, cy + 18 * s, 7 * s, colour)


def melee_icon(c):
    c.circle(32, 32, 30, shade(INK, 0.3))
    attack_icon(c, 32, 32, 0.8, STEEL)


def add(sprites, round_control):
    """Adds the weapons' sprites to make_art's table: name -> (width, height, draw, pivot, ppu)."""
    grip = (0.1, 0.5)
    sprites["weapon_sword"] = (120, 32, sword, grip, None)
    sprites["weapon_pistol"] = (80, 50, gun(GUN, 28, 10), (0.2, 0.6), None)
    sprites["weapon_launcher"] = (110, 50, gun(LAUNCHER, 58, 14), (0.2, 0.6), None)
    sprites["weapon_blaster"] = (96, 50, gun(BLASTER, 44, 12), (0.2, 0.6), None)
    sprites["weapon_cannon"] = (110, 36, gun(CANNON, 60, 14, grip=False), (0.2, 0.5), None)
    sprites["bullet"] = (24, 12, bullet(BULLET), None, None)
    sprites["bullet_enemy"] = (24, 12, bullet(ENEMY_BULLET), None, None)
    sprites["grenade"] = (28, 28, grenade, None, None)
    sprites["muzzle_flash"] = (40, 32, muzzle_flash, (0.2, 0.5), None)
    sprites["bullet_hit"] = (48, 48, hit_spark, None, None)
    sprites["explosion"] = (128, 128, explosion, None, None)
    sprites["pickup_bullets"] = (64, 50, ammo_box, None, None)
    sprites["icon_melee"] = (64, 64, melee_icon, None, None)
    sprites["control_attack"] = (128, 128, round_control(attack_icon), None, None)
