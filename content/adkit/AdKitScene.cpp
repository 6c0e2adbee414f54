/*
 * Builds a scene for trying out the ad kit by hand: the ad and phone services, a canvas with a
 * panel of video widgets, and a second panel of test buttons. Registration only stores the builder
 * under the scene's name; the objects come to life when the builder runs with a world. Inside it
 * the order counts, because the pop-up part looks up a widget made earlier, and the layout at the
 * end finds its objects by the paths the earlier steps gave them.
 */
#include "content/adkit/AdKitScene.h"

#include <string>

#include "ads/AdCaller.h"
#include "ads/ConsumeAbleAds.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/WatchAdsPopHandle.h"
#include "ads/WatchAdsPopUpControll.h"
#include "ads/test.h"
#include "content/canvas/Layout.h"
#include "content/canvas/Panels.h"
#include "content/stage/AdService.h"
#include "content/stage/PhoneService.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace content {

using platform::GameObject;
using platform::Transform;

namespace {

// A rewarded-video button that asks for its own object.
template <class Widget>
GameObject& AddVideoButton(Transform& panel, std::string_view path, const char* component) {
    // The object has to exist before the button is added, since it is also the target the button
    // calls. The component's name travels as text beside the Widget type, so the two must be kept
    // in step by hand.
    GameObject& object = AddPath(panel, path);
    AddButton(panel, path, object, component, "WatchRewardedVideo");
    object.AddComponent<Widget>();
    return object;
}

// The lock is made as a child of the guarded button, which is why the layout below reaches it as
// LockedButton/AdKitLock.
void BuildLock(Transform& panel) {
    // The guarded button starts locked: neither it nor its collider takes a touch.
    GameObject& guarded = AddButton(panel, "LockedButton", panel.gameObject(), "WatchAdsPopUpControll", "WatchAdsPopOpen", 0);
    guarded.GetComponent<platform::Button>()->SetEnabled(false);
    guarded.AddComponent<platform::BoxCollider>().SetEnabled(false);
    // The lock over it asks for a video; the paid video opens the lock for good.
    GameObject& lock = AddVideoButton<gw::RewardedVideoAdCaller>(guarded.transform(), kAdKitLock, "RewardedVideoAdCaller");
    lock.AddComponent<gw::WatchAdsPopHandle>();
}

void BuildPopUpSwitch(Transform& panel) {
    auto& control = panel.gameObject().AddComponent<gw::WatchAdsPopUpControll>();
    GameObject& pop = AddImage(panel, "WatchAdsPop", std::string(kButtonSprite)).gameObject();
    GameObject& layer = AddPath(panel, "UiLayer");
    control.WatchAdsPop = &pop;
    control.UiLayer = &layer;
    // Find's result is used without a check, so the ConsumeAbleAds widget must already be on the
    // panel when this runs.
    control.AdsObj = {&panel.Find("ConsumeAbleAds")->gameObject()};
    AddButton(panel, "OpenWatchAdsPop", panel.gameObject(), "WatchAdsPopUpControll", "WatchAdsPopOpen", 0);
    AddButton(panel, "WatchAdsPop/CloseWatchAdsPop", panel.gameObject(), "WatchAdsPopUpControll", "WatchAdsPopClose");
    // Both start hidden, and only after the close button has been put inside the pop-up.
    pop.SetActive(false);
    layer.SetActive(false);
}

void BuildTestPanel(Transform& canvas) {
    GameObject& panel = AddPath(canvas, "TestPanel");
    auto& buttons = panel.AddComponent<gw::test>();
    buttons.ext = &AddLabel(panel.transform(), "Ext", "ads");
    // Each string serves twice, as the button's object name and as the method it calls on the test
    // component. Renaming a method there means changing its string here, as the compiler does not
    // link the two.
    for (const char* method : {"interadmob", "rewardAdmob", "CallBaner", "vidnetAds", "vidnetReard", "callIronRewarded",
                               "CallIronInter", "CallApplovinInt", "CallApplovinRew"}) {
        AddButton(panel.transform(), method, panel, "test", method);
    }
}

void BuildAdKitScene(platform::World& world) {
    BuildAdService(world);
    BuildPhoneService(world);
    // A plain canvas: the kit needs no screen switch.
    GameObject& canvas = world.Create(std::string(kCanvasObject));
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    Transform& panel = AddPath(canvas.transform(), "AdKitPanel").transform();
    AddVideoButton<gw::RewardedVideoAdCaller>(panel, "RewardedVideoAdCaller", "RewardedVideoAdCaller");
    AddVideoButton<gw::ConsumeAbleAds>(panel, "ConsumeAbleAds", "ConsumeAbleAds");
    BuildLock(panel);
    BuildPopUpSwitch(panel);
    world.Create("AdCaller").AddComponent<gw::AdCaller>().preference = gw::AdCaller::Preference::admob;
    BuildTestPanel(canvas.transform());
    // The widgets in a column on the left, the test panel's buttons on the right.
    static constexpr Placement kWidgets[] = {
        Centred("RewardedVideoAdCaller", -270.0f, 600.0f, 400.0f, 150.0f),
        Centred("ConsumeAbleAds", -270.0f, 400.0f, 400.0f, 150.0f),
        Centred("LockedButton", -270.0f, 200.0f, 400.0f, 150.0f),
        Fill("LockedButton/AdKitLock"),
        Centred("OpenWatchAdsPop", -270.0f, 0.0f, 400.0f, 150.0f),
        Centred("WatchAdsPop", -270.0f, -300.0f, 400.0f, 300.0f),
        Fill("WatchAdsPop/CloseWatchAdsPop"),
    };
    // The rows stand 200 apart and are 150 high, which leaves 50 between neighbours down to the
    // pop-up's opener.
    Lay(panel, kWidgets);
    Transform& tests = *canvas.transform().Find("TestPanel");
    // The first button sits at 800 and each later one 170 lower, so the nine end at 800 - 8 * 170
    // = -560. At a height of 140 that leaves 30 between them.
    float y = 800.0f;
    for (int i = 0; i < tests.childCount(); ++i) {
        Transform& child = tests.GetChild(i);
        // The panel also holds the Ext label; a child without a button is skipped and uses up no
        // row.
        if (child.gameObject().GetComponent<platform::Button>() == nullptr) continue;
        Lay(tests, Centred(child.gameObject().name, 270.0f, y, 400.0f, 140.0f));
        y -= 170.0f;
    }
}

}  // namespace

void RegisterAdKitScene(platform::Engine& engine) { engine.scenes().Add(kAdKitScene, -1, BuildAdKitScene); }

}  // namespace content
