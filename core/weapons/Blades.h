#pragma once

#include "platform/Behaviour.h"
#include "platform/MethodTable.h"
#include "platform/Routine.h"

namespace gw {

// The blades super weapon: on "Activate" its children (the blades) spread out
// from the centre, the whole object orbits for the blades' running time, and
// the blades draw back in. Only the first four children move; fewer is fine.
class Blades : public platform::Behaviour {
public:
    static constexpr const char* kActivate = "Activate";
    static constexpr const char* kSpread = "SetStartPositionsOfBlades";
    static constexpr const char* kRetract = "DeactivateBlades";
    static constexpr int kMovedBlades = 4;

    float speedOfRotation = 0.0f;     // degrees per second of game time
    float diameterOfRotation = 0.0f;  // each blade's distance from the centre when spread
    float duration = 1.0f;            // game seconds of the spread and of the retract
    bool rotationActive = false;
    int NumberOfChildren = 0;

    static void Methods(platform::MethodTable<Blades>& table);

    void Start() override;
    void Update() override;

    // Every use starts over: a spread or retract still running from the
    // last use is dropped and the orbit stands still at its start angle, so
    // a weapon cut short (the plane destroyed mid-orbit) never comes back
    // already turning.
    void Activate();
    platform::Routine SetStartPositionsOfBlades();
    platform::Routine DeactivateBlades();

private:
    // Moves each blade the fraction `f` of the way to where it belongs: spread
    // out, or back at the centre.
    void MoveBlades(float f, bool spread);
    void PlayClips(bool play);
    int MovedCount() const;

    platform::RoutineHandle spread_{};
    platform::RoutineHandle retract_{};
};

}  // namespace gw
