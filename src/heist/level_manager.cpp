// The start of a heist, and its reports to the publisher.
#include "heist/level_manager.h"

#include <algorithm>

#include "actors/crew/companions_manager.h"
#include "actors/loot/valuables_price.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scenes.h"
#include "frame/alarm_clock.h"
#include "frame/global_events.h"
#include "frame/keys.h"
#include "frame/scene_id.h"
#include "frame/settings.h"
#include "frame/tags.h"
#include "heist/map_layout.h"
#include "heist/steal_progress.h"
#include "platform/log.h"
#include "publisher/publisher.h"

namespace lf {
namespace {

// A map is worth this many times the take that completed the one before.
constexpr double kWorthGrowth = 2.5;
constexpr int kTutorialDifficulty = 1;

}  // namespace

// Null in a scene without the named object, and also when that object has no `LevelManager`, so
// the result must be checked.
LevelManager* LevelManager::In(World& world) {
  Object* holder = world.FindByName(names::kLevelManager);
  return holder ? holder->Find<LevelManager>() : nullptr;
}

void LevelManager::OnCreate() {
  fade->object().SetActive(true);
  tutorial = prefs().Get(keys::kTutorial);
  fakeMap = prefs().Get(keys::kMapFake);
  mapIndex = prefs().Get(keys::kMap);
  // The map is a scene of its own, loaded on top of this one. It is requested here because
  // `OnStart` looks up its objects by tag.
  if (!InTutorial()) scenes().LoadAdditive(MapSceneIndex(mapIndex));
}

void LevelManager::OnStart() {
  ApplySettings(world());
  canExport = false;
  if (InTutorial()) {
    StartTutorial();
  } else {
    StartOnMap();
  }
  // The name contains the attempt, which `StartOnMap` has just raised, so the log and the report
  // must come after it.
  LogInfo("Level Start: {}", LevelName());
  ReportStart();

  GlobalRef::companionsManager->Init();
  GlobalEvents::onFinalEnemyKilled.Listen(*this, &LevelManager::FinalEnemyKilled);
  ShowStolenCount();
  // The tutorial has a fixed difficulty and leaves the saved one unread.
  levelIndex = InTutorial() ? kTutorialDifficulty : prefs().Get(keys::kLevel);
  timer = AlarmSeconds(prefs().Get(keys::kAlarm));
  fade->Play("FadeIn");
  timerText->text = bigTimerText->text = ClockText(timer);
  StartSequence(StartGame());
  GlobalEvents::onWaveCompleted.Listen(*this, &LevelManager::EndWave);
}

// Fits this scene's own objects to the loaded map. The order counts: pieces are placed before the
// navigation surfaces are baked, and the enemies wake after that.
void LevelManager::StartOnMap() {
  const MapLayout map(world().GetByTag(tags::kLevel));
  SetValuablesMoney(map);
  PlaceOnMap(map);
  // A bake takes the scene as it stands at that moment, so it has to follow `PlaceOnMap`.
  navmesh->Bake();
  companionsNavmesh->Bake();
  // Woken last, when there are surfaces to walk on.
  world().GetByTag(tags::kLevelEnemies).Child(0).SetActive(true);

  valuables.assign(map.Valuables().Children().begin(), map.Valuables().Children().end());
  // Counted before anything is stolen, as the total against which the progress bar and the final
  // report measure `imagesStolen`.
  paintingCount = static_cast<int>(valuables.size());
  LogInfo("valuables: {}", paintingCount);

  attempt = prefs().Get(keys::kAttempt);
  // Tests the stored attempt before it is raised, so the guide appears on the first try at the
  // first map, provided that the map has guides.
  if (attempt == 0 && fakeMap == 0 && map.Guides()) SetUpGuide(*map.Guides());
  attempt = keys::OneMore(keys::kAttempt, attempt);
  prefs().Set(keys::kAttempt, attempt);
  // A stored number below 0 or above the largest crew is brought back into range.
  startHelperAmount = std::clamp(prefs().Get(keys::kHelpers, 0), 0, CompanionsManager::kLargestCrew);
  CalculateDPS();
}

void LevelManager::SetValuablesMoney(const MapLayout& map) {
  const double total = PriceValuables(map.Valuables(), saves().Get(keys::kStartingMoney), kWorthGrowth);
  LogInfo("SECOND MONEY: {}", total);
}

void LevelManager::PlaceOnMap(const MapLayout& map) {
  truck->SetPosition(map.Truck().Position());
  truck->SetRotation(map.Truck().Rotation());
  // The map marks a spot on the floor, and the player's root is at the centre of its body.
  player->SetPosition(Flat(map.Player().Position()) + kUp * player->Position().y);
  steal->SetPosition(map.Steal().Position());
  cManager->object().SetPosition(map.Player().Position());
  for (int group = 0; group < MapLayout::kSpawnGroups; ++group) {
    for (int point = 0; point < MapLayout::kPointsPerGroup; ++point) {
      // The spawn points are one flat list of children, group after group. With four points to a
      // group, point 1 of group 2 would be child 2 * 4 + 1 = 9. The children in the scene must
      // keep this order, or points end up in the wrong group.
      Object& spawnPoint = enemySPositions->Child(group * MapLayout::kPointsPerGroup + point);
      spawnPoint.SetPosition(map.SpawnPoint(group, point).Position());
    }
  }
}

// Computes nothing here: `zone` comes from the preferences, or is begun anew.
void LevelManager::CalculateDPS() { zone = ZoneData::LoadOrStart(prefs()); }

void LevelManager::SetHelperCountText() { helperCountText->text = std::to_string(cManager->HelperCount()); }

void LevelManager::ShowStolenCount() {
  const std::string count = StolenText(imagesStolen, paintingCount);
  // This label may be left empty. The bar and its text, used below, must be set on a map.
  if (imagesStolenText) imagesStolenText->text = count;
  if (InTutorial()) return;
  progressBar->fillAmount = StolenFill(imagesStolen, paintingCount);
  progressBarText->text = count;
}

std::string LevelManager::LevelName() const {
  // `fakeMap` counts from 0 and the name from 1, so a `fakeMap` of 4 on attempt 2 gives "Level 005
  // - Attempt 002".
  return InTutorial() ? "Tutorial" : fmt::format("Level {:03} - Attempt {:03}", fakeMap + 1, attempt);
}

void LevelManager::ReportStart() {
  const auto send = [this] {
    // Set when the report goes out, so that later heists of the same run send theirs at once
    // instead of waiting.
    GameData::ombrelInitilized = true;
    // With 5 map icons, a `fakeMap` of 12 is reported as ordinal 13 in loop 2. On a map `mapIcons`
    // must not be empty, because its size is the divisor. The tutorial reports 0 for both.
    world().Service<Publisher>().GameStarted({
        .level = LevelName(),
        .ordinal = InTutorial() ? 0 : fakeMap + 1,
        .loop = InTutorial() ? 0 : fakeMap / static_cast<int>(mapIcons.size()),
        .levelDefinitionId = LevelName(),
        .progressionType = static_cast<int>(ProgressionType::Main),
        .gameMode = static_cast<int>(GameModeType::Main),
    });
  };
  if (GameData::ombrelInitilized) {
    send();
  } else {
    // The report is put together when `send` runs, so after a wait it holds the values of that
    // moment. The callback is tied to this component.
    world().Service<Publisher>().WhenInitialised({*this, send});
  }
}

void LevelManager::ReportFinish(GameEndReasonType reason) {
  // Any ending but a death is reported as a success, even if paintings were left behind.
  const bool alive = reason != GameEndReasonType::Death;
  const std::string count = InTutorial() ? "" : fmt::format(" Number of paintings stolen: {}", imagesStolen);
  LogInfo("Level {}: {}{}", alive ? "End" : "Fail", LevelName(), count);
  // A cleared level reports no objectives left, whatever the count. Otherwise 7 stolen of 10 leave
  // 3, and the result never falls below 0.
  world().Service<Publisher>().GameFinished({
      .level = LevelName(),
      .success = alive,
      .levelDefinitionId = LevelName(),
      .score = imagesStolen,
      .gameEndReason = static_cast<int>(reason),
      .objectivesLeft =
          reason == GameEndReasonType::LevelCleared ? 0 : std::max(paintingCount - imagesStolen, 0),
  });
}

}  // namespace lf
