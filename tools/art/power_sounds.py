"""Sounds of the powers: a rising chime when a power is picked up or switched on, and the
jetpack's short burst of thrust."""


def add(sounds, tone, notes):
    sounds["power_up"] = lambda: notes([523, 784, 1047], 0.07, "triangle", 0.4) + tone(1568, 1568, 0.25, "sine", 0.35)
    sounds["jetpack"] = lambda: tone(140, 220, 0.3, "square", 0.3, noise=0.75)
