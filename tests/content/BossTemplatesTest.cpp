/*
 * Loads each boss template in the table and compares it with the content tables, then breaks
 * copies in known ways to see that BossTemplateProblems reports them. The first case only reads
 * the loaded templates, while the second instantiates before it changes anything.
 * ExpectFamilyLayout holds the checks that the three families share and takes what differs between
 * them from the boss type's Descriptor and the family's content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/BossReady.h"
#include "bosses/plane/BossPlane.h"
#include "bosses/ship/BossShip.h"
#include "bosses/tank/BossTank.h"
#include "content/bosses/BossTable.h"
#include "content/bosses/BossTemplates.h"
#include "content/bosses/PlaneTable.h"
#include "content/bosses/ShipTable.h"
#include "content/bosses/TankTable.h"
#include "platform/Animation.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "tests/content/StageSceneFixture.h"

namespace {

using platform::GameObject;

class BossTemplatesTest : public stage_scene::StageSceneFixture {
protected:
    static GameObject& Template(const content::BossTemplateEntry& entry) {
        platform::Ref<GameObject> loaded = platform::Resources::Load(content::BossTemplatePathOf(entry));
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(loaded) << content::BossTemplatePathOf(entry);
        return *loaded;
    }

    // A copy in the scene, to break.
    static GameObject& Copy(const content::BossTemplateEntry& entry) { return platform::Instantiate(Template(entry)); }

    // Looks for a part of the text, so the wording around the fragment can change without breaking
    // a case.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
        for (const std::string& problem : problems) {
            if (problem.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
};

// Boss is the controller type, and its Descriptor gives the waves, tint paths and clip names. A
// failed ASSERT leaves only this function, so the caller still goes on to the next template.
template <class Boss>
void ExpectFamilyLayout(const GameObject& root, int level,
                        const content::BossFamilyContent<typename Boss::Descriptor>& family) {
    const Boss* boss = root.GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    // Levels count from 1 and the tables from 0, so level 2 reads grades[1] here and kWaves[1]
    // below.
    const auto& grade = family.grades[static_cast<std::size_t>(level - 1)];
    EXPECT_EQ(boss->bossLevel, level);
    EXPECT_EQ(boss->availableTerrainType, grade.availableTerrainType);
    EXPECT_FLOAT_EQ(boss->bgMovingSpeed, grade.bgMovingSpeed);
    // The list must hold exactly as many parts as the waves of its grade add up to; for the
    // plane's level 2 that is 8.
    EXPECT_EQ(static_cast<int>(boss->GradeList().size()), Boss::Descriptor::kWaves[level - 1].total());
    // Every sprite the tint colours is where its path says.
    for (const gw::TintPath& path : Boss::Descriptor::kTint) {
        const std::string full = std::string(path.holder) + "/" + std::string(path.sprite);
        const platform::Transform* sprite = root.transform().Find(full);
        EXPECT_TRUE(sprite != nullptr && sprite->gameObject().GetComponent<platform::SpriteRenderer>() != nullptr)
            << full;
    }
    // The animated child first, with its clips and the relay of their events.
    const GameObject& animated = root.transform().GetChild(0).gameObject();
    EXPECT_EQ(animated.name, "AnimationHolder");
    const auto* clips = animated.GetComponent<platform::Animation>();
    ASSERT_NE(clips, nullptr);
    ASSERT_NE(clips->clip(), nullptr);
    EXPECT_EQ(clips->clip()->name(), family.look.arrivalClip);
    EXPECT_NE(clips->GetState(Boss::Descriptor::kMovementClip), nullptr);
    // Holds both ways: a family that dies by a clip must carry it, and one that dies otherwise
    // must not.
    EXPECT_EQ(clips->GetState(gw::BossNames::kDeathClip) != nullptr,
              Boss::Descriptor::kDeathLook == gw::DeathLook::DeathClip);
    EXPECT_NE(animated.GetComponent<gw::BossReady>(), nullptr);
    const platform::Transform* lit = root.transform().Find(gw::BossNames::kDamageSprite);
    ASSERT_NE(lit, nullptr);
    // The sprite has to exist but start unseen, or the boss would show it before anything had
    // touched it.
    EXPECT_FALSE(lit->gameObject().GetComponent<platform::Renderer>()->enabled());
}

TEST_F(BossTemplatesTest, TheNineTemplatesKeepTheirControllersContract) {
    for (const content::BossTemplateEntry& entry : content::kBossTemplates) {
        SCOPED_TRACE(content::BossTemplatePathOf(entry));
        GameObject& root = Template(entry);
        // Compared with an empty list instead of asking whether it is empty, so that a failure
        // prints the problems themselves.
        EXPECT_EQ(content::BossTemplateProblems(root), std::vector<std::string>{});
        // Turns the kind known at run time into the controller type the template needs. A new kind
        // needs its own case here, or its layout goes unchecked.
        switch (entry.kind) {
            case gw::BossKind::Plane: ExpectFamilyLayout<gw::BossPlane>(root, entry.level, content::kPlaneBoss); break;
            case gw::BossKind::Ship: ExpectFamilyLayout<gw::BossShip>(root, entry.level, content::kShipBoss); break;
            case gw::BossKind::Tank: ExpectFamilyLayout<gw::BossTank>(root, entry.level, content::kTankBoss); break;
        }
    }
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u) << "nothing was found wrong as they were built";
}

TEST_F(BossTemplatesTest, TheCheckTellsWhatABrokenTemplateLacks) {
    const content::BossTemplateEntry plane2{gw::BossKind::Plane, 2};
    {
        // Each block breaks a copy of its own, so one block's damage cannot show up in the next
        // one's problems.
        GameObject& root = Copy(plane2);
        // The main gun is the last entry, so one removal gives two problems: 7 parts against waves
        // of 8, and a main gun health with no part to take it.
        root.GetComponent<gw::BossPlane>()->TurretsLevel2.pop_back();
        const std::vector<std::string> problems = content::BossTemplateProblems(root);
        EXPECT_TRUE(Mentions(problems, "holds 7 parts, its waves 8"));
        EXPECT_TRUE(Mentions(problems, "mainGunHealth asks for 1 parts, the list holds 0"));
    }
    {
        GameObject& root = Copy(plane2);
        auto& boss = *root.GetComponent<gw::BossPlane>();
        // Parts start with their colliders off until their wave opens. This break and the next are
        // made on one copy, and both must be reported, so the check may not stop at the first
        // problem.
        boss.TurretsLevel2[0]->GetComponent<platform::Collider2D>()->SetEnabled(true);
        boss.wingTurretLargeHealth = 300;  // a kind it does not carry
        const std::vector<std::string> problems = content::BossTemplateProblems(root);
        EXPECT_TRUE(Mentions(problems, "can be hit early"));
        EXPECT_TRUE(Mentions(problems, "wingTurretLargeHealth asks for 2 parts, the list holds 0"));
    }
    {
        GameObject& root = Copy({gw::BossKind::Tank, 1});
        auto& boss = *root.GetComponent<gw::BossTank>();
        // Levels run from 1 to 3, so 5 has no grade, and the check must report the number instead
        // of looking up its waves.
        boss.bossLevel = 5;
        const std::vector<std::string> problems = content::BossTemplateProblems(root);
        EXPECT_TRUE(Mentions(problems, "bossLevel 5"));
    }
    {
        GameObject& root = Copy({gw::BossKind::Ship, 3});
        auto& boss = *root.GetComponent<gw::BossShip>();
        // The swap keeps the number and the kinds of parts, so only their order can give it away:
        // the position in the list decides the wave a part belongs to.
        std::swap(boss.TurretsLevel3[0], boss.TurretsLevel3[4]);  // a wave-2 part in the first wave
        EXPECT_TRUE(Mentions(content::BossTemplateProblems(root), "stands in the wrong wave"));
    }
}

}  // namespace
