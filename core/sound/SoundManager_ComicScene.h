#pragma once

#include "core/ProcessState.h"
#include "core/sound/SoundManagerPlayer.h"
#include "platform/AudioSource.h"
#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Ref.h"
#include "platform/SceneSingleton.h"

namespace gw {

class SoundManager_ComicScene;

struct SoundManager_ComicSceneStatics {
    platform::SceneSingleton<SoundManager_ComicScene> instance{};
};

// The comic scene's own sounds, played by the comic's clip events. The set
// belongs to its scene and ends with it (its music fade too); it has no
// switches of its own but follows the service's `soundOn` and `musicOn`.
class SoundManager_ComicScene : public platform::Behaviour {
    inline static ProcessStatics<SoundManager_ComicSceneStatics> statics_{"SoundManager_ComicScene"};

public:
    using Source = platform::Ref<platform::AudioSource>;
    using Operation = void (SoundManager_ComicScene::*)();

    static constexpr float kComicMusicFadeStep = 0.0035f;  // volume per frame

    // The set of the comic scene that is up, or null outside it.
    static SoundManager_ComicScene* Instance();
    // Runs `operation` on the comic's set, if a comic scene is up.
    static void Call(Operation operation);
    static void ResetStatics() { statics_.Reset(); }

    Source beepSound;
    Source swoosh1;
    Source swoosh2;
    Source swoosh3;
    Source swoosh4;
    Source clickToAnswer;
    Source comicMusic;

    static void Methods(platform::MethodTable<SoundManager_ComicScene>& table);

    void Play_BeepSound();
    void Play_Swoosh1();
    void Play_Swoosh2();
    void Play_Swoosh3();
    void Play_Swoosh4();
    void Play_ClickToAnswer();
    void Play_ComicMusic();
    void Stop_ComicMusic();  // fades out

private:
    void Effect(const Source& source);

    SoundManagerPlayer player_;
};

}  // namespace gw
