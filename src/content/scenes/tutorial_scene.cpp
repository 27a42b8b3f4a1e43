#include <cmath>

#include "actors/crew/companions_manager.h"
#include "actors/enemies/enemy_movement.h"
#include "actors/loot/valuables_price.h"
#include "actors/player/player_health.h"
#include "content/prefabs/guides.h"
#include "content/scenes/heist_scene.h"
#include "content/scenes/map_scene.h"
#include "content/screens/game_kit.h"
#include "frame/parameters.h"
#include "frame/tags.h"
#include "heist/level_manager.h"
#include "heist/map_layout.h"
#include "heist/show_steal.h"

namespace lf {
namespace {

// Enough that only a thief who stands still and takes it can lose.
constexpr float kPlayerHealth = 12;
// A pointer's hand fades this quickly once the thief stands this near its spot.
constexpr float kArrivedDistance = 1.5f;
constexpr float kFadeSeconds = 0.25f;

struct Lesson {
  const char* icon;
  const char* title;
  const char* text;
};

// In the order of `LevelManager::TutorialStep`.
constexpr Lesson kLessons[] = {
    {"cursor-move", "DRAG TO MOVE", "Touch anywhere and slide."},
    {"image", "TAKE THE PAINTING", "Stand in front of it. Your helper does the lifting."},
    {"truck", "LOAD THE TRUCK", "Stand in the green zone until the bar is full."},
    {"target", "GUARDS!", "Walk up to them. You shoot by yourself."},
    {"diamond", "TAKE THE REST", "Grab what is left and bring it to the green zone."},
    {"run", "GET AWAY", "Press ESCAPE to go home."},
};

// Low on the screen, below the thief, where the floor is what they have walked over: the guards and the
// prices that a lesson points to lie ahead, up the screen. Above the escape button, which the last
// lesson asks for.
Object& AddLesson(Object& screen, const Lesson& lesson) {
  Object& panel = AddPanel(screen, "Lesson", At(anchor::kBottom, 0, 470, 980, 250));
  AddBadge(panel, lesson.icon, At(anchor::kLeft, 125, 6, 170, 170), theme::kGold);
  AddLabel(panel, "Lesson Title", At(100, 62, 700, 80), lesson.title, 62, theme::kGold).style.align =
      Align::Left;
  AddParagraph(panel, "Lesson Text", At(100, -36, 700, 110), lesson.text, 42).style.align = Align::Left;
  AddEntrance(panel);
  return panel;
}

// A hand that draws a figure of eight, for as long as `lesson` is shown.
void AddDragDemonstration(Object& screen, const Object& lesson) {
  Object& holder = AddWidget(screen, "Drag", At(anchor::kBottom, 0, 175, 0, 0));
  AddImage(holder, "Pad", Sized(300, 300), Sprite::Ring(8), kWhite.WithAlpha(0.7f));
  const Pose drag = [](Object& hand, float t) {
    hand.SetLocalPosition({120 * std::sin(2 * kPi * t), 60 * std::sin(4 * kPi * t), 0});
  };
  AddPointingHand(holder, "Hand", {}, false).Add<Animator>().AddState("Drag", {2.4f, drag, true});
  AddShow(holder).AddMotion(
      [&lesson](Animator& animator, float) { animator.SetBool(parameters::kShow, lesson.ActiveSelf()); });
}

// A hand over a spot and a dotted line to it, both under the bool "Show".
Animator& AddPointer(Object& player, Vec3 spot, float height) {
  Object& root = player.world().Create("Pointer", Flat(spot));
  auto& line = root.Add<LineRenderer>();
  line.style = LineRenderer::Style::Dots;
  line.color = theme::kGold;
  line.width = 0.36f;
  auto& path = root.Add<ShowSteal>();
  path.player = player;
  path.target = root;

  Object& canvas = AddWorldCanvas(root, "Canvas", kUp * height);
  // Small, so that it points without hiding much.
  canvas.Get<Canvas>().unitSize *= 0.65f;
  // The hand hangs below its tip, over the thief who has come: there it fades, its work done.
  Object& holder = AddWidget(canvas, "Holder", Filling());
  auto& fading = holder.Add<Group>();
  holder.Add<Animator>().AddMotion([&fading, &player, &root](Animator&, float dt) {
    const bool arrived = HorizontalDistance(player.Position(), root.Position()) < kArrivedDistance;
    fading.alpha = MoveTowards(fading.alpha, arrived ? 0.0f : 1.0f, dt / kFadeSeconds);
  });
  Object& hand = AddPointingHand(holder, "Hand", {40, 0});
  return AddShow(hand).AddSwitch(std::string(parameters::kShow), 0.1f,
                                 [&line](Object&, float t) { line.SetEnabled(t > 0); });
}

void AddPointers(LevelManager& heist) {
  Object& player = *heist.player;
  for (const Ref<Object>& painting : heist.tutorialPaintings) {
    heist.hands.emplace_back(AddPointer(player, painting->Position() - kForward, 0.6f));
  }
  heist.hands.emplace_back(AddPointer(player, heist.steal->Position(), 0));
  Vec3 sum{0};
  for (const Ref<Object>& enemy : heist.tutorialEnemies) sum += enemy->Position();
  heist.hands.emplace_back(AddPointer(player, sum / static_cast<float>(heist.tutorialEnemies.size()), 0.6f));
}

void RequireLessonProps(const MapFile& file) {
  using Kind = MapValuable::Kind;
  const std::vector<MapValuable>& valuables = file.valuables;
  size_t enemies = 0;
  for (const MapEnemyGroup& group : file.enemies) enemies += group.members.size();
  const bool fits = valuables.size() == 3 && valuables[0].kind == Kind::Painting &&
                    valuables[1].kind == Kind::Painting && valuables[2].kind == Kind::Cash;
  if (fits && enemies >= 4 && file.guides) return;
  throw DataError(
      std::string(kTutorialMapFile) +
      ": top level: the tutorial needs two paintings and then one heap of cash, four enemies, and guides");
}

// The front door closes behind the player once the player is a little way up the map. Beside the
// building the player would be just as far up, but outside, and shut out for good: so a roadblock
// closes each side street at the building's front, across the pavement and the road.
void CloseTheSideStreets(World& world, const FloorPlan& plan) {
  constexpr float kStreetWidth = 10;
  constexpr float kFrontWallLine = 0.5f;
  const auto [low, high] = plan.Extent();
  Object& streets = world.Create("Side Streets");
  for (const float middle : {static_cast<float>(low.x) + 0.5f - kStreetWidth / 2,
                             static_cast<float>(high.x) + 0.5f + kStreetWidth / 2}) {
    AddGuideBarrier(streets, {middle, 0, kFrontWallLine}, kStreetWidth);
  }
}

void AddLevel(LevelManager& heist) {
  World& world = heist.world();
  const MapFile file = LoadMap(kTutorialMapFile);
  RequireLessonProps(file);
  const MapLayout map(BuildMap(world, file));
  CloseTheSideStreets(world, file.plan);
  heist.PlaceOnMap(map);
  heist.navmesh->bakeOnStart = heist.companionsNavmesh->bakeOnStart = true;

  for (auto* price : map.Valuables().FindAllBelow<ValuablesPrice>()) price->CalcPrice();
  heist.tutorialPaintings = {map.Valuables().Child(0), map.Valuables().Child(1)};
  Object& enemies = world.GetByTag(tags::kLevelEnemies).Child(0);
  enemies.SetActive(true);
  for (auto* enemy : enemies.FindAllBelow<EnemyMovement>())
    heist.tutorialEnemies.emplace_back(enemy->object());

  // The first barrier shuts the back room, and the second closes the front door behind the player.
  auto [backRoom, frontDoor] = MapLayout::kGuideBarriers;
  heist.tutorialBarrier = map.Guides()->Child(backRoom);
  heist.tutorialBarrier->SetActive(true);
  map.Guides()->Child(frontDoor).tag = tags::kCloseBehind;
  map.Guides()->Child(frontDoor).SetActive(true);
}

}  // namespace

void AddTutorial(LevelManager& heist) {
  AddLevel(heist);
  AddPointers(heist);
  heist.player->Get<PlayerHealth>().maxHealth = kPlayerHealth;
  heist.progressBarAnim->SetBool(parameters::kShow, false);

  Object& screen = AddScreen(heist.world(), "Tutorial", order::kPanels);
  heist.imagesStolenText =
      AddChip(screen, "Stolen Count", At(anchor::kTopLeft, 190, -90, 320, 90), "diamond", theme::kGold);
  for (const Lesson& lesson : kLessons) heist.tutorialPanels.emplace_back(AddLesson(screen, lesson));
  AddDragDemonstration(screen, *heist.tutorialPanels.front());
  heist.tutorialScreen = screen;
  screen.SetActive(false);
}

}  // namespace lf
