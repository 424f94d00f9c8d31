/*
 * Builds the running game in two stages around one engine. The constructor makes the engine and
 * the audio system and registers the game's component types; Start then works through the steps
 * that can fail, and on a failure it returns false with the reason in the message. Only when the
 * lock, folders and save are all accepted does it hand the systems to the engine and load the
 * first scene. Start therefore has to succeed before frames are run, and the destructor copes with
 * a start that stopped part way.
 */
#include "app/GameApp.h"

#include "engine/advert/Adverts.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/host/ContentFolder.h"
#include "engine/host/Host.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/widget/TouchSystem.h"
#include "engine/widget/WidgetRenderer.h"
#include "engine/widget/Widgets.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/npc/NpcComponents.h"
#include "game/characters/player/CameraComponents.h"
#include "game/characters/player/PlayerComponents.h"
#include "game/characters/preview/PreviewComponents.h"
#include "game/core/CoreComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/ui/HudComponents.h"
#include "game/ui/WindowComponents.h"
#include "game/ui_inventory/InventoryComponents.h"
#include "game/world/ChooseMapComponents.h"
#include "game/world/env/EnvComponents.h"

// The registrations here and those in Start must all have run before LoadScene, because a scene
// can only use component types that are already known.
GameApp::GameApp(engine::Host& host) : mHost(host), mEngine(std::make_unique<engine::Engine>(host)) {
  engine::RegisterAudioComponents();
  RegisterCoreComponents();
  RegisterCombatComponents();
  RegisterCameraComponents();
  RegisterPlayerComponents();
  RegisterNpcComponents();
  RegisterPreviewComponents();
  RegisterHudComponents();
  RegisterWindowComponents();
  RegisterInventoryComponents();
  RegisterEnvComponents();
  RegisterChooseMapComponents();
  RegisterServiceComponents();
  mAudio = std::make_unique<engine::AudioSystem>(*mEngine);
}

GameApp::~GameApp() {
  // The scene goes first, while the systems its components talk to still stand.
  mEngine->GetWorld().Clear();
  // mPrefs is null when Start gave up before opening the save. Committing after the clear also
  // takes in whatever components wrote while being torn down. The lock is declared before mPrefs,
  // so it is released only after the save object has gone.
  if (mPrefs) mPrefs->Commit();
}

bool GameApp::Start(std::string& message, const std::string& contentFolder) {
  std::string content = contentFolder.empty() ? engine::FindContentFolder() : contentFolder;
  if (content.empty()) {
    message = "The game's content folder is missing next to " + engine::ExecutableFolder() + ".";
    return false;
  }
  // Taken before the folders are prepared and the save is opened, so a second copy stops here
  // without having touched either.
  mLock = std::make_unique<engine::InstanceLock>(mHost.UserFolder());
  if (!mLock->Acquired()) {
    message = mLock->Message();
    return false;
  }
  engine::FileResult folders = engine::Folders::Prepare(content, mHost.UserFolder(), mHost.CacheFolder());
  if (!folders.ok) {
    message = folders.error;
    return false;
  }
  // The content root has to be set before LoadScene at the end of this method.
  engine::Resources::SetContentRoot(content);
  InstallServices();

  engine::RegisterRenderComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterParticleComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterNavigationComponents();
  engine::RegisterWidgetComponents();

  mPrefs = std::make_unique<engine::Prefs>(mHost.UserFolder());
  if (!mPrefs->StartError().empty()) {
    message = mPrefs->StartError();
    return false;
  }
  mTweens = std::make_unique<engine::Tweens>();
  // The engine receives references. TouchSystem, Adverts, AnimationSystem and WidgetRenderer are
  // shared instances, while the tweens, renderer and prefs belong to this object and must stay
  // alive for as long as frames run.
  mEngine->AddSystem(engine::TouchSystem::Instance());  // first: touches belong to step 1
  mEngine->AddSystem(*mTweens);
  mEngine->AddSystem(engine::Adverts::Instance());  // advert events, after the frame's updates
  mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
  mNavigation = std::make_unique<engine::Navigation>(*mEngine);  // agents walk after the tweens
  mEngine->AddSystem(engine::AnimationSystem::Instance());
  mRenderer = std::make_unique<engine::Renderer>();
  mEngine->AddSystem(*mRenderer);
  mEngine->AddSystem(engine::WidgetRenderer::Instance());  // after the scene: the UI draws over it
  mEngine->AddSystem(*mPrefs);  // last: the step's writes commit after everything else has run

  // Comes last so that the systems are in place before the first scene's components appear.
  mEngine->GetWorld().LoadScene(kFirstScene);
  return true;
}

std::string GameApp::SaveNotice() const { return mPrefs ? mPrefs->Notice() : std::string(); }
