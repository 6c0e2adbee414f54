/*
 * Plays the comic scene's sounds through its own player, gated by the switches of SoundManager.
 * Those switches are static, so the set works even when no service is up.
 */
#include "core/sound/SoundManager_ComicScene.h"

#include "core/sound/SoundManager.h"

namespace gw {

// Only a lookup: this set has no start step, so there is nothing to run before its first use.
SoundManager_ComicScene* SoundManager_ComicScene::Instance() { return statics_.values.instance.Get(); }

void SoundManager_ComicScene::Call(Operation operation) {
    if (SoundManager_ComicScene* set = Instance()) (set->*operation)();
}

void SoundManager_ComicScene::Effect(const Source& source) { player_.Play(*this, source, SoundManager::soundOn); }

void SoundManager_ComicScene::Play_BeepSound() { Effect(beepSound); }
void SoundManager_ComicScene::Play_Swoosh1() { Effect(swoosh1); }
void SoundManager_ComicScene::Play_Swoosh2() { Effect(swoosh2); }
void SoundManager_ComicScene::Play_Swoosh3() { Effect(swoosh3); }
void SoundManager_ComicScene::Play_Swoosh4() { Effect(swoosh4); }
void SoundManager_ComicScene::Play_ClickToAnswer() { Effect(clickToAnswer); }
// Needs no stored start volume: if the music is fading, the player cancels the fade and restores
// the earlier volume before playing.
void SoundManager_ComicScene::Play_ComicMusic() { player_.Play(*this, comicMusic, SoundManager::musicOn); }
void SoundManager_ComicScene::Stop_ComicMusic() {
    // From volume 1 this takes about 286 frames.
    player_.FadeOut(*this, comicMusic, SoundManager::musicOn, kComicMusicFadeStep);
}

void SoundManager_ComicScene::Methods(platform::MethodTable<SoundManager_ComicScene>& table) {
    // Clip events find operations by these names, so renaming one means changing the clips too.
    table.Add("Play_BeepSound", &SoundManager_ComicScene::Play_BeepSound)
        .Add("Play_Swoosh1", &SoundManager_ComicScene::Play_Swoosh1)
        .Add("Play_Swoosh2", &SoundManager_ComicScene::Play_Swoosh2)
        .Add("Play_Swoosh3", &SoundManager_ComicScene::Play_Swoosh3)
        .Add("Play_Swoosh4", &SoundManager_ComicScene::Play_Swoosh4)
        .Add("Play_ClickToAnswer", &SoundManager_ComicScene::Play_ClickToAnswer)
        .Add("Play_ComicMusic", &SoundManager_ComicScene::Play_ComicMusic)
        .Add("Stop_ComicMusic", &SoundManager_ComicScene::Stop_ComicMusic);
}

}  // namespace gw
