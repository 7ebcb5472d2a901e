"""The splash, the start menu and the rewarded-video overlay."""

from ui import (BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, LEFT, MIDDLE, TOP, TOP_LEFT, TOP_RIGHT, ads, back_key, button, call,
                camera, canvas, click_emitter, click_sound, currency, image, label, loading_fields, loading_screen, obj,
                rect, round_button, stretch, switch, text)
import characters
import endless
import settings

GAME_PAGE = "https://play.google.com/store/apps/details?id=com.kestro.platformer"
DEVELOPER_PAGE = "https://play.google.com/store/apps/dev?id=kestro.games"


def background():
    return obj("Background", [stretch(), image("background", raycast=False)])


def title(value, y=-70, size=72):
    return label("Title", value, (0, y), (900, 100), TOP, size)


def splash():
    return {"objects": [
        camera("#1d2540"),
        canvas("SplashCanvas", [
            obj("Backdrop", [stretch(), image("", "#1d2540")]),
            obj("Logo", [rect((0, 60), (260, 260)), image("logo", raycast=False)]),
            label("Name", "KESTRO", (0, -130), (700, 100), MIDDLE, 80),
            label("Tagline", "a small bird with a big jump", (0, -200), (700, 50), MIDDLE, 28, "#ffd23f"),
        ]),
        obj("Splash", [{"type": "SplashScreen", "WaitTime": 2.5}]),
    ]}


def main_panel():
    return obj("MainPanel", [stretch()], children=[
        obj("Logo", [rect((0, 130), (200, 200)), image("logo", raycast=False),
                     characters.chosen_picture(characters.PORTRAITS)]),
        button("Play", "Play", "button_green", (0, -20), icon="icon_play", font=40, behaviours=[
            dict({"type": "LoadNextLevelButton"}, **loading_fields())]),
        button("Levels", "Levels", "button_blue", (0, -130), icon="icon_menu",
               behaviours=[switch("MainPanel"), switch("WorldPanel")]),
        button("StoreButton", "Store", "button_yellow", (0, -240), icon="icon_cart",
               on_click=[call("Menu", "MainMenuScript", "StoreFunction")]),
        button("FreeCoins", "+50 coins", "button_red", (190, 70), (300, 90), BOTTOM_LEFT, icon="icon_video", font=30),
        obj("FreeCoinsOffer", [{"type": "OfferWall", "ScoreType": {"Index": 0}, "RewardedVideo": 2,
                                "EnabeOfferWall": True, "offerWallButton": "FreeCoins",
                                "offerWallPanel": "RewardPanel"}]),
        round_button("Rate", "icon_star", (-300, 70), 88, BOTTOM_RIGHT,
                     on_click=[call("Menu", "MainMenuScript", "ShowRateUs")]),
        round_button("MoreGames", "icon_more", (-190, 70), 88, BOTTOM_RIGHT,
                     on_click=[call("Menu", "MainMenuScript", "MoreFunBtn")]),
        round_button("Quit", "icon_quit", (-80, 70), 88, BOTTOM_RIGHT, back="square_red",
                     on_click=[call("Menu", "MainMenuScript", "QuitGame")]),
        settings.open_button("SettingsPanel", (-410, 70), BOTTOM_RIGHT, hide="MainPanel"),
        label("ClearedCount", "0", (0, 40), (600, 50), BOTTOM, 26, shadow=False, extra=[
            {"type": "ShowNumberOfLevelsCleared", "showTotalOfLevelsCleared": True,
             "textFormat": "Levels cleared: 0 of {total}"}]),
    ])


def world_panel():
    return obj("WorldPanel", [stretch()], active=False, children=[
        label("WorldTitle", "Choose a world", (0, -170), (800, 80), TOP, 52),
        button("World1", "World 1", "button_green", (-220, 20), (380, 110), font=44,
               behaviours=[switch("WorldPanel"), switch("LevelsPanel")]),
        label("World1Count", "0", (-220, -70), (380, 40), MIDDLE, 26, shadow=False, extra=[
            {"type": "ShowNumberOfLevelsCleared", "worldNumber": {"Index": 1},
             "textFormat": "0 of {total} cleared"}]),
        button("World2", "World 2", "button_blue", (220, 20), (380, 110), font=44,
               behaviours=[switch("WorldPanel"), switch("World2LevelsPanel")]),
        only_while_locked("World2Closed", "World2-Level1",
                          obj("World2LockIcon", [rect((370, 20), (48, 48)), image("icon_lock", raycast=False)])),
        label("World2Count", "0", (220, -70), (380, 40), MIDDLE, 26, shadow=False, extra=[
            {"type": "ShowNumberOfLevelsCleared", "worldNumber": {"Index": 2},
             "textFormat": "0 of {total} cleared"}]),
        button("WorldBack", "Back", "button_grey", (120, 70), (200, 80), BOTTOM_LEFT, icon="icon_back", font=30,
               behaviours=[switch("WorldPanel"), switch("MainPanel"), back_key()]),
    ])


def level_box():
    """The template of one level box: three looks (cleared, playable, locked; the first two load
    the level) and the level's best coins below. LevelBoxesOfWorld sets the level of each copy
    and writes its number where a text reads "{level}"."""
    def look(kind, sprite, clickable, number_colour):
        parts = [rect((0, 0), (150, 150)), image(sprite)]
        if clickable:
            parts += [{"type": "Button"}, click_sound(), {"type": "LoadLevelButton"}]
        number_rect = rect((0, 6), (140, 100)) if clickable else rect((0, -44), (140, 30))
        return obj("LevelBox" + kind, parts, active=False, id=kind, children=[
            obj("LevelBox" + kind + "Number", [number_rect, text("{level}", 64 if clickable else 22, number_colour)])])

    return obj("LevelBox", [rect((0, 0), (150, 150)),
                            {"type": "LevelBox", "objectToAcivateIfLevelCleared": "Cleared",
                             "objectToActivateIfLevelUnlocked": "Open", "objectToActivateIfLevelLocked": "Locked"}],
               children=[look("Cleared", "level_box_cleared", True, "#ffffff"),
                         look("Open", "level_box_open", True, "#ffffff"),
                         look("Locked", "level_box_locked", False, "#ffffffb0"),
                         obj("LevelBoxBest", [rect((0, -105), (150, 36))], children=[
                             obj("LevelBoxBestIcon", [rect((-40, 0), (30, 30)), image("icon_coin", raycast=False)]),
                             obj("LevelBoxBestValue", [rect((14, 0), (80, 36)), text("0", 24, "#ffffff", LEFT),
                                                       {"type": "ShowScore", "whatToShowSelected": 2,
                                                        "indexOfScoreselected": 0, "format": "0"}])])])


def next_marker(name):
    """The star over the box of the level to play next; a child of the boxes' strip, so it takes
    a box's place."""
    return obj(name, [rect((-300, 110), (56, 56)), image("icon_star", raycast=False)])


def marker_mover(name, marker, boxes):
    """Moves a world's marker over the next level among that world's boxes only, and hides it
    while the next level is in another world (this one all cleared, or not open yet)."""
    return obj(name, [{"type": "MoveObjectToCurrentLevelBox", "whatToLookFor": 0, "objectToMove": marker,
                       "moveToExactPosition": True, "dontCopyYPos": True, "levelBoxesParent": boxes,
                       "hideWhenNoBox": True}])


def only_while_locked(name, scene, shown):
    """Shows `shown` only while that level is locked: a level box whose only look it is."""
    return obj(name, [stretch(), {"type": "LevelBox", "level": {"Index": endless.position_in_level_list(scene)},
                                  "objectToActivateIfLevelLocked": shown["name"]}], children=[shown])


def levels_panel():
    return obj("LevelsPanel", [stretch()], active=False, children=[
        label("LevelsTitle", "World 1", (0, -170), (800, 80), TOP, 52),
        obj("LevelBoxes", [rect((0, 20), (900, 200)),
                           dict({"type": "LevelBoxesOfWorld", "worldNumber": {"Index": 1},
                                 "levelBoxTemplate": "LevelFlow/LevelBox", "boxSpacing": 200},
                                loadingScreen="LoadingScreen",
                                progressBar="LoadingScreen/LoadingScreenBar/LoadingScreenFill")], children=[
            next_marker("NextMarker")]),
        marker_mover("MarkerMover", "NextMarker", "LevelBoxes"),
        label("LevelsHint", "Clear a level to open the next one", (0, -150), (800, 40), MIDDLE, 24),
        endless.bonus_box(),
        button("LevelsBack", "Back", "button_grey", (120, 70), (200, 80), BOTTOM_LEFT, icon="icon_back", font=30,
               behaviours=[switch("LevelsPanel"), switch("WorldPanel"), back_key()]),
    ])


def world2_levels_panel():
    """World 2's boxes; its levels follow World 1's in the list of all levels."""
    return obj("World2LevelsPanel", [stretch()], active=False, children=[
        label("World2LevelsTitle", "World 2 - The caves", (0, -170), (800, 80), TOP, 52),
        obj("World2LevelBoxes", [rect((0, 20), (1100, 200)),
                                 dict({"type": "LevelBoxesOfWorld", "worldNumber": {"Index": 2},
                                       "levelBoxTemplate": "LevelFlow/LevelBox", "boxSpacing": 200,
                                       "boxNamePrefix": "World2Level"},
                                      loadingScreen="LoadingScreen",
                                      progressBar="LoadingScreen/LoadingScreenBar/LoadingScreenFill")],
            children=[next_marker("World2NextMarker")]),
        marker_mover("World2MarkerMover", "World2NextMarker", "World2LevelBoxes"),
        only_while_locked("World2Lock", "World2-Level1", label("World2LevelsHint", "Clear World 1 to open the caves",
                                                                (0, -170), (800, 40), MIDDLE, 24)),
        button("World2LevelsBack", "Back", "button_grey", (120, 70), (200, 80), BOTTOM_LEFT, icon="icon_back",
               font=30, behaviours=[switch("World2LevelsPanel"), switch("WorldPanel"), back_key()]),
    ])


def reward_panel(name="RewardPanel", message="You earned 50 coins!"):
    return obj(name, [stretch(), image("", "#1d2540b0")], active=False, children=[
        obj(name + "Box", [rect((0, 0), (560, 300)), image("panel")], children=[
            obj(name + "Icon", [rect((0, 70), (80, 80)), image("icon_coin", raycast=False)]),
            obj(name + "Text", [rect((0, -10), (520, 60)), text(message, 34)]),
            button(name + "Ok", "OK", "button_green", (0, -95), (200, 80), font=32, behaviours=[switch(name)]),
        ]),
    ])


def menu_basics():
    """What every menu scene has: click sounds, a camera, ads, the event system and the controls."""
    return [
        click_emitter(),
        settings.music("music_menu"),
        *settings.option_objects(),
        camera(),
        ads(),
        obj("Events", [{"type": "EventSystem"}]),
        obj("InputControls", [{"type": "InputControls"}]),
    ]


def start():
    return {"objects": menu_basics() + [
        obj("ArrivalPanel", [{"type": "ShowAskedMenuPanel", "panelName": "LevelSelection",
                              "panelsToShow": ["WorldPanel"], "panelsToHide": ["MainPanel"]}]),
        obj("Menu", [{"type": "MainMenuScript", "gameStorePageAddress": GAME_PAGE,
                      "developerStorePageAddress": DEVELOPER_PAGE}]),
        canvas("MenuCanvas", [
            background(),
            title("KESTRO", -70, 80),
            currency("Coins", "icon_coin", 0, (-140, -50)),
            currency("Gems", "icon_gem", 1, (-140, -115)),
            main_panel(),
            world_panel(),
            levels_panel(),
            world2_levels_panel(),
            settings.panel("SettingsPanel", [switch("SettingsPanel"), switch("MainPanel")]),
            reward_panel(),
            loading_screen(),
        ]),
    ]}


def rewarded_video_overlay():
    """What the offline rewarded-video stand-in shows while its video plays."""
    return canvas("RewardedVideo", [
        obj("RewardedVideoBackdrop", [stretch(), image("", "#0d1020f5")]),
        obj("RewardedVideoIcon", [rect((0, 120), (140, 140)), image("icon_video", raycast=False)]),
        obj("RewardedVideoTitle", [rect((0, 10), (900, 90)), text("REWARDED VIDEO", 64)]),
        obj("RewardedVideoNote", [rect((0, -60), (1000, 40)),
                                  text("Offline stand-in for an ad: no ad network is set up on this device.", 24,
                                       "#ffffffb0", bold=False)]),
        obj("Countdown", [rect((0, -140), (600, 60)), text("Reward in 5", 40, "#ffd23f")]),
    ], order=100)
