#pragma once
// The player's token on the world map, with its route line.
// PENDING: the token itself; with no token there is no line to draw or clear.

class PlayerChooseMapObj {
 public:
  static bool IsActive() { return false; }
  static void ClearLine() {}
  static void ResetLine() {}
};
