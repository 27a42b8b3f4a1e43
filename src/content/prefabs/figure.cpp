/*
 * Builds a person as one tree of bones that carries both the mesh and the ragdoll. AddBones makes
 * the tree from the table, each bone with a trigger capsule and a kinematic body, and AddFigure
 * binds the mesh to it and adds the animator, the hand IK and the shadow. When the bodies stop
 * being kinematic, Tumble sees it in its next fixed step and gives them their first push, while
 * ShadowKeeper goes on following the pelvis.
 */
#include "content/prefabs/figure.h"

#include <array>

#include "content/models/weapons.h"
#include "content/prefabs/figure_motion.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "frame/layers.h"

namespace lf {
namespace {

using namespace skeleton;

struct Part {
  const char* name;
  Bone parent;
  // In the figure's space, not the parent's; AddBones subtracts the parent's joint.
  Vec3 joint;
  // Its capsule, whose middle is `rise` above the joint.
  float radius;
  float height;
  float rise;
  float mass;
  /// How far it bends about x, where positive swings a hanging limb backward, and about the other axes.
  Vec2 bend;
  float swing;
};

// The index is the bone's number, so the rows must keep the order of the Bone values, with parents
// before children. Left limbs are not listed; PartOf derives them.
constexpr std::array<Part, kLeftUpperArm> kMiddleAndRight{{
    {"Pelvis", kPelvis, kHips, 0.24f, 0.48f, 0, 4, {}, 0},
    {"Chest", kPelvis, kWaist, 0.28f, 0.56f, 0.27f, 4, {-20, 30}, 20},
    {"Head", kChest, kNeck, 0.38f, 0.76f, 0.33f, 3, {-25, 25}, 30},
    {"Upper Arm", kChest, kShoulder, 0.11f, 0.3f, -0.13f, 1.5f, {-150, 50}, 70},
    {"Forearm", kRightUpperArm, kElbow, 0.12f, 0.42f, -0.22f, 1.5f, {-130, 0}, 5},
    {"Thigh", kPelvis, kHip, 0.14f, 0.34f, -0.16f, 2, {-80, 40}, 35},
    {"Shin", kRightThigh, kKnee, 0.13f, 0.32f, -0.16f, 2, {0, 120}, 5},
}};

constexpr float kLimpDrag = 0.4f;
constexpr float kLimpAngularDrag = 3;

Part PartOf(int bone) {
  if (bone < kLeftUpperArm) return kMiddleAndRight[static_cast<size_t>(bone)];
  Part part = PartOf(bone - kToLeft);
  part.joint = ToLeft(part.joint);
  // Only a limb's parent changes side: the left forearm hangs on the left upper arm, but the left
  // upper arm stays on the chest.
  if (part.parent >= kRightUpperArm) part.parent = static_cast<Bone>(part.parent + kToLeft);
  return part;
}

void AddRagdollPart(Object& bone, const Part& part, bool jointed) {
  bone.layer = layers::kDead;
  bone.Add<CapsuleCollider>(part.radius, part.height, kUp * part.rise).SetTrigger(true);
  RigidBody& body = bone.Add<RigidBody>();
  body.SetKinematic(true);
  body.mass = part.mass;
  body.drag = kLimpDrag;
  body.angularDrag = kLimpAngularDrag;
  // The pelvis hangs on the feet, which have no body to join it to.
  if (!jointed) return;
  CharacterJoint& joint = bone.Add<CharacterJoint>();
  joint.connectedBody = bone.Parent()->Get<RigidBody>();
  // A shin's 0 to 120 folds only backward, and a forearm's -130 to 0 only forward.
  joint.lowTwistLimit.limit = part.bend.x;
  joint.highTwistLimit.limit = part.bend.y;
  joint.swing1Limit.limit = joint.swing2Limit.limit = part.swing;
}

std::vector<Ref<Object>> AddBones(Object& feet) {
  std::vector<Ref<Object>> bones;
  for (int index = 0; index < kBoneCount; ++index) {
    const Part part = PartOf(index);
    const char* side = index >= kLeftUpperArm ? "Left " : (index >= kRightUpperArm ? "Right " : "");
    const bool jointed = index != kPelvis;
    Object& parent = jointed ? *bones[part.parent] : feet;
    Object& bone = parent.AddChild(side + std::string(part.name),
                                   jointed ? part.joint - PartOf(part.parent).joint : part.joint);
    AddRagdollPart(bone, part, jointed);
    bones.emplace_back(bone);
  }
  return bones;
}

/// Throws a figure off its feet in the step in which it goes limp, so that it does not just sag.
class Tumble : public Component {
 public:
  std::vector<Ref<RigidBody>> bodies;

 private:
  static constexpr float kBackward = 3.6f;
  static constexpr float kUpward = 3;
  static constexpr float kLimbsOutward = 6;

  void OnFixedStep() override {
    // Only the first body is asked, so all must be released together. The push comes once, in the
    // step of the change, and again only after the bodies have been kinematic in between.
    const bool wasLimp = std::exchange(limp, !bodies.front()->IsKinematic());
    if (!limp || wasLimp) return;
    const Vec3 right = object().Right();
    // Where it stands is as good as a die for which way it twists.
    const Vec3 twist = right * std::sin(object().Position().x * 9) * 0.4f;
    for (const Ref<RigidBody>& body : bodies) {
      // Speed grows with height above the feet, so the body tips over instead of sliding: a part 1
      // up gets 3.6 backward, one at 0.5 gets 1.8. A part 0.3 to the right also gets 1.8 outward.
      const Vec3 offset = body->object().Position() - object().Position();
      body->velocity = (twist - object().Forward()) * offset.y * kBackward + kUp * kUpward +
                       right * glm::dot(offset, right) * kLimbsOutward;
    }
  }

  bool limp = false;
};

/// Keeps the shadow under the hips, also of a ragdoll, and fades it as the figure dissolves.
class ShadowKeeper : public Component {
 public:
  Ref<MeshRenderer> model;
  Ref<Object> pelvis;
  Ref<BlobShadow> shadow;

 private:
  static constexpr float kOpacity = 0.4f;

  void OnAfterFrame() override {
    shadow->object().SetLocalPosition(Flat(pelvis->LocalPosition()));
    shadow->opacity = kOpacity * (1 - model->SharedMaterial()->GetFloat(kDissolveFactor));
  }
};

}  // namespace

Figure AddFigure(Object& actor, Costume costume, float scale) {
  Object& modelHolder = actor.AddChild("Model");
  Object& feet = modelHolder.AddChild("Figure", kUp * -kActorHeight);
  const std::vector<Ref<Object>> bones = AddBones(feet);
  FigureRenderer& renderer = feet.Add<FigureRenderer>(PersonMesh(costume));
  renderer.Bind(bones);
  feet.Add<Outline>();
  // The scale lies below the model holder, so a big figure grows up from the floor while its root
  // stays at the same height.
  feet.SetLocalScale(Vec3(scale));
  ShadowKeeper& keeper = feet.Add<ShadowKeeper>();
  keeper.model = renderer;
  keeper.pelvis = bones[kPelvis];
  keeper.shadow = feet.AddChild("Shadow").Add<BlobShadow>(0.62f * scale);

  Tumble& tumble = feet.Add<Tumble>();
  for (const Ref<Object>& bone : bones) tumble.bodies.emplace_back(bone->Get<RigidBody>());

  Object& gunMount = feet.AddChild("Gun Mount");
  // FigureMotion takes an active mount as the sign to stand ready to shoot.
  gunMount.SetActive(false);
  // FigureMotion records the bones' present places as their rest, so nothing may move them before
  // this.
  Animator& animator = feet.Add<Animator>().AddMotion(FigureMotion(bones, gunMount));
  HandIk& ik = actor.Add<HandIk>();
  ik.rightHand.arm = {bones[kRightUpperArm], bones[kRightForearm], kForearmLength, {1, -1, -0.6f}};
  ik.leftHand.arm = {bones[kLeftUpperArm], bones[kLeftForearm], kForearmLength, {-1, -1, -0.6f}};

  return {modelHolder,
          renderer,
          animator,
          ik,
          bones[kHead]->AddChild("Head Centre", kHeadCentre - kNeck),
          bones[kRightForearm]->AddChild("Right Hand", kPalm - kElbow),
          gunMount};
}

Object& AddBaton(const Figure& figure) {
  Object& baton = AddModel(figure.rightHand, "Baton", BatonMesh()).object();
  baton.SetLocalRotation(FromEuler({35, 0, 0}));
  return baton;
}

}  // namespace lf
