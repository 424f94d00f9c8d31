/*
 * Checks how a resource is hit, taken and put back: which blow counts, what reaches the backpack,
 * and what is left in the scene. Each resource is placed through Reset with a record and then
 * struck with CollectItem, whose result says whether it was taken. The tests compare that result
 * with the hit points, the active state, the manager's list of recycled objects and the item
 * counts. The last test runs a felled tree through physics and time, from the blow to the stump.
 */
#include "game/world/ResourceItemObj.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/DisappearTreeObj.h"
#include "tests/game/world/SceneObjectsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ResourceItemObjTest : public testing_support::SceneObjectsFixture {
 protected:
  /// A resource with a part that reacts (berries or a trunk), placed from a record.
  ResourceItemObj* MakeResource(int id, int hp = -1) {
    // The part is attached before Reset, because Reset works on it: a bush gets its berries
    // switched on again there. An hp of -1 leaves the hit points to the table.
    engine::Object* object = World().CreateObject("Resource");
    auto* resource = object->AddComponent<ResourceItemObj>();
    resource->SubObj = World().CreateObject("Part", object);
    resource->Reset(Record(id, hp));
    return resource;
  }
  // Looks for the pointer in the list the scene manager keeps, so it also answers for a resource
  // that is no longer active.
  bool Recycled(ResourceItemObj* resource) const {
    auto& list = mManager->Recycled;
    return std::find(list.begin(), list.end(), resource) != list.end();
  }

  /// A tree as its template makes it: a light trunk standing on the ground, its fade, and a hidden stump.
  void WriteTreeTemplate() {
    WriteContent("Materials/Bark.json", R"({"material": {"shader": "Diffuse", "properties": {"_Color": "#7A5638"}}})");
    // The trunk starts kinematic, so it stands still until it is felled. Its capsule is 8 high
    // with its centre at 4, so the lower end is at the trunk's origin, 0.05 above the ground.
    WriteContent("SceneItemPrefab/Tree.json", R"({"object": {"name": "Tree",
      "components": [{"type": "ResourceItemObj", "SubObj": "@Trunk", "SubObj2": "@Stump",
                      "MatArray": ["Materials/Bark"]}],
      "children": [
        {"name": "Trunk", "position": [0, 0.05, 0],
         "components": [{"type": "MeshRenderer", "Materials": ["Materials/Bark"]},
                        {"type": "Rigidbody", "Mass": 1, "IsKinematic": true, "UseGravity": false},
                        {"type": "CapsuleCollider", "Height": 8, "Radius": 0.3, "Center": [0, 4, 0]},
                        {"type": "DisappearTreeObj"}]},
        {"name": "Stump", "active": false, "position": [0, 0, 0]}]}})");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the tree stands.
    WriteContent("Ground.json", R"({"object": {"name": "Ground", "layer": 9, "position": [0, -0.5, 0],
      "components": [{"type": "BoxCollider", "Size": [40, 1, 40]}]}})");
  }
};

TEST_F(ResourceItemObjTest, EachKindYieldsOnTheHitThatTakesIt) {
  struct Case {
    const char* name;
    int id;
    int hp;  // -1: the table's
    int damage;
    bool taken;
    int hpAfter;
    bool standing;  // object still active
    int item;
    int gained;
  };
  // A stone with the table's 30 hit points ignores a blow of 5 and drops to 24 after one of 6.
  // Reaching exactly 0 is enough to take it, and a result below 0 is not clamped: a tree with 6
  // struck by 10 ends at -4. Grass and berries need no damage and keep their hit points.
  const Case cases[] = {
      {"grass by hand", kGrass, -1, 0, true, 1, false, kWood, 2},
      {"berries by hand", kBush, -1, 0, true, 1, true, kBerry, 3},
      {"stone, blow at the minimum", kRock, -1, 5, false, 30, true, kStone, 0},
      {"stone, blow one stronger", kRock, -1, 6, false, 24, true, kStone, 0},
      {"stone, last blow", kRock, 6, 6, true, 0, false, kStone, 2},
      {"tree, blow that leaves it standing", kTree, -1, 6, false, 14, true, kWood, 0},
      {"tree, felling blow", kTree, 6, 10, true, -4, true, kWood, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the count below is the yield of this case alone.
    BackPack().ClearContainer();
    ResourceItemObj* resource = MakeResource(c.id, c.hp);
    EXPECT_EQ(resource->CollectItem(c.damage), c.taken);
    EXPECT_EQ(resource->CurData()->HP(), c.hpAfter);
    // Grass and a finished stone vanish at once, while a picked bush stays and a felled tree is
    // still active, as it has yet to topple.
    EXPECT_EQ(resource->GetObject().ActiveSelf(), c.standing);
    EXPECT_EQ(Recycled(resource), c.taken);
    EXPECT_EQ(Count(c.item), c.gained);
    if (c.id == kBush) {
      EXPECT_FALSE(resource->SubObj->ActiveSelf()) << "the berries are picked";
    }
  }
}

TEST_F(ResourceItemObjTest, AFullBackPackTakesNothingAndTheResourceStaysAsItWas) {
  FillBackPack();
  ResourceItemObj* grass = MakeResource(kGrass);
  ResourceItemObj* bush = MakeResource(kBush);
  ResourceItemObj* rock = MakeResource(kRock, 6);
  ResourceItemObj* tree = MakeResource(kTree, 6);
  auto* trunk = tree->SubObj->AddComponent<engine::Rigidbody>();
  trunk->SetKinematic(true);
  for (ResourceItemObj* resource : {grass, bush, rock, tree}) {
    // A blow of 10 would take the stone and the tree, which have 6 left, so only the full backpack
    // can be the reason for the refusal.
    EXPECT_FALSE(resource->CollectItem(10));
    EXPECT_TRUE(resource->GetObject().ActiveSelf());
    EXPECT_FALSE(Recycled(resource));
  }
  EXPECT_TRUE(bush->SubObj->ActiveSelf()) << "the bush keeps its berries";
  EXPECT_TRUE(trunk->IsKinematic()) << "the tree does not fall";
  EXPECT_EQ(Count(kWood) + Count(kStone) + Count(kBerry), 0);

  // With room again, the next strong enough blow takes the tree whose hit points are already gone.
  BackPack().RemoveItem(0);
  // Having no hit points left does not lift the minimum: a blow of 5 still does nothing, and one
  // of 6 takes the tree with its full yield of 4.
  EXPECT_FALSE(tree->CollectItem(5));
  EXPECT_TRUE(tree->CollectItem(6));
  EXPECT_EQ(Count(kWood), 4);
  // Once it is no longer kinematic, the trunk is left to physics to fall.
  EXPECT_FALSE(trunk->IsKinematic());
}

TEST_F(ResourceItemObjTest, ResourcesTakeTheDayOrNightTintAndABushBearsAgainWhenPlaced) {
  auto material = engine::Material::Create("Diffuse");
  ResourceItemObj* bush = MakeResource(kBush);
  bush->MatArray = {material};
  bush->SubObj->SetActive(false);
  mGame->CurDayTime = 2;  // not IsNight: the darker tint
  // The tint is applied in Reset, so the time of day has to be set before it. The same call brings
  // back the berries hidden above.
  bush->Reset(Record(kBush));
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 0.5f);
  EXPECT_TRUE(bush->SubObj->ActiveSelf());
  mGame->CurDayTime = 3;
  bush->Reset(Record(kBush));
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 1.0f);
}

TEST_F(ResourceItemObjTest, AFelledTreeTopplesAwayFromThePlayerFadesAndLeavesItsStump) {
  WriteTreeTemplate();
  World().Instantiate("Ground");
  // The player stands on the -x side of a tree at the origin, so falling away means leaning
  // towards +x.
  MakePlayer({-3.0f, 0.0f, 0.0f});
  engine::Object* treeObject = World().Instantiate("SceneItemPrefab/Tree");
  ASSERT_NE(treeObject, nullptr);
  auto* tree = treeObject->GetComponent<ResourceItemObj>();
  tree->Reset(Record(kTree, 1));
  engine::Object* trunk = treeObject->Find("Trunk");
  // Kept from before the blow, to tell later whether the trunk still shares it or has its own.
  auto material = trunk->GetComponent<engine::MeshRenderer>()->SharedMaterial(0);

  ASSERT_TRUE(tree->CollectItem(10));
  Steps(50);  // under a second: falling, not yet fading
  // An up vector with x above 0.2 means a lean of more than about 11 degrees.
  EXPECT_GT(trunk->Up().x, 0.2f) << "it leans away from the player";
  EXPECT_EQ(trunk->GetComponent<engine::MeshRenderer>()->SharedMaterial(0), material);

  Steps(40);  // the fade has begun on the trunk's own material
  auto own = trunk->GetComponent<engine::MeshRenderer>()->SharedMaterial(0);
  EXPECT_NE(own, material);
  // The shader has to change as well as the alpha, since the opaque one would not show the trunk
  // fading.
  EXPECT_EQ(own->ShaderName(), "Transparent/Diffuse");
  float alpha = own->GetColor("_Color").a;
  EXPECT_LT(alpha, 1.0f);
  EXPECT_GT(alpha, 0.0f);
  EXPECT_EQ(material->ShaderName(), "Diffuse") << "other trees keep their bark";

  Steps(220);  // past the fade and the five seconds
  EXPECT_LE(trunk->GetComponent<DisappearTreeObj>()->DisTime, 0.0f);
  EXPECT_FALSE(treeObject->ActiveSelf());
  engine::Object* stump = World().FindObject("Stump");  // the template's own is hidden with the tree
  ASSERT_NE(stump, nullptr) << "a copy of the stump stands where the tree was";
  EXPECT_TRUE(stump->ActiveInHierarchy());
  // As a child of the tree, the stump would be hidden together with it.
  EXPECT_NE(stump->Parent(), treeObject);
}

}  // namespace
