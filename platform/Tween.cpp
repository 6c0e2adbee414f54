/*
 * Static entry points that hand tween requests to the tween system of the current engine. Each
 * launching call becomes one pair of kind and mode and goes through the local Launch helper;
 * nothing is stored here, so an engine has to be current whenever one of these is called.
 */
#include "platform/Tween.h"

#include "platform/Engine.h"

namespace platform {

namespace {

void Launch(GameObject& object, TweenSystem::Kind kind, TweenSystem::Mode mode, const TweenArgs& args) {
    Engine& engine = Engine::Current();
    // The frame count is stamped on the entry, and Advance skips an entry whose stamp equals the
    // frame it runs.
    engine.tweens().Launch(object, kind, mode, args, engine.time().frameCount);
}

using Kind = TweenSystem::Kind;
using Mode = TweenSystem::Mode;

}  // namespace

void Tween::MoveTo(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Move, Mode::To, args); }
void Tween::MoveFrom(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Move, Mode::From, args); }
void Tween::MoveBy(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Move, Mode::By, args); }
void Tween::RotateTo(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Rotate, Mode::To, args); }
void Tween::RotateFrom(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Rotate, Mode::From, args); }
void Tween::RotateBy(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Rotate, Mode::By, args); }
void Tween::ScaleTo(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Scale, Mode::To, args); }
void Tween::ScaleFrom(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Scale, Mode::From, args); }
void Tween::ScaleBy(GameObject& object, const TweenArgs& args) { Launch(object, Kind::Scale, Mode::By, args); }

// Stopped entries drop out of Count at once, though their storage stays until the next Advance.
void Tween::Stop(GameObject& object) { Engine::Current().tweens().Stop(object); }

int Tween::Count(const GameObject& object) { return Engine::Current().tweens().Count(object); }

}  // namespace platform
