#pragma once

#include <array>
#include <string_view>

#include "content/canvas/Layout.h"

namespace content {

// Where the in-run interface sits on the screen, in the canvas's reference
// units (1080 × 1920 on a phone of that size, origin at the lower left).
// Everything is anchored the way a phone layout is: the corner controls to
// their corner, the headers to the top edge, the pop-ups' windows and the
// weapon rows to the centre, so a taller screen gives its extra room to the
// gaps between them.
//
// The interface's own touch targets in the world (the start circle and the
// weapon tap targets down the right edge, x 952 to 1058 and y 397 to 862 on
// such a screen; the pause menu's control choice up top) are kept clear of
// every control here: a touch reaches both.

inline constexpr std::string_view kPauseControl = "ButtonPause";
inline constexpr float kCornerInset = 24.0f;
inline constexpr float kPauseControlSize = 130.0f;

// The pause control, in the upper-right corner of the in-run display and of
// the weapon screen alike.
inline constexpr Placement kPauseControlPlacement =
    TopRight(kPauseControl, kCornerInset, kPauseControlSize, kPauseControlSize);

// The in-run display: the stars counter up top (the plane's bars and score
// are drawn in the world).
inline constexpr std::array<Placement, 2> kInRunDisplayLayout{{
    FromTop("StarsCounterHolder", 0.0f, 24.0f, 300.0f, 100.0f),
    Fill("StarsCounterHolder/AnimationHolder"),
}};

// The weapon screen's headers; the four weapon rows below them end left of
// the weapon tap targets.
inline constexpr std::array<Placement, 6> kWeaponScreenLayout{{
    Fill("AnimationHolder"),
    FromTop("AnimationHolder/StageHolder", 0.0f, 170.0f, 560.0f, 110.0f),
    FromLeft("AnimationHolder/StageHolder/StageIcon", 10.0f, 90.0f, 90.0f),
    FillFrom("AnimationHolder/StageHolder/StageText", 110.0f),
    FromTop("AnimationHolder/UseTitle", 0.0f, 300.0f, 600.0f, 100.0f),
    FromTop("AnimationHolder/StarsNumberTextInSlowScreen", 0.0f, 430.0f, 400.0f, 90.0f),
}};

inline constexpr float kWeaponRowWidth = 800.0f;
inline constexpr float kWeaponRowHeight = 200.0f;
// Row centres from the screen's middle, tesla, laser, blades and bomb.
inline constexpr std::array<float, 4> kWeaponRowY{290.0f, 60.0f, -170.0f, -400.0f};

// One weapon row, left to right: the icon (it uses a charge, once there is
// one), the charges, the price, the buy and the use control.
struct WeaponRowLayout {
    Placement icon, number, price, buy, use;
};
inline constexpr WeaponRowLayout kWeaponRow{
    .icon = FromLeft("PowerUpIcon", 20.0f, 160.0f, 160.0f),
    .number = FromLeft("", 190.0f, 90.0f, 80.0f),
    .price = FromLeft("", 290.0f, 100.0f, 80.0f),
    .buy = FromLeft("ButtonBuy", 400.0f, 190.0f, 130.0f),
    .use = FromLeft("ButtonUse", 610.0f, 170.0f, 130.0f),
};

// A pop-up's message over its pop-up: a veil over the whole screen, which
// keeps the controls below from the finger, and a window with the controls.
inline constexpr std::string_view kVeil = "Veil";
inline constexpr std::string_view kWindow = "Window";

// The pause screen and its quit confirmation.
inline constexpr std::array<Placement, 10> kPauseLayout{{
    Fill("AnimationHolder"),
    Centred("AnimationHolder/Window", 0.0f, 0.0f, 760.0f, 640.0f),
    Centred("AnimationHolder/ButtonResume", 0.0f, 100.0f, 500.0f, 150.0f),
    Centred("AnimationHolder/ButtonQuit", 0.0f, -100.0f, 500.0f, 150.0f),
    Fill("AnimationHolder/PopUpHolderConfirmationMessage"),
    Fill("AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder"),
    Centred("AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder/Window", 0.0f, 40.0f, 800.0f, 500.0f),
    Centred("AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder/Question", 0.0f, 160.0f, 700.0f, 120.0f),
    Centred("AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder/ButtonYes", -170.0f, -60.0f, 300.0f,
            150.0f),
    Centred("AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder/ButtonNo", 170.0f, -60.0f, 300.0f,
            150.0f),
}};

// The keep-playing offer: the balance and the price, pay in stars, or watch
// a video, or decline; and the message that no video is there.
inline constexpr std::array<Placement, 17> kKeepPlayingLayout{{
    Fill("AnimationHolder"),
    Fill("AnimationHolder/PopUpHolder"),
    Fill("AnimationHolder/PopUpHolder/AnimationHolder"),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/Window", 0.0f, 20.0f, 820.0f, 1120.0f),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/CurrentStarsHolder", 0.0f, 480.0f, 300.0f, 80.0f),
    Fill("AnimationHolder/PopUpHolder/AnimationHolder/CurrentStarsHolder/AnimationHolder"),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/CurrentStarsTextKeep", 0.0f, 380.0f, 400.0f, 80.0f),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/StarsNumberTextKeepPlaying", 0.0f, 280.0f, 400.0f, 80.0f),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/ButtonKeepPlaying", 0.0f, 120.0f, 560.0f, 150.0f),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/Or", 0.0f, -10.0f, 200.0f, 70.0f),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/WatchVideoButton", 0.0f, -140.0f, 560.0f, 150.0f),
    Centred("AnimationHolder/PopUpHolder/AnimationHolder/ButtonNoThanks", 0.0f, -330.0f, 400.0f, 120.0f),
    Fill("AnimationHolder/PopUpHolderNoVideo"),
    Fill("AnimationHolder/PopUpHolderNoVideo/AnimationHolder"),
    Centred("AnimationHolder/PopUpHolderNoVideo/AnimationHolder/Window", 0.0f, 40.0f, 800.0f, 460.0f),
    Centred("AnimationHolder/PopUpHolderNoVideo/AnimationHolder/Message", 0.0f, 120.0f, 700.0f, 120.0f),
    Centred("AnimationHolder/PopUpHolderNoVideo/AnimationHolder/ButtonOk", 0.0f, -80.0f, 360.0f, 150.0f),
}};

// The game-over screen: the score and the record, restart and the way back.
inline constexpr std::array<Placement, 8> kGameOverLayout{{
    Fill("AnimationHolder"),
    Centred("AnimationHolder/Window", 0.0f, 100.0f, 760.0f, 900.0f),
    Centred("AnimationHolder/HighScoreHolder", 0.0f, 450.0f, 500.0f, 100.0f),
    Fill("AnimationHolder/HighScoreHolder/AnimationHolder"),
    Centred("AnimationHolder/HighScoreStamp", 260.0f, 330.0f, 180.0f, 180.0f),
    Centred("AnimationHolder/GameOverScoreText", 0.0f, 300.0f, 600.0f, 120.0f),
    Centred("AnimationHolder/ButtonRestart", 0.0f, 0.0f, 520.0f, 150.0f),
    Centred("AnimationHolder/ButtonMainMenu", 0.0f, -200.0f, 520.0f, 150.0f),
}};

}  // namespace content
