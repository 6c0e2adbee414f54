#pragma once

namespace gw {

// The state codes of the screens that interrupt play. The numbers are the
// ones the scenes and the bosses know these states by: never renumber.

// What the back key of a stage scene sees (PopUpHandler::popupType).
enum class PopupType {
    Play = 0,
    WeaponScreenFromPause = 1,
    Pause = 2,
    KeepPlaying = 3,
    GameOver = 4,
    QuitConfirmation = 5,  // also the value at process start
    NoVideo = 6,
};

// What the back key of the main scene sees (MenuManager::popupType).
enum class MenuPopup {
    MainMenu = 1,
    OtherPanel = 2,
    Explanation = 3,
};

}  // namespace gw
