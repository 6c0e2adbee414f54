#include "core/effects/OP.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace gw {

using platform::Quaternion;
using platform::Vector3;

void OP::Methods(platform::MethodTable<OP>& table) { table.Add(kExplodeSelf, &OP::ExplodeSelf); }

void OP::Start() { StartRoutine(AutoDestroy()); }

platform::Routine OP::AutoDestroy() {
    co_await platform::Seconds{autoDestroyAfter};
    ExplodeSelf();
}

void OP::Update() {
    platform::Transform& self = transform();
    if (const platform::GameObject* chased = target.Get()) {
        const Vector3 way = chased->transform().position() - self.position();
        // On top of its target there is no way to face: it keeps its heading.
        if (way.sqrMagnitude() > 0.0f) {
            self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(way), homingSensitivity));
        }
    }
    self.Translate(Vector3::forward() * (speed * platform::Time::deltaTime()));
}

void OP::ExplodeSelf() {
    // Once: a scene event and the timer may both ask.
    if (exploded_) return;
    exploded_ = true;
    if (const platform::GameObject* blast = explosion.Get()) {
        platform::Instantiate(*blast, transform().position(), Quaternion::identity());
    }
    platform::Destroy(gameObject());
}

}  // namespace gw
