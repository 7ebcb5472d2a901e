"""The weapons' sounds, made with make_sounds' note helpers and added to its table by add()."""


def add(sounds, tone, notes):
    sounds.update({
        # A swish for the sword, a crack for a gun, a hollow thump for the launcher, a rumble for
        # the blast, a zap for an enemy's blaster, and two rising chimes for the pick-ups.
        "sword_swing": lambda: tone(900, 300, 0.12, "triangle", 0.3, noise=0.6),
        "gun_shot": lambda: tone(700, 120, 0.09, "square", 0.35, noise=0.5),
        "grenade_launch": lambda: tone(220, 90, 0.16, "sine", 0.5, noise=0.2),
        "explosion": lambda: tone(120, 40, 0.55, "square", 0.5, noise=0.85),
        "enemy_shot": lambda: tone(1400, 400, 0.1, "square", 0.25),
        "pickup_weapon": lambda: notes([523, 784, 1047], 0.07, "square", 0.3),
        "pickup_bullets": lambda: notes([659, 988], 0.06, "square", 0.3),
    })
