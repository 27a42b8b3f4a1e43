#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lf {

/// A mode's own controller, which the mode starts when it is ready. Ready-made for a new mode; the
/// heists use none.
class IZemController : public Component {
 public:
  virtual void Init() = 0;
};

/// Lists the scene's controllers.
class ZemControllers : public Component {
 public:
  std::vector<Ref<IZemController>> controllers;

  void Load();
};

/// Names a controller, and logs which one when it is loaded.
struct IZemControllerAsset {
  IZemControllerAsset(std::string_view name, Ref<IZemController> controllerScript);

  Ref<IZemController> _controllerScript;
};

}  // namespace lf
