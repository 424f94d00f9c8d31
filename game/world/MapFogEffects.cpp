/*
 * Covers the map with a fog decal and answers whether a position is cleared. Init draws the mask
 * once and keeps it; BuildPicture blends it into a coloured picture, and IsVisibleInMap reads the
 * same mask, so what is seen and what is reported come from one source. The fog is a world object
 * of its own, which is why the enable, disable and destroy hooks pass their state on to it.
 */
#include "game/world/MapFogEffects.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kFogOpacity = 0.9f;  // the land under the fog still shows faintly
}

void MapFogEffects::OnEnable() {
  if (mFogObject) mFogObject->SetActive(true);
}

void MapFogEffects::OnDisable() {
  if (mFogObject) mFogObject->SetActive(false);
}

void MapFogEffects::OnDestroy() {
  if (mFogObject) engine::World::Current().Destroy(mFogObject.Get());
}

FogMask MapFogEffects::GetFogPic(const std::vector<engine::Vec2>& posList) const {
  return GenerateFOVPic::CreatePic(posList, mFogLineSize, mFogPicSize);
}

void MapFogEffects::Init(const std::vector<engine::Vec2>& posLIst) {
  // After a successful call, further points are ignored. The returns before mIsInit is set leave a
  // later call free to try again.
  if (mIsInit || effectShader.empty()) return;
  mCamera = GetObject().GetComponent<engine::Camera>();
  if (!mCamera) return;
  mMask = GetFogPic(posLIst);
  mFogPic = GenerateFOVPic::ToTexture(mMask);
  mIsInit = true;

  engine::World& world = engine::World::Current();
  engine::Object* fog = world.CreateObject("FogOfWar");
  fog->SetPosition({0.0f, kFogHeight, 0.0f});
  auto* decal = fog->AddComponent<engine::Decal>();
  // BuildPicture computes the same cover; the two must stay equal, or the cleared area shifts away
  // from the land it belongs to.
  decal->Size = static_cast<float>(std::max(MapSizeX, MapSizeY)) * kPictureCover;
  decal->Height = kFogReach * 2.0f;
  decal->DecalColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  decal->ReceiverMask = kGroundLayers;
  decal->Picture = BuildPicture();
  mFogObject = fog;
  // Init may run while the component is disabled, so the new object takes over the current state.
  fog->SetActive(IsActiveAndEnabled());
}

std::shared_ptr<engine::Texture> MapFogEffects::BuildPicture() const {
  const int n = kPicturePixels;
  const float cover = static_cast<float>(std::max(MapSizeX, MapSizeY)) * kPictureCover;
  std::vector<uint8_t> pixels(static_cast<size_t>(n) * n * 4);
  auto channel = [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
  GameManager* game = GameManager::Instance();
  const engine::Color& fog = game && game->IsNight() ? mNightFogColor : mFogColor;
  uint8_t r = channel(fog.r), g = channel(fog.g), b = channel(fog.b);
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      // The picture's centre lies over the map's; row 0 is at the far -z edge of the projection.
      float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(n) * cover - cover * 0.5f;
      // Adding a half samples at pixel centres: with 4 rows over a cover of 100, row 0 lies at
      // -37.5 and row 3 at 37.5.
      float z = (static_cast<float>(row) + 0.5f) / static_cast<float>(n) * cover - cover * 0.5f;
      float clear = 0.0f;
      if (mMask.size > 0) {
        // Bilinear between mask pixels, so the fog's edge is as soft as the mask's and not stepped.
        float mx = (x / static_cast<float>(MapSizeX) + 0.5f) * static_cast<float>(mMask.size) - 0.5f;
        // Taking off a half measures from mask pixel centres: on a 200 metre map with a mask of
        // 100, z = 0 gives 49.5, so rows 49 and 50 weigh the same.
        float mz = (z / static_cast<float>(MapSizeY) + 0.5f) * static_cast<float>(mMask.size) - 0.5f;
        int ix = static_cast<int>(std::floor(mx)), iz = static_cast<int>(std::floor(mz));
        float fx = mx - static_cast<float>(ix), fz = mz - static_cast<float>(iz);
        auto at = [&](int i, int j) { return static_cast<float>(mMask.At(i, j)) / 255.0f; };
        // At gives 0 off the mask, so land beyond it lies under full fog and a clear border pixel
        // fades outward.
        clear = (at(ix, iz) * (1 - fx) + at(ix + 1, iz) * fx) * (1 - fz) +
                (at(ix, iz + 1) * (1 - fx) + at(ix + 1, iz + 1) * fx) * fz;
      }
      uint8_t* pixel = &pixels[(static_cast<size_t>(row) * n + column) * 4];
      pixel[0] = r;
      pixel[1] = g;
      pixel[2] = b;
      // Alpha is the reverse of clearness: a clear value of 1 gives 0, and 0.5 gives 0.45, stored
      // as 115.
      pixel[3] = channel(kFogOpacity * (1.0f - clear));
    }
  }
  engine::Texture::Options options;
  options.smooth = true;
  return engine::Texture::FromPixels(n, n, pixels.data(), options);
}

bool MapFogEffects::IsVisibleInMap(const engine::Vec3& position) const {
  // Until a mask exists, every position counts as visible.
  if (!mIsInit || mMask.size == 0) return true;
  int s = mMask.size;
  int halfX = MapSizeX / 2, halfY = MapSizeY / 2;  // whole metres from the edge to the centre
  // Here the pixel that contains the position is wanted, so no half is taken off. On a 200 metre
  // map with a mask of 100, x = -100 gives pixel 0 and x = 0 gives 50; x = 100 gives 100, which is
  // off the mask and so not visible.
  int x = static_cast<int>(
      std::floor(static_cast<float>(s) * (position.x + static_cast<float>(halfX)) / static_cast<float>(MapSizeX)));
  int y = static_cast<int>(
      std::floor(static_cast<float>(s) * (position.z + static_cast<float>(halfY)) / static_cast<float>(MapSizeY)));
  // Any alpha above zero is enough, so the faded rim counts as visible too.
  return mMask.At(x, y) > 0;
}
