#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/VideoAdNetwork.h"

namespace gw {

class AdmobIntilization;

// The developer's ad test panel: one button per kind of ad of either
// network, to see the ad kit work. It is no part of the game's scenes.
class test : public platform::Behaviour {
public:
    platform::Ref<platform::Text> ext;  // set on the object; not used

    static void Methods(platform::MethodTable<test>& table);

    void interadmob();
    void rewardAdmob();
    void CallBaner();
    void vidnetAds();
    void vidnetReard();
    void callIronRewarded() {}
    void CallIronInter() {}
    void CallApplovinInt() {}
    void CallApplovinRew() {}

    void AdCallbackhanler(platform::VideoAdNetwork::ShowResult result);

private:
    static AdmobIntilization* Kit();
};

}  // namespace gw
