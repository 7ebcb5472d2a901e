"""The Store: pages for characters, clothing, weapons, bullets and powers, the currency, a way
back, and the confirmation panel every purchase goes through.

The weapons and powers pages start empty: their builders add to PAGE_CONTENT. A shop button
anywhere in the store finds the panel at its creation (ModalPanel.Instance searches active
objects), so the panel's holder "Confirm" stays active, outside every page, and only
"ConfirmPanel" is shown and hidden.
"""

import menus
import settings
from characters import CHARACTERS, clothing_slots
from ui import (BOTTOM_LEFT, BOTTOM_RIGHT, LEFT, MIDDLE, TOP, ads, back_key, button, call, camera, canvas,
                click_emitter, currency, image, label, loading_fields, loading_screen, obj, rect, stretch, text)

COINS = 0
# character identification: price in coins (the default character is free)
CHARACTER_PRICES = {1: 25, 2: 60}
# item: (name, sprite or None, price; 0 for the free first item of its category)
HATS = {0: ("No Hat", None, 0), 1: ("Cap", "hat_cap", 10), 2: ("Crown", "hat_crown", 40)}
BACKPACKS = {3: ("No Backpack", None, 0), 4: ("Satchel", "backpack_satchel", 15),
             5: ("Explorer Pack", "backpack_explorer", 35)}
PAGES = [("Characters", "CharactersPage"), ("Clothing", "ClothingPage"), ("Weapons", "WeaponsPage"),
         ("Bullets", "BulletsPage"), ("Powers", "PowersPage")]
# Filled by the weapons and powers scene builders: page object name -> list of objects.
PAGE_CONTENT = {}

PAGE_X, PAGE_Y, PAGE_SIZE = 200, -65, (820, 420)
PREVIEW_FEET, PREVIEW_SCALE = (-5.6, -2.3), 2.6  # world units: the camera shows 17.8 x 10


def confirmation(icon, question, price_text="Buy", error="Not enough coins yet. Play a level to earn more!"):
    """The eight request fields of a shop button."""
    return {"icon": icon, "desctiption": question, "textOfButtonYes": price_text, "textOfButtonNot": "No",
            "iconError": "icon_lock", "desctiptionError": error, "textOfButtonYesInError": "OK",
            "textOfButtonNotInError": "Close"}


def shop_button(name, price, fields, pos=(0, -120), size=(200, 70)):
    """A price button: coin icon, the price written by the button itself."""
    behaviour = dict({"type": fields.pop("type"), "ScoreType": {"Index": COINS}, "price": price,
                      "buttonText": "%s/%sCaption" % (name, name)}, **fields)
    return button(name, str(price), "button_yellow", pos, size, icon="icon_coin", font=30, behaviours=[behaviour])


def look(name, children, active=False):
    return obj(name, [rect((0, 0), (220, 80))], children=children, active=active)


def chosen_mark(name, caption):
    return obj(name + "Mark", [rect((0, 0), (200, 64)), image("button_green", raycast=False)], children=[
        obj(name + "MarkIcon", [rect((-66, 3), (36, 36)), image("icon_check", raycast=False)]),
        obj(name + "MarkText", [rect((18, 3), (140, 50)), text(caption, 26)])])


def box_fields(kind, index, prefix):
    return {"type": kind, ("character" if kind == "CharacterBox" else "item"): {"Index": index},
            "objectToActivateIfIsUnlocked": prefix + "Unlocked", "objectToActivateIfIsLocked": prefix + "Locked",
            "objectToActivateIfIsSelected": prefix + "Selected"}


# ---------------------------------------------------------------- characters


def character_card(name, identification, sprite, x):
    prefix = "Card" + name
    price = CHARACTER_PRICES.get(identification, 0)
    free = price == 0
    buy = shop_button(prefix + "Buy", price, dict(
        {"type": "BuyCharacterButton", "playerToBuy": {"Index": identification}, "selectCharacterWhenBuy": True},
        **confirmation(sprite + "_idle", "Buy %s for %d coins?" % (name, price))), (0, 0))
    box = box_fields("CharacterBox", identification, prefix)
    box["startUnlocked"] = free
    return obj(prefix, [rect((x, -22), (240, 330)), image("panel", "#3b4a80")], children=[
        obj(prefix + "Portrait", [rect((0, 62), (160, 160)), image(sprite + "_idle", raycast=False)]),
        obj(prefix + "Name", [rect((0, -42), (220, 44)), text(name, 32)]),
        obj(prefix + "State", [rect((0, -112), (220, 80)), box], children=[
            look(prefix + "Locked", [buy]),
            look(prefix + "Unlocked", [button(prefix + "Select", "Play as", "button_blue", (0, 0), (200, 70), font=30,
                                              behaviours=[{"type": "SelectCharacterButton",
                                                           "characterToSelect": {"Index": identification},
                                                           "startUnlocked": free}])]),
            look(prefix + "Selected", [chosen_mark(prefix, "Playing")]),
        ]),
    ])


def characters_page():
    cards = [character_card(n, i, s, (i - 1) * 265) for n, i, s, _ in CHARACTERS]
    return [label("CharactersHint", "Pick the bird you play in every level.", (0, 180), (780, 36), MIDDLE, 22,
                  "#ffd23f", shadow=False)] + cards


# ---------------------------------------------------------------- clothing


def item_card(index, item_name, sprite, price, x, y):
    prefix = "Item%d" % index
    free = price == 0
    picture = (obj(prefix + "Picture", [rect((0, 40), (80, 56)), image(sprite, raycast=False)]) if sprite else
               obj(prefix + "Picture", [rect((0, 40), (120, 50)), text("none", 26, "#ffffff80")]))
    buy = shop_button(prefix + "Buy", price, dict({"type": "BuyItemButton", "itemToBuy": {"Index": index}},
                                                  **confirmation(sprite or "", "Buy the %s for %d coins?" % (
                                                      item_name.lower(), price))), (0, 0), (180, 54))
    box = box_fields("ItemBox", index, prefix)
    box["startUnlocked"] = free
    wear = button(prefix + "Wear", "Wear", "button_blue", (0, 0), (180, 54), font=26,
                  behaviours=[{"type": "SelectItemButton", "itemToSelect": {"Index": index}, "startUnlocked": free}])
    return obj(prefix, [rect((x, y), (240, 150)), image("panel", "#3b4a80")], children=[
        picture,
        obj(prefix + "Name", [rect((0, -4), (220, 30)), text(item_name, 22)]),
        obj(prefix + "State", [rect((0, -44), (200, 56)), box], children=[
            look(prefix + "Locked", [buy]),
            look(prefix + "Unlocked", [wear]),
            look(prefix + "Selected", [chosen_mark(prefix, "Worn")]),
        ]),
    ])


def clothing_page():
    out = []
    for row, (title, items, y) in enumerate((("Hats", HATS, 90), ("Backpacks", BACKPACKS, -112))):
        out.append(label("ClothingRow%d" % row, title, (-255, y + 92), (300, 32), MIDDLE, 22, "#ffd23f", align=LEFT,
                         shadow=False))
        for k, (index, (item_name, sprite, price)) in enumerate(items.items()):
            out.append(item_card(index, item_name, sprite, price, (k - 1) * 265, y))
    return out


# ---------------------------------------------------------------- pages and the panel


def page(title, name, children, active):
    content = children or [label(name + "Soon", "More %s arrive soon." % title.lower(), (0, 0), (700, 60), MIDDLE,
                                 30, "#ffffffa0", shadow=False)]
    return obj(name, [rect((PAGE_X, PAGE_Y), PAGE_SIZE), image("panel")], active=active, children=content)


def tabs():
    out = []
    for i, (title, page_name) in enumerate(PAGES):
        x = PAGE_X + (i - 2) * 164
        y = PAGE_Y + PAGE_SIZE[1] / 2 + 42
        shows = [call(p, "GameObject", "SetActive", p == page_name) for _, p in PAGES]
        marks = [call("Tab%sMark" % t, "GameObject", "SetActive", t == title) for t, _ in PAGES]
        out.append(obj("Tab%sMark" % title, [rect((x, y - 4), (160, 74)), image("button_yellow", raycast=False)],
                       active=i == 0))
        out.append(button("Tab" + title, title, "button_blue", (x, y), (152, 60), font=21, on_click=shows + marks))
    return out


def confirm_panel():
    """The ModalPanel (template Shop/ModalPanel): a holder that stays active, over the rest of the menu."""
    return obj("Confirm", [stretch(), {
        "type": "ModalPanel", "question": "ConfirmQuestion", "iconImage": "ConfirmIcon",
        "button1": "ConfirmYes", "button2": "ConfirmNo",
        "button1Text": "ConfirmYes/ConfirmYesCaption", "button2Text": "ConfirmNo/ConfirmNoCaption",
        "modalPanelObject": "ConfirmPanel"}], children=[
        obj("ConfirmPanel", [stretch()], active=False, children=[
            obj("ConfirmBackdrop", [stretch(), image("", "#0d1020b0")]),
            obj("ConfirmBox", [rect((0, 0), (660, 360)), image("panel")], children=[
                obj("ConfirmIcon", [rect((0, 100), (110, 110)), image("", raycast=False)]),
                obj("ConfirmQuestion", [rect((0, 0), (600, 90)), text("", 30)]),
                button("ConfirmYes", "Yes", "button_green", (-150, -110), (250, 84), font=32),
                button("ConfirmNo", "No", "button_grey", (150, -110), (250, 84), font=32),
            ]),
        ]),
    ])


def preview():
    """The chosen bird in what it wears, drawn in the world left of the pages."""
    x, y = PREVIEW_FEET
    birds = [obj("Preview" + n, [{"type": "SpriteRenderer", "sprite": s + "_idle", "size": [1, 1],
                                  "sortingOrder": 10}], active=False) for n, _, s, _ in CHARACTERS]
    boxes = [obj("PreviewBox" + n, [{"type": "CharacterBox", "character": {"Index": i},
                                     "startUnlocked": i == 0, "objectToActivateIfIsSelected": "Preview" + n}])
             for n, i, _, _ in CHARACTERS]
    return [
        obj("StoreSky", [{"type": "SpriteRenderer", "sprite": "background", "size": [18, 10.2],
                          "sortingOrder": -100}]),
        obj("PreviewStand", [{"type": "SpriteRenderer", "sprite": "platform", "size": [3.4, 0.5], "sortingOrder": 2}],
            position=[x, y - 0.25, 0]),
        obj("Preview", position=[x, y, 0], scale=[PREVIEW_SCALE, PREVIEW_SCALE, 1],
            children=birds + clothing_slots()),
    ] + boxes


def store():
    return {"objects": [
        click_emitter(),
        settings.music("music_menu"),
        camera("#5bb8ee"),
        ads(),
        obj("Events", [{"type": "EventSystem"}]),
        obj("InputControls", [{"type": "InputControls"}]),  # Escape and the back key go back
    ] + preview() + [
        canvas("StoreCanvas", [
            label("Title", "Store", (0, -50), (600, 80), TOP, 60),
            currency("Coins", "icon_coin", 0, (-140, -50)),
            currency("Gems", "icon_gem", 1, (-140, -115)),
        ] + tabs() + [
            page("Characters", "CharactersPage", characters_page(), True),
            page("Clothing", "ClothingPage", clothing_page(), False),
        ] + [page(t, p, PAGE_CONTENT.get(p, []), False) for t, p in PAGES[2:]] + [
            obj("StoreWaitingGroup", [rect((-190, 46), (340, 70), BOTTOM_RIGHT)], children=[
                obj("StoreWaiting", [rect((0, 0), (340, 40)), text("A video is on its way...", 22, "#ffffffa0")])]),
            button("StoreFreeCoins", "+50 coins", "button_red", (-190, 46), (300, 70), BOTTOM_RIGHT,
                   icon="icon_video", font=28),
            obj("StoreOffer", [{"type": "OfferWall", "ScoreType": {"Index": 0}, "RewardedVideo": 2,
                                "EnabeOfferWall": True, "offerWallButton": "StoreFreeCoins",
                                "offerWallPanel": "StoreRewardPanel"}]),
            button("StoreBack", "Menu", "button_grey", (120, 70), (200, 80), BOTTOM_LEFT, icon="icon_back", font=30,
                   behaviours=[dict({"type": "LoadSceneButton", "sceneName": "Start"}, **loading_fields()), back_key()]),
            menus.reward_panel("StoreRewardPanel"),
            {"template": "Shop/ModalPanel", "name": "Confirm"},
            loading_screen(),
        ]),
    ]}

