#include "content/Content.h"

#include "content/demo/DemoScenes.h"

namespace content {

void RegisterAll(platform::Engine& engine) { RegisterDemoScenes(engine); }

}  // namespace content
