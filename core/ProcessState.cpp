/*
 * Returns the game's process-wide state to its start values through one static reset per class,
 * and holds the list in which every ProcessStatics holder enters itself. The two halves meet in
 * the reset count: a holder keeps a pointer to the count in its own entry, and its Reset raises
 * that count. A class missed by the sequence therefore shows a count that did not move when the
 * sequence ran.
 */
#include "core/ProcessState.h"

#include "ads/AdmobIntilization.h"
#include "ads/AdsIds.h"
#include "ads/AdsManager.h"
#include "ads/ConsumeAbleAds.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/WatchAdsPopUpControll.h"
#include "ads/WatchVideo.h"
#include "bosses/BossStars.h"
#include "bosses/DialogBoss.h"
#include "bosses/DialogTovik.h"
#include "bosses/weapons/ShipTurretBullet.h"
#include "bosses/weapons/SmallWingTurretBullet.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/Interface.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundManager_ComicScene.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/MoveBg.h"
#include "core/weapons/Bullet.h"
#include "core/weapons/SideBullet.h"
#include "enemies/Enemy.h"
#include "enemies/SetEnemyWave.h"
#include "meta/DailyRewards.h"
#include "meta/FreeCoins.h"
#include "meta/LanguageManager.h"
#include "meta/NotificationManager.h"
#include "meta/PlayButton.h"
#include "meta/RateUsSelection.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "meta/StartSceneFromCheckpoint.h"
#include "meta/ToastMessage.h"
#include "meta/TweenMoveHelperSplash.h"

namespace gw {

std::deque<ProcessStaticsEntry>& ProcessStaticsRegistry() {
    // Filled while the program starts, by the holders' constructors, so it
    // must exist before any of them: a function-local static does.
    static std::deque<ProcessStaticsEntry> registry;
    // Handed out by reference because each holder keeps the address of its entry's count and
    // writes through it on every reset. Adding entries is fine, but erasing one would leave its
    // holder with a dangling pointer.
    return registry;
}

// A class that gains process-lifetime statics needs a call here as well. The calls are static, so
// no object or loaded scene is required, and scene objects that are still alive are not destroyed
// by TovikPlane's reset: it only drops its cached instance.
void ResetProcessState() {
    TovikPlane::ResetStatics();
    LevelGenerator::ResetStatics();
    MoveBg::ResetStatics();
    GameManager::ResetStatics();
    AdsManager::ResetStatics();
    AdmobIntilization::ResetStatics();
    WatchVideo::ResetStatics();
    RewardedVideoAdCaller::ResetStatics();
    ConsumeAbleAds::ResetStatics();
    WatchAdsPopUpControll::ResetStatics();
    AdsIds::ResetStatics();
    MenuManager::ResetStatics();
    PopUpHandler::ResetStatics();
    PlaneManager::ResetStatics();
    Interface::ResetStatics();
    Bullet::ResetStatics();
    SideBullet::ResetStatics();
    Shop::ResetStatics();
    ShopNotificationClass::ResetStatics();
    PlayButton::ResetStatics();
    StartSceneFromCheckpoint::ResetStatics();
    DailyRewards::ResetStatics();
    FreeCoins::ResetStatics();
    RateUsSelection::ResetStatics();
    NotificationManager::ResetStatics();
    ToastMessage::ResetStatics();
    SoundManager::ResetStatics();
    SoundManager_ComicScene::ResetStatics();
    SetEnemyWave::ResetStatics();
    Enemy::ResetStatics();
    DialogTovik::ResetStatics();
    DialogBoss::ResetStatics();
    BossStars::ResetStatics();
    TweenMoveHelperSplash::ResetStatics();
    LanguageManager::ResetStatics();
    SmallWingTurretBullet::ResetStatics();
    ShipTurretBullet::ResetStatics();
}

}  // namespace gw
