#pragma once

#include <string>
#include <vector>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {

// Registers the nine boss templates, "Boss/BossPlaneHOLDER1" to
// "Boss/BossTankHOLDER3", from the family tables. Each is checked when it is
// built; what is wrong with it goes to the log as errors.
void RegisterBossTemplates(platform::Engine& engine);

// What is wrong with a built boss template, read through its controller;
// empty for a template that keeps its controller's contract, or for an object
// that carries no boss.
std::vector<std::string> BossTemplateProblems(const platform::GameObject& root);

}  // namespace content
