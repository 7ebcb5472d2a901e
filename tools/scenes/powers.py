"""The powers: their pick-up templates, the power bar of a level's HUD (a button, a stock count and
a countdown bar per power), the Store's powers page and the powers showcase scene.

World positions are in world units; the ground's top is at y = 0 unless said otherwise.
"""

import levels
from levels import bounds, ground, piece, platform, scenery
from ui import LEFT, MIDDLE, TOP_LEFT, BOTTOM_RIGHT, image, label, obj, rect, round_button, text

# (power number, sprite key, title)
POWERS = [(0, "fly", "Fly"), (1, "magnet", "Magnet"), (2, "duplicator", "Double coins"), (3, "shield", "Shield"),
          (4, "converter", "Converter"), (5, "killer", "Killer shield"), (6, "jetpack", "Jetpack")]
JETPACK_CONTROL = 6
TRIGGER_TAGS = ["Player", "Mount"]
USES_PER_PURCHASE, USES_PRICE = 3, 20
UPGRADE_STEPS = [(15, 2), (30, 3), (60, 5)]  # (price, seconds added)


def key(power):
    return POWERS[power][1].capitalize()


def sound_on_pickup():
    return {"type": "SoundOnTrigger", "findAudioSourceWithName": True, "objectWithAudioSource": "PowerSound",
            "clipToPlay": "power_up", "tagsThatCanActivateTheClip": TRIGGER_TAGS}


def bubble(sprite):
    return [{"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
            {"type": "SpriteRenderer", "sprite": sprite, "size": [0.9, 0.9], "sortingOrder": 6}]


# ---------------------------------------------------------------- templates


def pickup_template(power):
    """Touching it switches the power on for its saved time."""
    return obj(key(power) + "PickUp", bubble("power_" + POWERS[power][1]) + [
        {"type": "CallerOfPowers", "power": power, "activatePower": True, "useTimerToDisable": True,
         "amountToUpdate": 0, "destroyWhenItsObtained": True, "delayToDestroy": 0}, sound_on_pickup()])


def templates():
    out = {"Powers/%sPickUp" % key(p): pickup_template(p) for p, _, _ in POWERS}
    # Stores uses instead of switching the power on (and so switches it off if it is on).
    out["Powers/StockPickUp"] = obj("StockPickUp", bubble("power_shield") + [
        {"type": "CallerOfPowers", "power": 3, "activatePower": False, "amountToUpdate": 1,
         "destroyWhenItsObtained": True}, sound_on_pickup()])
    out["Powers/RandomPower"] = obj("RandomPower", bubble("power_random") + [
        {"type": "AleatoryPower", "powers": [{"power": p} for p, _, _ in POWERS], "activatePower": True,
         "useTimerToDisable": True, "disableCollider": True, "destroyThisObject": True, "delayToDestroy": 0},
        sound_on_pickup()])
    # What the traps converter puts in place of a trap or an enemy.
    out["Powers/ConvertedCoin"] = obj("ConvertedCoin", [
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True},
        {"type": "SpriteRenderer", "sprite": "coin", "size": [0.6, 0.6], "sortingOrder": 5},
        {"type": "SoundOnTrigger", "findAudioSourceWithName": True, "objectWithAudioSource": "CoinSound",
         "clipToPlay": "coin", "tagsThatCanActivateTheClip": TRIGGER_TAGS},
        {"type": "ScoreIncreaser_OnTrigger", "indexOfScoreSelected": 0, "valueToIncrease": 1,
         "canEnterOnlyOneTime": True, "destroyWhenItIsObtained": True, "delayToDestroy": 0}], tag="Coin")
    out["Powers/PowerBar"] = power_bar()
    return out


# ---------------------------------------------------------------- the level's power bar


def power_button(power, x):
    """Spends a stored use; greyed while its power is on. Its countdown bar fills down below it."""
    name = key(power) + "Power"
    b = round_button(name, "power_" + POWERS[power][1], (x, 0), 64, icon_scale=0.8, back="square_blue",
                     behaviours=[{"type": "ButtonActivatorOfPower", "powerToActivate": power,
                                  "useTimerToDisable": True, "checkAmount": True, "amountToUpdate": -1}])
    b["children"] += [
        obj(name + "Stock", [rect((22, -22), (40, 26)), text("0", 18),
                             {"type": "ShowQuantityOfPower", "powerToShowQuantity": power}]),
        obj(name + "Clock", [rect((0, -42), (60, 10)), image("countdown_bar", raycast=False)], active=False),
    ]
    return b


def power_bar():
    """Top left, under the health and the weapon."""
    return obj("PowerBar", [rect((54, -235), (64, 64), TOP_LEFT)],
               children=[power_button(p, i * 72) for i, (p, _, _) in enumerate(POWERS)])


def countdown_fields(bar="HUD/PowerBar"):
    """The PlayerPowers fields that show each power's countdown in the power bar."""
    names = ["ToFly", "ObjectMagnet", "ScoreDuplicator", "ProtectorShield", "TrapsConverter", "KillerShield",
             "Jetpack"]
    fields = {}
    for p, suffix in enumerate(names):
        fields["showCountdownOfPower" + suffix] = True
        image_key = "imageCountdown" + ("ToFly" if suffix == "ToFly" else suffix)
        fields[image_key] = "%s/%sPower/%sPowerClock" % (bar, key(p), key(p))
    return fields


def level_powers():
    """The PlayerPowers settings a level with the power bar gives its characters."""
    return dict({"type": "PlayerPowers", "replacementObject": "Powers/ConvertedCoin"}, **countdown_fields())


def jetpack_control():
    return levels.control("JetpackControl", "power_jetpack", JETPACK_CONTROL, (-130, 310), 100, BOTTOM_RIGHT)


def hud_extra():
    return [{"template": "Powers/PowerBar", "name": "PowerBar"}, jetpack_control()]


# ---------------------------------------------------------------- the Store's powers page


def power_row(power, title, y, shop_button, confirmation):
    prefix = key(power) + "Shop"
    marks = []
    for step in range(len(UPGRADE_STEPS)):
        x = 118 + step * 24
        marks.append(obj("%sStep%d" % (prefix, step), [rect((x, y), (18, 18)), image("button_grey", raycast=False)]))
        marks.append(obj("%sStep%dDone" % (prefix, step), [rect((x, y), (18, 18)), image("square_green", raycast=False)],
                         active=False))
    buy = shop_button(prefix + "Buy", USES_PRICE, dict(
        {"type": "BuyPowerButton", "powerToBuy": power, "quantityToAdd": USES_PER_PURCHASE},
        **confirmation("power_" + POWERS[power][1], "Buy %d uses of %s for %d coins?" % (
            USES_PER_PURCHASE, title.lower(), USES_PRICE))), (-40, y), (130, 46))
    upgrade = shop_button(prefix + "Upgrade", UPGRADE_STEPS[0][0], dict(
        {"type": "TimeUpgradingButton", "powerToUpgrade": power, "infoText": prefix + "Info",
         "buttonTextWhenMax": "MAX", "descriptionTextWhenMax": "Longest time reached",
         "upgradingData": [{"price": price, "descriptionText": "Next: +%d s" % seconds, "timeToAdd": seconds,
                            "objectToActivate": "%sStep%dDone" % (prefix, step)}
                           for step, (price, seconds) in enumerate(UPGRADE_STEPS)]},
        **confirmation("power_" + POWERS[power][1], "Make %s last longer?" % title.lower(), "Upgrade")),
        (300, y), (150, 46))
    return [
        obj(prefix + "Icon", [rect((-370, y), (48, 48)), image("power_" + POWERS[power][1], raycast=False)]),
        obj(prefix + "Name", [rect((-255, y + 9), (150, 28)), text(title, 20, align=LEFT)]),
        obj(prefix + "Info", [rect((-255, y - 13), (150, 20)), text("", 14, "#ffd23f", LEFT)]),
        obj(prefix + "Stock", [rect((-135, y), (70, 40)), text("0", 24),
                               {"type": "ShowQuantityOfPower", "powerToShowQuantity": power}]),
        buy,
        obj(prefix + "Time", [rect((60, y), (80, 40)), text("0", 24),
                              {"type": "ShowMaxTimeOfPower", "powerToShowTime": power, "format": "0 s"}]),
        upgrade,
    ] + marks


def store_page(shop_button, confirmation):
    """One row per power: its stock and the buy button, its time, the upgrade steps and their button."""
    header = [label("PowersHead%d" % i, t, (x, 180), (150, 30), MIDDLE, 18, "#ffd23f", shadow=False)
              for i, (t, x) in enumerate((("Uses", -135), ("Buy %d" % USES_PER_PURCHASE, -40), ("Time", 60),
                                          ("Steps", 142), ("Longer", 300)))]
    rows = []
    for i, (power, _, title) in enumerate(POWERS):
        rows += power_row(power, title, 140 - i * 54, shop_button, confirmation)
    return header + rows


# ---------------------------------------------------------------- the showcase


def pickup(power, name, x, y=1.0):
    return piece("Powers/%sPickUp" % key(power), name, x, y)


def beetle(name, x):
    """Walks towards the player."""
    return {"template": "Enemies/Walker", "name": name, "position": [x, 0, 0],
            "components": [{"type": "AIEnemyMovement", "currentDirection": 0}]}


def showcase():
    """Coins come to the player all level long (a magnet on by default). Left to right: wings up to a
    high shelf of coins, double coins, a shield over spikes, the killer shield against two beetles,
    spikes and a beetle turned into coins, a jetpack up a cliff, then a random power and stored uses
    for the buttons of the power bar."""
    return levels.level("Powers", [
        ground("Ground1", -6, 100),
        obj("LevelPowers", [{"type": "PowerByDefault", "power": 1}]),
        obj("PowerSound", [{"type": "AudioSource", "playOnAwake": False, "volume": 0.6}]),
        pickup(0, "WingsPickUp", 4),
        platform("HighShelf", 7, 12, 6.5),
        pickup(2, "DoublePickUp", 17),
        pickup(3, "ShieldPickUp", 26),
        piece("Life/Spikes", "Spike1", 29),
        piece("Life/Spikes", "Spike2", 30),
        piece("Life/Spikes", "Spike3", 31),
        pickup(5, "KillerPickUp", 36),
        beetle("Beetle1", 42),
        beetle("Beetle2", 46),
        pickup(4, "ConverterPickUp", 52),
        piece("Life/Spikes", "Spike4", 56),
        piece("Life/Spikes", "Spike5", 57),
        {"template": "Enemies/Walker", "name": "Beetle3", "position": [61, 0, 0]},
        pickup(6, "JetpackPickUp", 67),
        ground("Cliff", 71, 80, 6.5, 6.5),
        piece("Powers/RandomPower", "RandomPower", 84, 1),
        piece("Powers/StockPickUp", "ShieldUses", 87, 1),
        piece("Powers/StockPickUp", "JetpackUses", 89, 1, [{"type": "CallerOfPowers", "power": 6},
                                                          {"type": "SpriteRenderer", "sprite": "power_jetpack"}]),
        levels.goal(96),
        *levels.coins("Coin", levels.row(7.5, 5, 7.1) + levels.row(19, 6, 0.6) + levels.row(32.5, 3, 2.2)
                      + levels.row(72, 6, 7.1) + levels.arc(13, 16, 1.2, 1.5, 4)),
        *bounds(-6, 100),
        *scenery(100),
    ], hud_extra=hud_extra(), player_powers=level_powers())


def scenes():
    return {"PowersShowcase": showcase()}
