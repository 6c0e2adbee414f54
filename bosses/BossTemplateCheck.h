#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "bosses/BossFamily.h"
#include "bosses/BossRules.h"
#include "platform/Behaviour.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Name.h"

namespace gw {

// What a boss template must hold for its controller, checked when the
// template is built. The grade's list holds its waves' parts in order; each
// listed part can be hit once its wave opens (a 2D collider, off until then,
// and a receiver of "FireAway"); every kind with a health has one part, or one
// on each side for a doubled kind, and a kind without one has none; each
// side's wing parts number the grade's wing count. Then the pool the set-up
// makes equals the sum of the parts' healths, and every wave can be cleared.
//
// `identify` tells what a listed part is (its kind and side), or nothing for
// an object that is no part of this boss.
template <class Part>
struct PartIdentity {
    Part kind;
    WingSide side = WingSide::None;
};

template <class Boss, class Identify>
std::vector<std::string> CheckBossTemplate(const Boss& boss, Identify&& identify) {
    using Family = typename Boss::Descriptor;
    std::vector<std::string> problems;
    auto problem = [&problems](std::string text) { problems.push_back(std::move(text)); };

    if (boss.bossLevel != BossGrade(boss.bossLevel)) {
        problem("bossLevel " + std::to_string(boss.bossLevel) + " is not a grade from 1 to 3");
    }
    const int grade = BossGrade(boss.bossLevel);
    const WaveSizes& sizes = Family::kWaves[static_cast<std::size_t>(grade - 1)];
    const auto& list = boss.GradeList();
    if (static_cast<int>(list.size()) < sizes.total()) {
        problem("the grade's list holds " + std::to_string(list.size()) + " parts, its waves " +
                std::to_string(sizes.total()));
    }

    std::array<int, Family::kParts.size()> counted{};
    int left = 0;
    int right = 0;
    const platform::Name fireAway{"FireAway"};
    for (BossWave wave : {BossWave::First, BossWave::Second, BossWave::Third}) {
        const WaveRange range = WaveIndices(sizes, wave);
        for (int index = range.begin; index < range.end && index < static_cast<int>(list.size()); ++index) {
            const std::string at = "part " + std::to_string(index);
            const platform::GameObject* part = list[static_cast<std::size_t>(index)].Get();
            if (part == nullptr) {
                problem(at + " is missing");
                continue;
            }
            const auto* collider = part->GetComponent<platform::Collider2D>();
            if (collider == nullptr) problem(at + " \"" + part->name + "\" has no 2D collider to be hit by");
            if (collider != nullptr && collider->enabled()) problem(at + " \"" + part->name + "\" can be hit early");
            bool answers = false;
            for (std::size_t c = 0; c < part->componentCount(); ++c) {
                answers = answers || part->componentAt(c).type().hasMethod(fireAway);
            }
            if (!answers) problem(at + " \"" + part->name + "\" does not answer \"FireAway\"");
            const std::optional<PartIdentity<typename Family::Part>> id = identify(*part);
            if (!id) {
                problem(at + " \"" + part->name + "\" is no part of this boss");
                continue;
            }
            const auto& kind = Family::kParts[static_cast<std::size_t>(id->kind)];
            ++counted[static_cast<std::size_t>(id->kind)];
            if (kind.wave != wave) problem(at + " \"" + part->name + "\" stands in the wrong wave");
            if (kind.wing) {
                if (id->side == WingSide::Left) ++left;
                if (id->side == WingSide::Right) ++right;
                if (id->side == WingSide::None) problem(at + " \"" + part->name + "\" is on neither wing");
            }
        }
    }
    for (std::size_t k = 0; k < Family::kParts.size(); ++k) {
        const auto& kind = Family::kParts[k];
        const int wanted = boss.*kind.health != 0 ? static_cast<int>(kind.count) : 0;
        if (counted[k] != wanted) {
            problem(std::string(kind.field) + " asks for " + std::to_string(wanted) + " parts, the list holds " +
                    std::to_string(counted[k]));
        }
    }
    const int wings = Family::kWingsPerSide[static_cast<std::size_t>(grade - 1)];
    if (left != wings || right != wings) {
        problem("wing parts " + std::to_string(left) + " left and " + std::to_string(right) + " right, the grade " +
                "has " + std::to_string(wings) + " a side");
    }
    return problems;
}

}  // namespace gw
