"""The level mechanisms' sounds, made with make_sounds' note helpers and added to its table by add()."""


def add(sounds, tone, notes):
    sounds.update({
        # A lever's clack, a door's low slide, a teleport's rising shimmer, a portal's whoosh,
        # a spawner's pop, a token's sparkle, a sign's paper flick and the slow-motion wobble.
        "lever": lambda: tone(700, 300, 0.06, "square", 0.35, noise=0.3),
        "door": lambda: tone(110, 80, 0.45, "triangle", 0.45, noise=0.25),
        "teleport": lambda: tone(300, 1600, 0.3, "sine", 0.4) + tone(1600, 1200, 0.1, "sine", 0.25),
        "portal": lambda: tone(900, 200, 0.3, "sine", 0.45, noise=0.5),
        "spawn": lambda: tone(500, 900, 0.08, "square", 0.3),
        "token": lambda: notes([1047, 1319, 1568], 0.06, "triangle", 0.35) + tone(2093, 2093, 0.2, "triangle", 0.3),
        "message": lambda: tone(1400, 1000, 0.05, "sine", 0.3, noise=0.4),
        "slowmo": lambda: tone(400, 150, 0.6, "sine", 0.45),
    })
