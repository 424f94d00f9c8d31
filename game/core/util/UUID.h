#pragma once
// Ids for items, containers, scene objects, characters and asset requests. They count from 0 at every start of the
// process and are unique only within one run; nothing stores them.

class UUID {
 public:
  /// The next id.
  static int GenUUID();
  /// Continues from the id kept under the save key "GameId" (0 when missing).
  static void Init();
  /// Keeps the next id under "GameId".
  static void Exit();
};
