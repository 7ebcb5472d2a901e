"""The smallest level that plays and loads without a warning: what a designer copies to start a
new level (docs/CONTENT.md, "A new level"). Every object in it is one a level needs."""

from levels import (CAMERA_Y, bounds, camera_rig, click_emitter, ground, goal, level_controller, player,
                    pause_menu, loading_screen, weapon_display)
import settings
from ui import TOP_RIGHT, back_key, canvas, obj, round_button


def skeleton():
    return {"description": "A level skeleton: ground from -6 to 30, the player at 0, the goal at 26.",
            "objects": [
                click_emitter(),                                   # button clicks sound on it
                settings.music("music_level", 0.5),                # the pause menu keeps it playing
                obj("InputControls", [{"type": "InputControls"}]),  # keys, pads and touches to controls
                obj("Events", [{"type": "EventSystem"}]),           # clicks and taps on the HUD
                level_controller(),                                 # wins, losses, save points
                player(),                                           # the Player template and its life
                camera_rig(),                                       # follows the player inside the limits
                ground("Ground", -6, 30),
                goal(26),
                *bounds(-6, 30),                                    # walls and the camera's limits
                canvas("HUD", [
                    {"template": "Life/HealthIcons", "name": "HealthIcons"},
                    {"template": "Life/LivesDisplay", "name": "LivesDisplay"},
                    weapon_display(),                               # the weapon the player holds
                    round_button("Pause", "icon_pause", (-80, -50), 76, TOP_RIGHT, back="square_blue", behaviours=[
                        {"type": "PauseButton", "uIOfPause": "PauseMenu", "pauseAllAudioSources": True},
                        back_key()]),
                    {"template": "LevelFlow/ContinueWindow", "name": "ContinueWindow"},
                    {"template": "LevelFlow/LevelFinishedWindow", "name": "LevelFinishedWindow"},
                    pause_menu(),
                    loading_screen(),
                ], order=10),
            ]}
