#pragma once
// The save store over the preferences store.
// PENDING: the save store itself; only the id counter's key is here, and it stores nothing yet.

class LocalDataSaveManager {
 public:
  /// The id counter kept under "GameId"; 0 when missing.
  static int GetGameId();
  static void SetGameId(int id);
};
