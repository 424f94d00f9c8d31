#pragma once
// The one game object that lives for the whole process. It sits in the first scene, keeps itself across every scene
// load, owns the player model and the current map's scene manager, runs the start-up (settings, tutorial bits,
// tables, text, the player's save), starts every change of map and keeps the day counter, the tutorial bits, the
// sale offer and the two drawn shop offer lists.
//
// Its first frame comes before the loading controller's: it registers in OnCreate and moves to the persistent
// scene, whose objects get their first frames ahead of the loaded scene's. A copy that a later load of the loading
// scene brings is doomed in OnCreate and never reaches a first frame, a frame or the start-up load.

#include "game/core/GameEnums.h"
#include "game/core/SingletonDontDestoryVireo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}
class PlayerDataManager;
class SceneManager;
class MapData;
class ShopDataGameData;

class GameManager : public SingletonDontDestoryVireo<GameManager> {
 public:
  using ShopList = std::vector<std::shared_ptr<ShopDataGameData>>;

  GameManager();
  ~GameManager() override;

  /// Sets up the bridge, registers (or dooms a copy), reads the settings, tutorial bits and sale state.
  void OnCreate() override;
  /// Tables and text, the first login of the day and the player's save.
  void OnFirstFrame() override;
  /// The Escape key, the scene manager's frame and a waiting hand-over.
  void OnFrame() override;

  /// The player model, made with the game manager.
  PlayerDataManager& PlayerData() { return *mPlayerData; }
  /// The player model of the game manager that lives, or null when there is none.
  static PlayerDataManager* CurPlayerData();
  const std::shared_ptr<SceneManager>& CurSceneManager() const { return mCurSceneManager; }
  void SetCurSceneManager(std::shared_ptr<SceneManager> manager) { mCurSceneManager = std::move(manager); }

  // ---- changes of map ----

  /// Starts a change of map: saves the map and the player unless the player died, asks for the loading picture
  /// and hands over to the loading controller once no asset load is in flight. The last request wins.
  void LoadScene(int newMapId, WEATHER_TYPE weather, bool isDeadLeave);
  /// Back to the world map.
  void NormalLeaveGameScene();
  /// A forced leave: a fifth of the health goes (never the last point), then back to the world map.
  void DamageLeaveGameScene();
  /// The old scene manager leaves and is dropped; the new map's row is remembered (null when it has none).
  void ChangeScene(int newMapId);
  /// Makes the scene manager that fits NewMapData's map type and runs its Init.
  void LoadScenneManager();
  /// The same for a map id given directly.
  void InitScene(int mapId);
  /// The new scene's loading overlay is done.
  void OnLoadingFinish();
  /// Hands over to the loading controller when the flag waits and no asset load is in flight.
  void LoadingSceneCheck();

  // ---- day counter ----

  /// One more entry into a play map: the step, its day-time value, the save and the mail of that day.
  void ChangeTime();
  /// True on an odd day-time step; a negative odd step counts as day. Inside a play map (entered after the step
  /// advanced) that is the map's daylight half.
  bool IsNight() const { return CurDayTime % 2 == 1; }
  /// The current map is a home or resource map.
  bool IsGameScene() const;

  // ---- tutorial bits and the first login of the day ----

  bool IsTutorialFinish(TUTORIAL_TYPE type) const;
  /// Sets the bit and saves all bits at once.
  void SetTutorialFinish(TUTORIAL_TYPE type);
  /// Sets IsDayFirstEnterGame when today's day of the year is later than the stored one, and stores today.
  void IsCheckNewEnterGame();

  // ---- shop offers and the sale ----

  /// The six offers of each list, drawn on first use.
  const ShopList& MailBoxShopList();
  const ShopList& BosterShopList();
  /// Draw the offers afresh; with fewer than six rows of the type, each of them is offered once.
  void FlashMailBoxShopList();
  void FlashBosterBoxShopList();
  /// Whole seconds left of a period of flashTime seconds from startTime; zero or below once it has passed. Worked
  /// out in 64 bits and clamped to the int range, so stamps far apart cannot wrap.
  int GetRemainFreshTime(int64_t startTime, int flashTime) const;
  /// The sale runs for two days from SaleStartTime until its first entry is taken.
  bool IsOnSale() const;
  /// None of the entries in the bit mask costNum has been taken.
  bool IsSaleCanBuy(int costNum) const { return (costNum & ShopSaleState) == 0; }
  /// Marks the entries taken, saves at once and refreshes the shop badges.
  void SetSaleState(int costNum);

  /// A new stack into the backpack.
  void InitAddItem(int id, int num, int endurance);

  bool IsNeedDownloadRes() const { return mIsNeedDownloadRes; }
  void SetIsNeedDownloadRes(bool need) { mIsNeedDownloadRes = need; }
  bool IsDebugBuild() const { return mIsDebugBuild; }
  void SetIsDebugBuild(bool debug) { mIsDebugBuild = debug; }
  WEATHER_TYPE CurSceneWeatherType() const { return mCurSceneWeatherType; }
  void SetCurSceneWeatherType(WEATHER_TYPE weather) { mCurSceneWeatherType = weather; }

  // ---- platform hooks: no native service stands behind them here ----

  void InitAndroid() {}
  int GetSDKVersion() const { return -1; }
  void HideFullScreenSmallFromAndroid() {}
  void ShowFeatureView() {}
  void HideFeatureView() {}
  bool IsFullScreenSmallReady() const { return false; }
  bool IsFullScreenSmallShowing() const { return false; }
  void ShowFullScreenExitSmall() {}
  void ShowFullScreenSmall() {}
  void HideFullScreenSmall() {}
  void HideFakeLoading() {}
  void ShowMoreGames() {}
  void Rating() {}
  /// Percent; no battery is read.
  int GetBatteryState() const { return 50; }
  void LogEvent(const std::string& /*eventName*/) {}
  void LogEvent(const std::string& /*title*/, const std::string& /*name*/, const std::string& /*value*/) {}
  void LogEvent(const std::string& /*title*/, const std::string& /*name*/, const std::string& /*value*/,
                const std::string& /*value2*/) {}
  /// The device speaks English.
  static bool IsEnglishLanguage();
  static void setNotification(int /*id*/, int /*day*/, int64_t /*delay*/, const std::string& /*message*/) {}
  static void cancleNotification(int /*id*/) {}
  static void cancleAllNotification() {}
  static void SetNotify() {}
  static int GetNotifyTime(int /*id*/) { return -1; }
  static std::string GetNotifyMessage(int /*time*/) { return {}; }
  void Reset() {}

  int64_t RefreshMailShopTime = 0;              // wall-clock second of the last mail-box draw
  int64_t RefreshBosterShopTime = 0;            // wall-clock second of the last booster draw
  int64_t SaleStartTime = 0;                    // wall-clock second at which the sale began
  bool IsDayFirstEnterGame = false;             // this start is the first of a later day of the year
  bool IsLoadServerMap = true;                  // bundle scenes may be looked up in downloads
  int TutorialFinishState = 0;                  // bit n for tutorial n
  int ShopSaleState = 0;                        // bit 0: the sale was taken
  int CurGameProcess = 0;                       // entries into a play map in this run
  int CurDayTime = 0;                           // day-time step of the run
  std::shared_ptr<MapData> NewMapData;          // row of the map being entered
  std::shared_ptr<engine::Texture> LoadingPic;  // picture of the next map's loading screens

 private:
  void HandleEscape();
  void HandOver(int newMapId);
  /// Draws six different rows of a type into list (fewer when fewer exist) and stamps the draw.
  void FlashShopList(SHOP_TYPE type, ShopList& list, int64_t& stamp);

  std::shared_ptr<PlayerDataManager> mPlayerData;
  std::shared_ptr<SceneManager> mCurSceneManager;
  ShopList mMailBoxShopList;
  ShopList mBosterShopList;
  bool mMailBoxShopDrawn = false;
  bool mBosterShopDrawn = false;
  bool mIsNeedDownloadRes = true;
  bool mIsDebugBuild = false;
  WEATHER_TYPE mCurSceneWeatherType = WEATHER_TYPE::SUN;
  bool mLoadingSceneFlag = false;
  int mLoadingMapId = -1;
  int mLoadSceneRequest = 0;  // counts changes of map; a picture answering an older one is ignored
};
