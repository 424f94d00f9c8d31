#pragma once
// The weapon or tool in the player's hand: its stack and, for a gun, the rounds left in the back pack (counted at
// most once a frame).

#include <cstdint>
#include <memory>

class ItemDataGameData;
class ItemContainer;

class EquipBaseGameData {
 public:
  /// Binds the record to a stack and to the player's back pack; the id is not kept.
  void Reset(std::shared_ptr<ItemDataGameData> data, int Id);

  const std::shared_ptr<ItemDataGameData>& ItemData() const { return mItemData; }
  void SetItemData(std::shared_ptr<ItemDataGameData> data) { mItemData = std::move(data); }
  int CurEndurance() const;
  void SetCurEndurance(int endurance);
  int MaxEndurance() const;
  /// Rounds of the weapon's ammunition in the back pack; unless needFresh, a count made this frame is reused.
  int GetBulletNum(bool needFresh);
  int BackBulletNum() { return GetBulletNum(false); }

  int ID = -1;

 private:
  std::shared_ptr<ItemDataGameData> mItemData;
  std::shared_ptr<ItemContainer> mBackPackContainer;
  int64_t mGetNumFrameCount = 0;
  int mBackBulletNum = 0;
};
