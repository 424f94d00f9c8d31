#pragma once
// Hit points, attack, defence and speed of one character. Setting the hit points caps them at the maximum but sets
// no floor; lowering the maximum leaves the current value until the next assignment.

class AttributeGameData {
 public:
  static constexpr float kWalkToRun = 3.0f;  // the run speed is three walk speeds

  int CurHp() const { return mCurHp; }
  void SetCurHp(int hp) { mCurHp = hp < mMaxHp ? hp : mMaxHp; }
  int MaxHp() const { return mMaxHp; }
  void SetMaxHp(int hp) { mMaxHp = hp; }
  int CurAtk() const { return mCurAtk; }
  void SetCurAtk(int atk) { mCurAtk = atk; }
  int CurDef() const { return mCurDef; }
  void SetCurDef(int def) { mCurDef = def; }
  /// Metres per second.
  float WalkSpeed() const { return CurSpeed / kWalkToRun; }

  float CurSpeed = 3.0f;  // run speed, metres per second

 private:
  int mCurHp = 0;
  int mMaxHp = 0;
  int mCurAtk = 0;
  int mCurDef = 0;
};
