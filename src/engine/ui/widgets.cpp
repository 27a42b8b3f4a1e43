/*
 * Turns the finger's position and the typed text into calls on controls, and answers questions
 * about what is visible. A new touch is resolved by surveying the world, finding the topmost hit
 * and climbing to its control, which is then followed until the finger lifts. `touched` and
 * `edited` carry this state from frame to frame, while each query surveys the world again.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <tuple>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "platform/input.h"

namespace lf {
namespace {

// The clip counts as well as the box, so the part of a widget that is cut off takes no touch.
bool Touches(const Shown& shown, Vec2 point) {
  return shown.takesTouch && shown.clip.Contains(point) && shown.box.Contains(point);
}

/// The topmost thing that stops a touch at this point, or null.
const Shown* HitAt(const std::vector<Shown>& all, Vec2 point) {
  const Shown* hit = nullptr;
  for (const Shown& shown : all) {
    if (!shown.priority || !Touches(shown, point)) continue;
    const Image* image = FindEnabled<Image>(*shown.object);
    // An image that takes touches stops one without being a control, and so shields what lies
    // beneath it.
    if (!FindEnabled<Control>(*shown.object) && !(image && image->takesTouch)) continue;
    // On equal priority the later one wins, as it is drawn on top: of 2, 5 and 5 the third is hit.
    if (!hit || *shown.priority >= *hit->priority) hit = &shown;
  }
  return hit;
}

// Climbs to the nearest enabled control, so a touch on a picture inside a button reaches the
// button.
Control* ControlOf(const Shown* hit) {
  for (const Object* object = hit ? hit->object : nullptr; object; object = object->Parent()) {
    if (Control* control = FindEnabled<Control>(*object)) return control;
  }
  return nullptr;
}

bool IsPressed(const Object& object) { return FindEnabled<Button>(object) || FindEnabled<TextField>(object); }

bool OnScreen(const Shown& shown) { return !shown.clip.Overlap(shown.box.Bounds().Grown(1)).Empty(); }

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void Widgets::Update() {
  const Vec2 point = input.Position();
  if (input.Phase() == TouchPhase::Began) BeginTouch(point);
  // Runs in the frame of the press too, so a press gets its first drag or release at once.
  if (touched && touched->held) FollowTouch(point, !input.FingerDown());
  if (edited) Type();
}

void Widgets::BeginTouch(Vec2 point) {
  const std::vector<Shown> all = Survey(world);
  const Shown* hit = HitAt(all, point);
  Control* control = ControlOf(hit);
  if (hit && !dynamic_cast<FloatingJoystick*>(control)) input.Claim();

  touched = control && control->interactable && hit->interactable ? control : nullptr;
  // Comes before the return, so a touch on anything but a field ends the editing.
  Edit(dynamic_cast<TextField*>(touched.Get()));
  if (!touched) return;
  touched->held = true;
  touched->OnPress(point);
}

void Widgets::FollowTouch(Vec2 point, bool lifted) {
  if (!lifted) return touched->OnDrag(point);

  // What has been hidden, covered or disabled under the finger does not click.
  touched->held = false;
  const std::vector<Shown> all = Survey(world);
  const Shown* hit = HitAt(all, point);
  // Only a non-null `hit` can lead to `touched`, so the first test must stay ahead of
  // `hit->interactable`.
  touched->OnRelease(ControlOf(hit) == touched.Get() && touched->interactable && hit->interactable);
}

void Widgets::Edit(TextField* field) {
  TextField* former = edited.Get();
  if (former == field) return;
  edited = field;
  if (field) field->editing = true;
  if (!former) return;
  former->editing = false;
  // Raised last, so that listeners already find the new field in `edited`.
  former->onEndEdit.Raise();
}

void Widgets::Type() {
  if (!edited->Awake() || input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Escape)) return Edit(nullptr);

  std::string text = edited->text + input.TypedText();
  // Backspace works on the joined text and removes a whole UTF-8 character: for C3 A9 it drops A9
  // as a continuation byte, then C3.
  if (input.KeyPressed(Key::Backspace)) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  if (text == edited->text) return;
  edited->text = std::move(text);
  edited->onChanged.Raise();
}

std::vector<Widgets::VisibleLabel> Widgets::VisibleLabels() const {
  std::vector<VisibleLabel> labels;
  for (const Shown& shown : Survey(world)) {
    const Label* label = FindEnabled<Label>(*shown.object);
    if (label && !label->text.empty() && OnScreen(shown)) labels.push_back({shown.object->name, label->text});
  }
  return labels;
}

std::vector<std::string> Widgets::VisibleButtons() const {
  std::vector<std::string> names;
  for (const Shown& shown : Survey(world)) {
    if (IsPressed(*shown.object) && shown.takesTouch && OnScreen(shown)) names.push_back(shown.object->name);
  }
  return names;
}

std::vector<Widgets::Placed> Widgets::VisiblePlaced() const {
  std::vector<Placed> placed;
  for (const Shown& shown : Survey(world)) {
    if (!OnScreen(shown)) continue;
    const Rect bounds = shown.clip.Overlap(shown.box.Bounds());
    if (IsPressed(*shown.object) && shown.takesTouch) {
      placed.push_back({shown.object->name, {}, true, bounds, shown.inWorld, shown.root});
    } else if (const Label* label = FindEnabled<Label>(*shown.object); label && !label->text.empty()) {
      placed.push_back({shown.object->name, label->text, false, bounds, shown.inWorld, shown.root});
    }
  }
  return placed;
}

Widgets::Reach Widgets::ReachOf(std::string_view buttonName) const {
  const std::vector<Shown> all = Survey(world);
  Reach best;
  for (const Shown& shown : all) {
    if (shown.object->name != buttonName || !IsPressed(*shown.object)) continue;
    if (!shown.takesTouch || !OnScreen(shown)) continue;
    // The centre of the visible part: a box from 0 to 100 that is clipped at 40 is pressed at 20.
    const Vec2 point = shown.clip.Overlap(shown.box.Bounds()).Center();
    const Control& control = shown.object->Get<Control>();
    Reach::State state =
        control.interactable && shown.interactable ? Reach::State::Pressable : Reach::State::Disabled;
    if (ControlOf(HitAt(all, point)) != &control) state = Reach::State::Covered;
    // Relies on the order of the enumerators, and keeps the first of equals.
    if (state > best.state) best = {state, point};
  }
  return best;
}

}  // namespace lf
