"""The enemies' sounds, made with make_sounds' note helpers and added to its table by add()."""


def add(sounds, tone, notes):
    sounds.update({
        # A squeak when an enemy is first hurt, a falling growl when it dies, a soft flap loop.
        "enemy_hurt": lambda: tone(880, 520, 0.14, "square", 0.35, noise=0.2),
        "enemy_die": lambda: notes([330, 262], 0.08, "square", 0.35) + tone(196, 70, 0.4, "square", 0.4, noise=0.3),
        "enemy_flap": lambda: tone(180, 120, 0.09, "triangle", 0.25, noise=0.5) + tone(1, 1, 0.09, "sine", 0.0),
    })
