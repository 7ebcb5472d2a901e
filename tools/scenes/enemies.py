"""The enemies' templates (content/templates/Enemies/) and the enemy showcase scene.

An enemy's object stands on its feet: its position is the bottom of its body. Its solid collider
and the collider that spikes and weapons hit are the root's own, since a damage component hurts the
object of the collider it touches. The player is hurt by trigger areas at the enemy's sides (and
below a flyer), not by the top, so landing on an enemy's head stomps it without a hurt.
"""

from levels import bounds, ground, level, piece, platform, scenery
from ui import image, obj, rect, text

# Enemy state numbers.
GROUNDED, MOVING, HURT, DIE, RIGHT, LEFT, ATTACK = range(7)
# Contact events of the damage components.
CONTACT_BEGIN, TRIGGER_ENTER = 0, 3
KILL_SCORE = 0  # coins for each enemy killed
DEATH_SHOW = 0.6  # seconds a dead enemy stays to show its death


def life_bar(health):
    """The display above the enemy: a world-space canvas with a bar and its filler."""
    return obj("UIOfLifeOfMonster", [
        {"type": "Canvas", "renderMode": 1, "size": [100, 20], "worldUnitsPerUnit": 0.008, "sortOrder": 1}],
        children=[obj("LifeBar", [rect((0, 0), (100, 20)), image("enemy_lifebar_frame", raycast=False)], children=[
            obj("LifeFill", [rect((0, 0), (94, 14)), image("enemy_lifebar_fill", raycast=False)], id="LifeFill")]),
            obj("LifeText", [rect((0, 0), (100, 20)), text(str(health), 14)], id="LifeText")],
        id="UIOfLifeOfMonster", position=[0, 1.05, 0])


def trigger_box(name, size, y, components, x=0.0):
    return obj(name, [{"type": "BoxCollider2D", "size": list(size), "isTrigger": True}] + components,
               position=[x, y, 0])


def hurts_player():
    return {"type": "PlayerLifeReductor", "actionActivator": TRIGGER_ENTER, "healthToReduce": 1}


def head(width, y):
    """Stomping: the player entering this area on the enemy's head takes all its life."""
    return trigger_box("Head", (width, 0.2), y, [{
        "type": "EnemyLifeReductor", "specificEnemy": True, "enemy": "EnemyRoot",
        "actionActivator": TRIGGER_ENTER, "reduceAllHealth": True, "tagsThatActivatesTheAction": ["Player"]}])


def when(*pairs):
    return {"enemyStates": [p[0] for p in pairs], "playWhenIs": [p[1] for p in pairs]}


def common(kind, health, sounds):
    """Life, score, animation and sounds shared by every enemy."""
    clips = [s[1] for s in sounds]
    return [
        {"type": "Enemy"},
        {"type": "EnemyLifeManager", "health": health, "showUIOfHealth": True, "showUIOfHealthSinceStart": True,
         "uIHealthContainer": "UIOfLifeOfMonster", "useHealthFilling": True, "healthFiller": "LifeFill",
         "showHealthPoints": False, "healthPointsText": "LifeText", "timeToDestroyObjWhenDie": DEATH_SHOW},
        {"type": "ScoreIncreaser_OnEnemyDies", "indexOfScoreselected": KILL_SCORE, "valueToIncrease": 5},
        {"type": "SpriteRenderer", "sprite": "enemy_%s_walk0" % kind, "sortingOrder": 8},
        {"type": "Animator", "controller": "Enemy" + kind.capitalize()},
        {"type": "AnimatorManagerOfEnemy", "enemyStates": [MOVING, HURT, DIE],
         "parameterNames": ["isMoving", "isHurt", "isDead"]},
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6},
        {"type": "EnemySoundsManager", "audioSource": ["EnemyRoot"] * len(sounds),
         "conditionsOfStates": [s[0] for s in sounds], "audioClip": clips,
         "playLikeLoop": [s[2] for s in sounds]},
    ]


HURT_AND_DIE = [(when((HURT, True), (DIE, False)), "enemy_hurt", False), (when((DIE, True)), "enemy_die", False)]


def walker_template():
    """A beetle that patrols its ground and turns at walls, other enemies and platform ends."""
    return obj("Walker", [
        {"type": "Body2D", "mass": 4, "gravityScale": 3, "freezeRotation": True},  # the player cannot shove it
        {"type": "BoxCollider2D", "size": [0.9, 0.66], "offset": [0, 0.33], "friction": 0},
        {"type": "AIEnemyMovement", "currentDirection": 1, "movementSpeed": 1.5, "constantMovement": True,
         "groundChecker": "Feet", "invertVelocityInLimit": True, "detectsGroundInFront": True,
         "frontGroundDetector": "Front", "detectsWallInFront": True},
    ] + common("beetle", 2, HURT_AND_DIE), children=[
        obj("Feet", id="Feet", position=[0, 0.05, 0]),
        obj("Front", id="Front", position=[0.6, 0.05, 0]),
        trigger_box("Eyes", (0.2, 0.3), 0.35, [{"type": "ObstacleDetectorForAIEnemy", "layersToDetect": ["Ground"],
                                                 "tagsToDetect": ["Enemy"]}], x=0.6),
        trigger_box("Sides", (1.1, 0.4), 0.28, [hurts_player()]),
        head(0.7, 0.72),
        life_bar(2),
    ], id="EnemyRoot", tag="Enemy", layer="Enemies")


def chaser_template():
    """A boar that waits until it sees the player, then chases, jumping obstacles and gaps."""
    return obj("Chaser", [
        {"type": "Body2D", "mass": 4, "gravityScale": 3, "freezeRotation": True},  # the player cannot shove it
        {"type": "BoxCollider2D", "size": [1.0, 0.7], "offset": [0, 0.35], "friction": 0},
        {"type": "AIEnemyMovement", "currentDirection": 0, "movementSpeed": 0, "movementSpeedToFollow": 3.5,
         "jumpInLimit": True, "jumpForce": 9, "groundChecker": "Feet", "followTarget": True,
         "targetDetector": "Sight", "distanceOfTarget": 0.3, "followType": 0, "detectsGroundInFront": True,
         "frontGroundDetector": "Front", "detectsWallInFront": True, "gradualVelocity": True,
         "speedToIncreaseVelocity": 4},
    ] + common("boar", 3, HURT_AND_DIE), children=[
        obj("Feet", id="Feet", position=[0, 0.05, 0]),
        obj("Front", id="Front", position=[-0.65, 0.05, 0]),
        trigger_box("Eyes", (0.25, 0.3), 0.3, [{"type": "ObstacleDetectorForAIEnemy", "layersToDetect": ["Ground"]}],
                    x=-0.65),
        obj("Sight", [{"type": "CircleCollider2D", "radius": 12, "isTrigger": True},
                      {"type": "TargetDetector", "tagsOfTargets": ["Player"]}], id="Sight", position=[0, 0.4, 0]),
        trigger_box("Sides", (1.2, 0.45), 0.3, [hurts_player()]),
        head(0.8, 0.76),
        life_bar(3),
    ], id="EnemyRoot", tag="Enemy", layer="Enemies")


def flyer_template():
    """A bat that hovers until it sees the player, then flies at its own height to the player's x,
    blocking the player's jumps from below."""
    flap = (when((MOVING, True), (DIE, False)), "enemy_flap", True)
    return obj("Flyer", [
        {"type": "Body2D", "bodyType": 1},
        {"type": "BoxCollider2D", "size": [0.8, 0.5], "offset": [0, 0.3]},
        {"type": "AIFlyingEnemy", "movementType": 1, "followInX": True, "xSeparation": 0, "followInY": False,
         "currentDirection": 1, "velocityOfMovement": 2.2, "targetDetector": "Sight", "trackingType": 1},
    ] + common("bat", 1, HURT_AND_DIE + [flap]), children=[
        obj("Sight", [{"type": "CircleCollider2D", "radius": 5, "isTrigger": True},
                      {"type": "TargetDetector", "tagsOfTargets": ["Player"]}], id="Sight", position=[0, 0.3, 0]),
        trigger_box("Below", (1.0, 0.4), 0.15, [hurts_player()]),
        head(0.7, 0.6),
        life_bar(1),
    ], id="EnemyRoot", tag="Enemy", layer="Enemies")


def spikes_template():
    """Spikes that take all of an enemy's life and hurt the player too."""
    return obj("Spikes", [
        {"type": "BoxCollider2D", "size": [0.9, 0.4], "offset": [0, 0.2], "isTrigger": True},
        {"type": "SpriteRenderer", "sprite": "spikes", "size": [1, 0.5], "sortingOrder": 5},
        {"type": "EnemyLifeReductor", "actionActivator": TRIGGER_ENTER, "reduceAllHealth": True,
         "tagsThatActivatesTheAction": ["Enemy"]},
        {"type": "PlayerLifeReductor", "actionActivator": TRIGGER_ENTER, "healthToReduce": 1},
    ], tag="Trap")


def templates():
    return {"Enemies/Walker": walker_template(), "Enemies/Chaser": chaser_template(),
            "Enemies/Flyer": flyer_template(), "Enemies/Spikes": spikes_template()}


def crate(name, x):
    """A low obstacle whose object sits at its foot, so a chaser after a player on the ground jumps it."""
    return obj(name, [{"type": "BoxCollider2D", "size": [0.8, 0.8], "offset": [0, 0.4]},
                      {"type": "SpriteRenderer", "sprite": "crate", "size": [0.8, 0.8], "sortingOrder": 2}],
               position=[x, -0.02, 0], layer="Ground")


def showcase():
    """From left to right: a beetle patrolling a ledge (jump on it), a boar behind a crate and a row of
    spikes (it chases the player, jumps the crate and dies on the spikes), and a bat under a high
    platform (it hovers above the player; drop onto it from the platform)."""
    return level("Enemy showcase", [
        ground("Ground1", -6, 60),
        ground("Ledge", 5, 11, 1.0, 1.0),
        {"template": "Enemies/Walker", "name": "Walker", "position": [8, 1.0, 0]},
        piece("Enemies/Spikes", "Spike1", 18),
        piece("Enemies/Spikes", "Spike2", 19),
        crate("Crate", 23),
        {"template": "Enemies/Chaser", "name": "Chaser", "position": [27, 0, 0]},
        platform("HighPlatform", 36, 40, 3.6),
        ground("Steps", 33, 35, 1.6, 1.6),
        {"template": "Enemies/Flyer", "name": "Flyer", "position": [44, 2.2, 0]},
        piece("Enemies/Spikes", "Spike3", 52),
        *bounds(-6, 60),
        *scenery(60),
    ])


def all_scenes():
    return {"EnemyShowcase": showcase()}
