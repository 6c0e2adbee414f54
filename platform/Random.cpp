/*
 * Forwards every call to the current engine's random source, so all callers advance one shared
 * sequence.
 */
#include "platform/Random.h"

#include "platform/Engine.h"

namespace platform {

int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
float Random::value() { return Engine::Current().random().value(); }

}  // namespace platform
