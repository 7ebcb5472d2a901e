"""The playable characters: how a level places them (one PlayerActivator over all three) and
where their clothing is drawn. Every bird has the hero's shape, so the slots are shared."""

from ui import obj

# name, identification (position in PlayersManager), sprite prefix, animation controller
CHARACTERS = [("Kestro", 0, "player", "Player"), ("Wren", 1, "wren", "Wren"), ("Pip", 2, "pip", "Pip")]
# the main menu's picture of each bird, in the order above (the lives icon of the HUD's
# Life/LivesDisplay template lists its own)
PORTRAITS = ["logo", "portrait_wren", "portrait_pip"]
HAT, BACKPACK = 0, 1  # clothing categories
# slots, in character units from the feet; the crouching pose is squashed to 0.62 of the height
HEAD, BACK = (0.06, 0.78), (-0.3, 0.36)
HEAD_CROUCHED, BACK_CROUCHED = (0.06, 0.55), (-0.3, 0.25)
SAVED_PLAYER = 1  # PlayerActivator.WhatActivate
CROUCHED_DOWN = 19  # PlayerStatesEnum.PlayerIsCrouchedDown


def clothing_slots(scale=1.0, head=HEAD, back=BACK):
    return [obj("HatSlot", [{"type": "ClothingItemInstantiator", "categoryOfObject": {"Index": HAT}}],
                position=[head[0] * scale, head[1] * scale, 0]),
            obj("BackpackSlot", [{"type": "ClothingItemInstantiator", "categoryOfObject": {"Index": BACKPACK}}],
                position=[back[0] * scale, back[1] * scale, 0])]


def dressing(name):
    """The clothing of a bird in a level: one set of slots for standing and one, lower, for
    crouching; the player's crouch state swaps them."""
    standing, crouching = "Dressed" + name, "DressedCrouching" + name
    swap = [{"type": "DisableObjects_PlayerState", "stateActivator": [CROUCHED_DOWN], "objectToDisable": [standing],
             "disableWhileStateTrue": [True], "enableWhenStateFalse": [True], "disableByFixedTime": [False],
             "timeToKeepDisabled": [0]},
            {"type": "ActivateObjects_PlayerState", "stateActivator": [CROUCHED_DOWN],
             "objectToActivates": [crouching], "activateWhileStateTrue": [True], "disableWhenStateFalse": [True],
             "activateByFixedTime": [False], "timeToKeepEnable": [0]}]
    slots = [obj("Dressed", id=standing, children=clothing_slots()),
             obj("DressedCrouching", id=crouching, active=False,
                 children=clothing_slots(head=HEAD_CROUCHED, back=BACK_CROUCHED))]
    return swap, slots


def character(name, identification, sprite, controller, components=()):
    """A copy of the Player template in this bird's look; authored inactive, since an active
    character that is not kept would publish its parts when enabled."""
    swap, slots = dressing(name)
    return {"template": "Player", "name": "Player", "id": "Player" + name, "active": False,
            "components": [{"type": "SpriteRenderer", "sprite": sprite + "_idle"},
                           {"type": "Animator", "controller": controller},
                           {"type": "Player", "playerIdentification": identification}] + swap + list(components),
            "children": slots}


def chosen_picture(pictures):
    """Shows the chosen bird's picture in the Image of its object."""
    return {"type": "SelectedCharacterPicture", "pictures": pictures}


def activator(x, y, components=()):
    """All the characters at (x, y); the saved choice plays and the others are removed."""
    return obj("Characters", [{"type": "PlayerActivator", "whatActivate": SAVED_PLAYER}], position=[x, y, 0],
               children=[character(*c, components) for c in CHARACTERS])
