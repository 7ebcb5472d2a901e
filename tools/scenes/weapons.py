"""The weapons: their templates (content/templates/Weapons/), the weapon showcase scene, and the
Store's weapons and bullets pages.

A weapon template is drawn pointing right from the hand that holds it (its object is the grip).
A gun's bullets leave from its child "BulletInstantiator"; a melee weapon strikes with its own
collider, which the attack switches on and off, so it is authored switched off. Bullets carry
their damage component before BulletOfWeapon: a bullet that ends at once on a touch is gone for
the components after it.
"""

import copy
import json
import os

import enemies
from levels import bounds, ground, level, piece, scenery
from ui import LEFT, MIDDLE, button, image, label, obj, rect, text

SWORD, PISTOL, LAUNCHER, BLASTER, CANNON = range(5)
ATTACK = 5  # control index of "Attack"
TRIGGER_ENTER = 3  # contact event of the damage components
BULLETS = "Bullets"  # the layer of the player's bullets: they pass the player and the mount
CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"))


def sprite(name, size, order=11):
    return {"type": "SpriteRenderer", "sprite": name, "size": list(size), "sortingOrder": order}


def lifetime(seconds):
    return {"type": "EffectLifetime", "secondsToLive": seconds}


def hurts_enemies(amount=1):
    return {"type": "EnemyLifeReductor", "actionActivator": TRIGGER_ENTER, "healthToReduce": amount,
            "tagsThatActivatesTheAction": ["Enemy"]}


def gun(name, picture, size, exit_at):
    return obj(name, [sprite(picture, size)], children=[obj("BulletInstantiator", position=[exit_at[0], exit_at[1], 0])])


def sword():
    """It rings when its strike meets an enemy."""
    return obj("Sword", [
        sprite("weapon_sword", (0.9, 0.24)),
        {"type": "BoxCollider2D", "size": [0.8, 0.34], "offset": [0.45, 0], "isTrigger": True, "enabled": False},
        hurts_enemies(),
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6},
        {"type": "SoundOnTrigger", "audioSource": "Sword", "clipToPlay": "sword_swing",
         "tagsThatCanActivateTheClip": ["Enemy"]},
    ], id="Sword")


def bullet(name, picture, layer, hurt, tags):
    return obj(name, [
        {"type": "Body2D", "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.08, "isTrigger": True},
        hurt,
        {"type": "BulletOfWeapon", "colliderType": 1, "tagsToActivateDestructionOfThisObject": tags},
        sprite(picture, (0.24, 0.12), 12),
    ], layer=layer)


def grenade():
    return obj("Grenade", [
        {"type": "Body2D", "gravityScale": 1.5, "mass": 0.3, "angularDrag": 1},
        {"type": "CircleCollider2D", "radius": 0.13, "friction": 0.8, "bounciness": 0.3},
        {"type": "BulletOfWeapon", "colliderType": 0},
        sprite("grenade", (0.28, 0.28), 12),
    ], layer=BULLETS)


def effect(name, picture, size, seconds, clip=None, order=20):
    components = [sprite(picture, size, order), lifetime(seconds)]
    if clip:
        components.append({"type": "AudioSource", "clip": clip, "playOnAwake": True, "volume": 0.6})
    return obj(name, components)


def explosion():
    return obj("GrenadeExplosion", [
        {"type": "CircleCollider2D", "radius": 1.3, "isTrigger": True},
        hurts_enemies(2),
        sprite("explosion", (2.6, 2.6), 20),
        {"type": "AudioSource", "clip": "explosion", "playOnAwake": True, "volume": 0.7},
        lifetime(0.35),
    ])


def pick_up(name, picture, size, component):
    return obj(name, [{"type": "BoxCollider2D", "size": [0.8, 0.6], "isTrigger": True},
                      sprite(picture, size, 6), component])


def weapon_pick_up(name, picture, size, weapon):
    return pick_up(name, picture, size, {
        "type": "ObtainWeapon_OnTrigger", "gunToObtain": weapon, "saveInWeaponInventory": True,
        "placeToPlayer": True, "addBulletsIfItHaveTheGun": True})


def bullets_pick_up():
    return pick_up("BulletsPickUp", "pickup_bullets", (0.6, 0.47), {
        "type": "ObtainBullets_OnTrigger", "bulletsToGunThatIsUsing": True,
        "weaponExceptions": [SWORD, BLASTER, CANNON], "gunIfException": PISTOL, "bulletsQuantity": 10})


def armed_walker():
    """The beetle with a blaster: it stands still while it shoots at the player in sight."""
    walker = enemies.walker_template()
    walker["name"] = "ArmedWalker"
    walker["components"].append({
        "type": "UseWeapon", "usedBy": 1, "weaponPosition": "EnemyGun", "weaponTypeToUse": 1,
        "weaponToUse": BLASTER, "automaticShootingWithTarget": True, "targetDetector": "EnemySight"})
    walker["children"] += [
        obj("EnemyGun", id="EnemyGun", position=[0.35, 0.35, 0]),
        obj("EnemySight", [{"type": "CircleCollider2D", "radius": 5, "isTrigger": True},
                           {"type": "TargetDetector", "tagsOfTargets": ["Player", "Mount"]}],
            id="EnemySight", position=[0, 0.4, 0]),
    ]
    return walker


def armed_mount():
    """The mount with a cannon its rider fires with the attack control."""
    with open(os.path.join(CONTENT, "templates", "Mount.json")) as f:
        mount = json.load(f)
    mount = copy.deepcopy(mount)
    mount["name"] = "ArmedMount"
    mount["components"].append({"type": "UseWeapon", "usedBy": 2, "weaponPosition": "MountGun",
                                "weaponTypeToUse": 1, "weaponToUse": CANNON, "inputControl": ATTACK})
    mount["children"].append(obj("MountGun", id="MountGun", position=[0.35, 0.55, 0]))
    for child in mount["children"]:  # the rider's own weapon rests while the cannon fires
        for c in child.get("components", []):
            if c["type"] == "RideTheMount":
                c["disableWeaponOfPlayer"] = True
    return mount


def templates():
    return {
        "Weapons/Sword": sword(),
        "Weapons/Pistol": gun("Pistol", "weapon_pistol", (0.5, 0.31), (0.42, 0.06)),
        "Weapons/GrenadeLauncher": gun("GrenadeLauncher", "weapon_launcher", (0.8, 0.36), (0.68, 0.05)),
        "Weapons/EnemyBlaster": gun("EnemyBlaster", "weapon_blaster", (0.6, 0.31), (0.5, 0.05)),
        "Weapons/MountCannon": gun("MountCannon", "weapon_cannon", (0.9, 0.3), (0.78, 0.0)),
        "Weapons/Bullet": bullet("Bullet", "bullet", BULLETS, hurts_enemies(), ["Enemy"]),
        "Weapons/EnemyBullet": bullet("EnemyBullet", "bullet_enemy", "Enemies", {
            "type": "PlayerLifeReductor", "actionActivator": TRIGGER_ENTER, "healthToReduce": 1}, ["Player", "Mount"]),
        "Weapons/Grenade": grenade(),
        "Weapons/GrenadeExplosion": explosion(),
        "Weapons/BulletHit": effect("BulletHit", "bullet_hit", (0.45, 0.45), 0.12),
        "Weapons/MuzzleFlash": effect("MuzzleFlash", "muzzle_flash", (0.3, 0.24), 0.1, "gun_shot", 12),
        "Weapons/LauncherFlash": effect("LauncherFlash", "muzzle_flash", (0.42, 0.34), 0.18, "grenade_launch", 12),
        "Weapons/BlasterFlash": effect("BlasterFlash", "muzzle_flash", (0.3, 0.24), 0.12, "enemy_shot", 12),
        "Weapons/PistolPickUp": weapon_pick_up("PistolPickUp", "weapon_pistol", (0.6, 0.37), PISTOL),
        "Weapons/LauncherPickUp": weapon_pick_up("LauncherPickUp", "weapon_launcher", (0.8, 0.36), LAUNCHER),
        "Weapons/BulletsPickUp": bullets_pick_up(),
        "Weapons/ArmedWalker": armed_walker(),
        "Weapons/ArmedMount": armed_mount(),
    }


# ---------------------------------------------------------------- the showcase


def emitter(name, clip):
    return obj(name, [{"type": "AudioSource", "clip": clip, "playOnAwake": False, "volume": 0.6}])


def with_sound(template, name, x, y, clip_holder):
    return piece(template, name, x, y, [{"type": "SoundOnTrigger", "audioSource": clip_holder,
                                         "clipToPlay": "pickup_weapon" if "Bullets" not in template else
                                         "pickup_bullets", "tagsThatCanActivateTheClip": ["Player", "Mount"]}])


# A walker that stands where it is put: a target to practise on.
STANDING = {"type": "AIEnemyMovement", "movementSpeed": 0, "constantMovement": False}


def showcase():
    """From left to right: a beetle to strike with the sword, a pistol to pick up and a beetle to
    shoot, bullets, a grenade launcher to lob grenades at a boar, a beetle with a blaster that
    shoots back, and a mount with a cannon to ride at a last beetle."""
    return level("Weapon showcase", [
        emitter("PickUpSound", "pickup_weapon"),
        ground("Ground1", -6, 66),
        {"template": "Enemies/Walker", "name": "SwordTarget", "position": [5, 0, 0], "components": [STANDING]},
        with_sound("Weapons/PistolPickUp", "PistolPickUp", 9, 0.45, "PickUpSound"),
        {"template": "Enemies/Walker", "name": "GunTarget", "position": [16, 0, 0], "components": [STANDING]},
        with_sound("Weapons/BulletsPickUp", "BulletsPickUp", 20, 0.35, "PickUpSound"),
        with_sound("Weapons/LauncherPickUp", "LauncherPickUp", 23, 0.45, "PickUpSound"),
        {"template": "Enemies/Chaser", "name": "GrenadeTarget", "position": [29, 0, 0], "components": [
            {"type": "AIEnemyMovement", "followTarget": False, "movementSpeedToFollow": 0}]},
        {"template": "Weapons/ArmedWalker", "name": "ArmedWalker", "position": [40, 0, 0], "scale": [-1, 1, 1],
         "components": [dict(STANDING, currentDirection=0)]},
        {"template": "Weapons/ArmedMount", "name": "ArmedMount", "position": [47, 0, 0]},
        {"template": "Enemies/Walker", "name": "MountTarget", "position": [56, 0, 0], "components": [STANDING]},
        *bounds(-6, 66),
        *scenery(66),
    ])


# ---------------------------------------------------------------- the Store's pages


def store_pages(confirmation, shop_button, look, chosen_mark):
    """The weapons page (buy, select) and the bullets page (counts, buy)."""
    weapons = [("Sword", SWORD, "weapon_sword", 0), ("Pistol", PISTOL, "weapon_pistol", 30),
               ("Grenade Launcher", LAUNCHER, "weapon_launcher", 60)]
    cards = []
    for k, (title, index, picture, price) in enumerate(weapons):
        prefix = "Weapon%d" % index
        buy = shop_button(prefix + "Buy", price, dict({"type": "BuyWeaponButton", "weaponToBuy": {"Index": index}},
                                                      **confirmation(picture, "Buy the %s for %d coins?" % (
                                                          title.lower(), price))), (0, 0))
        glow = {"type": "SelectorButton", "objecToEnable": prefix + "Glow", "parentOfObjects": "WeaponGlows"}
        select = button(prefix + "Select", "Take", "button_blue", (0, 0), (200, 70), font=30, behaviours=[
            {"type": "SelectWeaponButton", "weaponToUse": {"Index": index}}, glow])
        # Shown when the weapon is taken (also by buying it): its first showing moves the glow here.
        taken = obj(prefix + "Selected", [rect((0, 0), (220, 80)), {"type": "Button", "interactable": False},
                                          {"type": "WeaponBox", "weapon": {"Index": index}}, glow],
                    children=[chosen_mark(prefix, "In hand")], active=False)
        box = {"type": "WeaponBox", "weapon": {"Index": index}, "startUnlocked": price == 0,
               "objectToActivateIfIsUnlocked": prefix + "Unlocked", "objectToActivateIfIsLocked": prefix + "Locked",
               "objectToActivateIfIsSelected": prefix + "Selected"}
        cards.append(obj(prefix, [rect(((k - 1) * 265, -22), (240, 330)), image("panel", "#3b4a80")], children=[
            obj(prefix + "Picture", [rect((0, 62), (180, 80)), image(picture, raycast=False)]),
            obj(prefix + "Name", [rect((0, -42), (230, 44)), text(title, 26)]),
            obj(prefix + "State", [rect((0, -112), (220, 80)), box], children=[
                look(prefix + "Locked", [buy]),
                look(prefix + "Unlocked", [select]),
                taken,
            ]),
        ]))
    glows = obj("WeaponGlows", [rect((0, -22), (800, 340))], children=[
        obj("Weapon%dGlow" % i, [rect(((k - 1) * 265, 0), (256, 346)), image("", "#ffd23fd0", raycast=False)],
            active=False) for k, (_, i, _, _) in enumerate(weapons)])
    weapons_page = [label("WeaponsHint", "Press X (or the sword button) to attack in a level.", (0, 180),
                          (780, 36), MIDDLE, 22, "#ffd23f", shadow=False), glows] + cards

    rows = []
    for k, (title, index, picture, amount, price) in enumerate((("Pistol bullets", PISTOL, "bullet", 10, 5),
                                                                 ("Grenades", LAUNCHER, "grenade", 3, 10))):
        prefix = "Bullets%d" % index
        buy = shop_button(prefix + "Buy", price, dict(
            {"type": "BuyBulletsButton", "weaponToBuyBullets": {"Index": index}, "bulletsQuantityToBuy": amount},
            **confirmation(picture, "Buy %d %s for %d coins?" % (amount, title.lower(), price))), (230, 0), (180, 64))
        rows.append(obj(prefix, [rect((0, 90 - k * 150), (700, 120)), image("panel", "#3b4a80")], children=[
            obj(prefix + "Picture", [rect((-290, 0), (56, 40)), image(picture, raycast=False)]),
            obj(prefix + "Name", [rect((-130, 18), (240, 40)), text(title, 26, align=LEFT)]),
            obj(prefix + "Count", [rect((-130, -24), (240, 40)), text("", 26, "#ffd23f", LEFT),
                                   {"type": "ShowQuantityOfBullets", "weaponToShowBullets": {"Index": index},
                                    "format": "0"}]),
            obj(prefix + "Each", [rect((60, 0), (140, 40)), text("+%d" % amount, 26)]),
            buy,
        ]))
    return {"WeaponsPage": weapons_page, "BulletsPage": rows}


def held_weapon_preview(x, y, scale):
    """Beside the preview bird: the weapon in use, shown by ShowUnlockedWeapons."""
    items = [("PreviewSword", SWORD, "weapon_sword", (0.9, 0.24)), ("PreviewPistol", PISTOL, "weapon_pistol", (0.5, 0.31)),
             ("PreviewLauncher", LAUNCHER, "weapon_launcher", (0.8, 0.36))]
    return obj("PreviewWeapon", [{"type": "ShowUnlockedWeapons", "whatToShow": 1, "weaponsToShow": [
        {"weaponToCheck": {"Index": i}, "objectToEnable": n} for n, i, _, _ in items]}],
        position=[x + 0.3 * scale, y + 0.45 * scale, 0], scale=[scale, scale, 1],
        children=[obj(n, [sprite(p, s, 12)], active=False) for n, _, p, s in items])


def all_scenes():
    return {"WeaponShowcase": showcase()}

