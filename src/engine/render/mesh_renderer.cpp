/*
 * Keeps one material per slot and works out where each part of the mesh stands in the world. The
 * constructor fills slot 0 before anything else, and every lookup of an empty slot falls back on
 * it. `Bind` stores a pose for each bone, which `PartMatrix` later combines with that bone's
 * current matrix.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

namespace lf {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), slots(1) {
  SetMaterial(std::move(material));
}

// A negative slot becomes a huge index and so also falls back to slot 0. The reference points into
// `slots`, so growing that vector invalidates it.
const MaterialPtr& MeshRenderer::SharedMaterial(int slot) const {
  const auto index = static_cast<size_t>(slot);
  return index < slots.size() && slots[index].material ? slots[index].material : slots[0].material;
}

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
  if (!material || slot < 0) throw std::logic_error("a renderer's slot needs a material");
  const auto index = static_cast<size_t>(slot);
  // Slots passed over stay empty: giving slot 3 to a renderer with one slot leaves 1 and 2 null,
  // drawn with slot 0's material.
  if (slots.size() <= index) slots.resize(index + 1);
  // This also resets `own`, so the next `OwnMaterial` copies again.
  slots[index] = {.material = std::move(material)};
}

const MaterialPtr& MeshRenderer::OwnMaterial(int slot) {
  const auto index = static_cast<size_t>(slot);
  if (index >= slots.size() || !slots[index].own) {
    SetMaterial(std::make_shared<Material>(*SharedMaterial(slot)), slot);
    // Set after `SetMaterial`, which clears it; otherwise each call would make another copy.
    slots[index].own = true;
  }
  return slots[index].material;
}

const Outline* MeshRenderer::ShownOutline() const {
  return outline && outline->Awake() ? outline.Get() : nullptr;
}

const SeenThrough* MeshRenderer::ShownThrough() const {
  return seenThrough && seenThrough->Awake() ? seenThrough.Get() : nullptr;
}

Mat4 MeshRenderer::PartMatrix(size_t index) const {
  if (index >= bones.size() || !bones[index]) return object().WorldMatrix();
  return bones[index]->WorldMatrix() * bindPoses[index];
}

void FigureRenderer::Bind(std::vector<Ref<Object>> newBones) {
  if (newBones.size() > kMostBones) throw std::logic_error("a figure has too many bones");
  bones = std::move(newBones);
  bindPoses.clear();
  for (const Ref<Object>& bone : bones) {
    // At the moment of binding, bone * inverse(bone) * object gives the object's own matrix, so
    // the mesh starts out undistorted and follows only later movement of the bone.
    bindPoses.push_back(glm::inverse(bone->WorldMatrix()) * object().WorldMatrix());
  }
}

void Outline::OnCreate() { object().Get<MeshRenderer>().outline = this; }

void SeenThrough::OnCreate() { object().Get<MeshRenderer>().seenThrough = this; }

MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 position, float yaw) {
  Object& child = parent.AddChild(std::move(name), position);
  child.SetLocalRotation(FromYaw(yaw));
  return child.Add<MeshRenderer>(std::move(mesh));
}

MeshRenderer& AddScenery(Object& parent, std::string name, MeshPtr mesh, Vec3 position, float yaw) {
  MeshRenderer& renderer = AddModel(parent, std::move(name), std::move(mesh), position, yaw);
  renderer.isStatic = true;
  return renderer;
}

}  // namespace lf
