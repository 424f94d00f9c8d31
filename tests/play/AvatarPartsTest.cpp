/*
 * Launches the game, waits until the main player exists, then has LoadPlayerVisual dress it with a
 * named body and leg part. A listener counts the mesh-finished events raised during that call, and
 * the loop afterwards inspects the object the player keeps for each part: its place in the
 * hierarchy, its layer, bones and materials.
 */
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GlobalEvent.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr int kShadowCasterLayer = 18;
constexpr int kToTheHomeMap = 900;  // steps

class AvatarPartsTest : public play::PlayFixture {};

TEST_F(AvatarPartsTest, TheShippedClothesDressTheShippedPlayerOnItsBones) {
  Launch();
  ASSERT_TRUE(Until([] { return static_cast<bool>(ObjManager::MainPlayer()); }, kToTheHomeMap, "the player"));
  MainPlayerCtl* player = ObjManager::MainPlayer().Get();
  int meshEvents = 0;
  int listener = GlobalEvent::RegisterOnMeshLoadFinished([&] { ++meshEvents; });
  ObjManager::Instance()->LoadPlayerVisual(player, "", "", "Player_0_S", "Player_0_X");
  // Deregistered before any later ASSERT can leave the test early, because the lambda refers to
  // the local counter. The count therefore covers this one call only.
  GlobalEvent::DeregisterOnMeshLoadFinished(listener);
  EXPECT_EQ(meshEvents, 1) << "both shipped parts are in the store: dressed inside the call";

  engine::Object* holder = player->GetObject().Child(2);
  for (auto [type, name] : {std::pair{EQUIP_PART_TYPE::BODY, "BODY"}, std::pair{EQUIP_PART_TYPE::LEG, "LEG"}}) {
    engine::Object* part = player->PartModelObj()[static_cast<size_t>(type)].Get();
    ASSERT_NE(part, nullptr) << name;
    EXPECT_EQ(part->Name(), name);
    EXPECT_EQ(part->Parent(), holder);
    EXPECT_EQ(part->Layer(), kShadowCasterLayer);
    auto* skin = part->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(skin, nullptr) << name;
    // With an empty list the loop below would pass without having checked a single bone.
    ASSERT_FALSE(skin->Bones.empty());
    for (const auto& bone : skin->Bones) {
      ASSERT_TRUE(bone) << name << ": every bone found in the player's skeleton";
      EXPECT_FALSE(bone->IsChildOf(*part)) << name << " follows the player's bones, not its own";
    }
    // The size must hold before the next two lines index entries 0 and 1.
    ASSERT_EQ(skin->Materials.size(), 2u) << name;
    EXPECT_EQ(skin->Materials[0]->ShaderName(), "Outline_/OutLineHighLightSelfIllumVirtualLightDir");
    EXPECT_EQ(skin->Materials[1]->ShaderName(), "Material/XRay");
  }
}

}  // namespace
