"""The playable characters: how a level places them (one PlayerActivator over all three) and
where their clothing is drawn. Every bird has the hero's shape, so the slots are shared."""

from ui import obj

# name, identification (position in PlayersManager), sprite prefix, animation controller
CHARACTERS = [("Kestro", 0, "player", "Player"), ("Wren", 1, "wren", "Wren"), ("Pip", 2, "pip", "Pip")]
HAT, BACKPACK = 0, 1  # clothing categories
HEAD, BACK = (0.06, 0.78), (-0.3, 0.36)  # slots, in character units from the feet
SAVED_PLAYER = 1  # PlayerActivator.WhatActivate


def clothing_slots(scale=1.0):
    return [obj("HatSlot", [{"type": "ClothingItemInstantiator", "categoryOfObject": {"Index": HAT}}],
                position=[HEAD[0] * scale, HEAD[1] * scale, 0]),
            obj("BackpackSlot", [{"type": "ClothingItemInstantiator", "categoryOfObject": {"Index": BACKPACK}}],
                position=[BACK[0] * scale, BACK[1] * scale, 0])]


def character(name, identification, sprite, controller, components=()):
    """A copy of the Player template in this bird's look; authored inactive, since an active
    character that is not kept would publish its parts when enabled."""
    return {"template": "Player", "name": "Player", "id": "Player" + name, "active": False,
            "components": [{"type": "SpriteRenderer", "sprite": sprite + "_idle"},
                           {"type": "Animator", "controller": controller},
                           {"type": "Player", "playerIdentification": identification}] + list(components),
            "children": clothing_slots()}


def activator(x, y, components=()):
    """All the characters at (x, y); the saved choice plays and the others are removed."""
    return obj("Characters", [{"type": "PlayerActivator", "whatActivate": SAVED_PLAYER}], position=[x, y, 0],
               children=[character(*c, components) for c in CHARACTERS])
