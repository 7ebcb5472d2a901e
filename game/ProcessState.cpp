/*
 * Clears the state that outlives a scene by handing each value to the class that owns it: engine
 * caches, input and time control, then catalogues, saved-data process values, player, menu, power
 * and shop classes. Nothing is reloaded here; the function takes no arguments and reports no
 * result, so a new static is covered only once its owner's reset is called from this list.
 */
#include "game/ProcessState.h"

#include "data/KestroCatalogues.h"
#include "enemies/SlipperyPlatformForEnemies.h"
#include "engine/ContentCaches.h"
#include "engine/RoutineFrames.h"
#include "engine/TimeControl.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/LoadErrorBoard.h"
#include "levelflow/LoadingScreenButton.h"
#include "menus/AdsMediation.h"
#include "menus/MenuPanelOnArrival.h"
#include "menus/PauseButton.h"
#include "player/InputControls.h"
#include "player/Player.h"
#include "player/PlayerStates.h"
#include "player/PressButtonWithInputControl.h"
#include "powers/ObjectMangnetPower.h"
#include "saved/KestroSavedData.h"
#include "shared/SharedFlags.h"
#include "shop/ModalPanel.h"
#include "shop/SelectItemButton.h"
#include "world/DismountOfPlayer.h"
#include "world/SlipperyPlatformForPlayer.h"

void ResetProcessState() {
    engine::ResetContentCaches();
    engine::RoutineFrames::Reset();
    engine::Input::Reset();
    engine::DebugOverlay::Reset();
    engine::Platform::ClearQuitRequest();
    engine::Platform::ClearOpenedURLs();
    KestroCatalogues::ResetAll();
    KestroSavedData::ResetProcessValuesForTests();
    Player::ResetForTests();
    DismountOfPlayer::ResetForTests();
    PlayerStates::ResetForTests();
    InputControls::ResetForTests();
    SharedFlags::Reset();
    LoadingScreenButton::ResetForTests();
    AdsMediation::ResetForTests();
    MenuPanelRequest::ResetForTests();
    engine::TimeControl::Reset();
    ObjectMangnetPower::ResetForTests();
    // These two classes are reset by writing their timers directly. The timers are statics, so a
    // value above zero would carry over into the next run in the same process.
    SlipperyPlatformForPlayer::timerForWaitToRecoverVelocities = 0;
    SlipperyPlatformForEnemies::timerForWaitToRecoverVelocities = 0;
    ModalPanel::ResetForTests();
    SelectItemButton::ResetForTests();
    PressButtonWithInputControl::ResetForTests();
    engine::LoadErrorBoard::ResetForTests();
}
