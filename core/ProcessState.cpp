#include "core/ProcessState.h"

#include "ads/AdsManager.h"
#include "bosses/BossStars.h"
#include "bosses/DialogTovik.h"
#include "core/Bullet.h"
#include "core/GameManager.h"
#include "core/Interface.h"
#include "core/LevelGenerator.h"
#include "core/MenuManager.h"
#include "core/MoveBg.h"
#include "core/PlaneManager.h"
#include "core/PopUpHandler.h"
#include "core/SideBullet.h"
#include "core/SoundManager.h"
#include "core/SoundManager_ComicScene.h"
#include "core/TovikPlane.h"
#include "enemies/Enemy.h"
#include "enemies/SetEnemyWave.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"

namespace gw {

void ResetProcessState() {
    TovikPlane::ResetStatics();
    LevelGenerator::ResetStatics();
    MoveBg::ResetStatics();
    GameManager::ResetStatics();
    AdsManager::ResetStatics();
    MenuManager::ResetStatics();
    PopUpHandler::ResetStatics();
    PlaneManager::ResetStatics();
    Interface::ResetStatics();
    Bullet::ResetStatics();
    SideBullet::ResetStatics();
    Shop::ResetStatics();
    ShopNotificationClass::ResetStatics();
    SoundManager::ResetStatics();
    SoundManager_ComicScene::ResetStatics();
    SetEnemyWave::ResetStatics();
    Enemy::ResetStatics();
    DialogTovik::ResetStatics();
    BossStars::ResetStatics();
}

}  // namespace gw
