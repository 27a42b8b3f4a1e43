#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace lf {

// A ready-made level sequence for a new mode. The heists do not use it.

struct LevelDataTemplate {
  Sprite icon;
  std::string name;
};

struct LevelListTemplate {
  std::vector<LevelDataTemplate> levels;
  int numOfTutorialLevels = 0;
};

/// Plays numbered levels in order, and then at random. A level's number is its scene's index.
class LevelController : public Component {
 public:
  int totalNumOfLevels = 2;
  /// These first ones are not drawn again.
  int numOfTutorialLevels = 4;
  bool shouldLoadLevels = false;

  void Init();
  void LoadLevel(int i);
  void OnLevelComplete(double endScore);
  void NextLevel();
  void RestartCurrent();

 private:
  void OnStart() override;
  int DrawLevelOtherThan(int level);

  int currLevelFake = 1;
};

}  // namespace lf
