#pragma once

namespace platform {
class Behaviour;
}

namespace gw {

// For a service that every scene brings and that lives on an object kept
// across scene loads: the first copy stays and is kept; a copy that a later
// scene brings while `live` is still there removes its object. True when
// `self` is the one kept, to be made the live instance.
bool KeepFirstAcrossLoads(platform::Behaviour& self, const platform::Behaviour* live);

}  // namespace gw
