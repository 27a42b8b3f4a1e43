/*
 * Keeps enabled canvases on the list of the world's `Widgets`, and ranks a raycaster by its
 * canvas's sorting order.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace lf {

void Canvas::OnEnable() { world().Service<Widgets>().canvases.emplace_back(this); }

void Canvas::OnDisable() { std::erase(world().Service<Widgets>().canvases, Ref<Canvas>(this)); }

int Raycaster::SortOrderPriority() const { return object().Get<Canvas>().sortingOrder; }

}  // namespace lf
