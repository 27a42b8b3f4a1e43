/*
 * Builds the pieces of interface that the game's screens share, from the scene fade and joystick
 * to result effects, price tags and a tapping hand. A builder adds objects under its parent, sets
 * their starting look and, where a controller must drive them later, returns references to the
 * parts. Movement lives in poses given to animators: a pose takes the clip's time from 0 to 1 and
 * writes the object afresh, keeping no state between frames.
 */
#include "content/screens/game_kit.h"

#include <cmath>

namespace lf {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kPriceTagWidth = 236;

Image& AddOutlined(Object& parent, std::string name, const Spot& spot, float radius, Color color) {
  Image& image = AddImage(parent, std::move(name), spot, Sprite::Rounded(radius), color);
  image.outline = 6;
  return image;
}

void Roll(Image& image, float degrees) { image.object().SetLocalRotation(FromEuler({0, 0, degrees})); }

}  // namespace

Animator& AddSceneFade(World& world) {
  Object& screen = AddScreen(world, "Fade Screen", order::kFade);
  Object& veil = AddImage(screen, "Fade", Filling(), {}, theme::kInk).object();
  veil.Get<Widget>().bleed = true;
  Animator& animator = veil.Add<Animator>();
  animator.realTime = true;
  // The pose copies both ends because it outlives this call. Each fade ends at the alpha where the
  // other begins, so they can follow one another without a jump.
  const auto fade = [](float from, float to) {
    return Clip{kFadeSeconds,
                [=](Object& object, float t) { object.Get<Image>().color.a = Lerp(from, to, t); }};
  };
  return animator.AddState("FadeIn", fade(1, 0)).AddState("FadeOut", fade(0, 1));
}

FloatingJoystick& AddJoystick(World& world) {
  Object& area = AddWidget(AddScreen(world, "Joystick Screen", order::kJoystick), "Joystick");
  area.Get<Widget>().bleed = true;
  Object& base =
      AddImage(area, "Base", Sized(290, 290), Sprite::Circle(), theme::kInk.WithAlpha(0.3f)).object();
  AddImage(base, "Rim", Filling(), Sprite::Ring(8), kWhite.WithAlpha(0.6f));
  Image& knob = AddImage(base, "Knob", Sized(116, 122), Sprite::Circle(), theme::kPaper);
  knob.lip = 10;
  knob.shadow = 8;
  // Hides the knob too, as a child of the base. The area that carries the joystick component stays
  // active.
  base.SetActive(false);

  FloatingJoystick& joystick = area.Add<FloatingJoystick>();
  joystick.background = base.Get<Widget>();
  joystick.handle = knob.object().Get<Widget>();
  return joystick;
}

Label& AddMoneyChip(Object& parent, std::string name, const Spot& spot) {
  return AddChip(parent, std::move(name), spot, "cash-multiple", theme::kGo);
}

VideoButtonLooks AddVideoButton(Object& parent, std::string name, const Spot& spot, std::string text) {
  Button& button = AddButton(parent, std::move(name), spot, theme::kVideo, std::move(text), "play-circle");
  // Relies on the button's label being its first child: the Label returned below is read from this
  // object.
  Object& ready = button.object().Child(0);
  ready.SetActive(false);
  Object& loading = AddWidget(button.object(), "Loading", Filling(0, 0, 8));
  Image& arc = AddImage(loading, "Spinner", Sized(72, 72), Sprite::Ring(14));
  arc.fill = Image::Fill::Radial;
  // An arc of about 259 degrees. A closed ring would seem to stand still while it spins.
  arc.fillAmount = 0.72f;
  AddSpin(arc.object());
  return {button, loading, ready, ready.Get<Label>()};
}

void AddSunburst(Object& parent, Color color) {
  constexpr int kRays = 10;
  Object& wheel = AddWidget(parent, "Sunburst", Sized(5000, 5000));
  AddSpin(wheel, 40);
  for (int i = 0; i < kRays; ++i) {
    Image& ray = AddImage(wheel, "Ray", Filling(), {}, color);
    ray.fill = Image::Fill::Radial;
    // Half of each ray's 36-degree share is filled, so 18 degrees of colour alternate with 18 of
    // gap. The balance holds for any count of rays.
    ray.fillAmount = 0.5f / kRays;
    Roll(ray, 360.0f / kRays * static_cast<float>(i));
  }
}

void AddConfettiRain(Object& parent) {
  constexpr int kSlips = 44;
  constexpr float kFall = 2600;
  constexpr Color kColors[] = {theme::kGold, theme::kGo, theme::kAlarm, theme::kVideo, theme::kPaper};
  Object& rain = AddWidget(parent, "Confetti Rain");
  Random random(1);
  for (int i = 0; i < kSlips; ++i) {
    const Spot spot = At(Lerp(-620.0f, 620.0f, static_cast<float>(i) / kSlips), 0, 22, 36);
    Animator& animator =
        AddImage(rain, "Slip", spot, Sprite::Rounded(5), kColors[i % 5]).object().Add<Animator>();
    const Pose fall = [start = random.Value()](Object& slip, float t) {
      // Each slip's own start shifts it along the fall, so they do not drop in one line. With
      // start 0.75 at t 0.5, way wraps to 0.25 and the height is 2600 * 0.25 = 650. The jump from
      // -1300 back to 1300 comes at the ends of the path.
      const float way = std::fmod(t + start, 1.0f);
      slip.SetLocalPosition({40 * std::sin(14 * way + 9 * start), kFall * (0.5f - way), 0});
      slip.SetLocalRotation(FromEuler({0, 0, 900 * way * (start - 0.5f)}));
      slip.SetLocalScale({1, std::cos(30 * way + 20 * start), 1});
    };
    animator.AddState("Fall", {random.Range(4, 7), fall, true}).realTime = true;
  }
}

PriceTag AddPriceTag(Object& parent, Vec3 offset) {
  Object& canvas = AddWorldCanvas(parent, "Price Tag", offset);
  // Leaves room for the bubble's outline of 4 on both sides.
  canvas.Get<Canvas>().keepWholeWidth = kPriceTagWidth + 8;
  canvas.Get<Canvas>().crowdRank = crowd::kPriceTag;
  Object& tag = AddWidget(canvas, "Tag", Sized(0, 0));
  // Turned by 45 degrees, the square reaches about 24 from its centre, so its lower corner ends
  // some 6 units below the tag's origin.
  Roll(AddImage(tag, "Tip", At(0, 18, 34, 34), Sprite::Rounded(5), theme::kPaper), 45);
  Object& bubble = AddOutlined(tag, "Bubble", At(0, 66, kPriceTagWidth, 92), 26, theme::kPanel).object();
  bubble.Get<Image>().outline = 4;
  bubble.Get<Image>().outlineColor = theme::kPaper;
  Label& price = AddLabel(bubble, "Price", At(0, 13, 218, 56), {}, 46);
  price.style.icon = "cash-multiple";
  price.style.iconColor = theme::kGo;
  Slider& bar = AddBar(bubble, "Timer", At(0, -26, 204, 20), theme::kGold);
  bar.value = 0;
  bar.easeSeconds = 0;
  return {AddShow(tag), price, bar, bubble};
}

Slider& AddHealthBar(Object& parent, Vec3 offset, Color color) {
  Object& canvas = AddWorldCanvas(parent, "Health Canvas", offset);
  canvas.Get<Canvas>().crowdRank = crowd::kHealthBar;
  return AddBar(canvas, "Health Bar", Sized(116, 24), color);
}

Object& AddPointingHand(Object& parent, std::string name, Vec2 tip, bool taps) {
  Object& root = AddWidget(parent, std::move(name), At(tip.x, tip.y, 0, 0));
  Object& hand = AddWidget(root, "Glove", Sized(0, 0));
  // The glove's origin is at the fingertip, so this turn swings the hand and leaves the tip in
  // place.
  hand.SetLocalRotation(FromEuler({0, 0, 25}));
  Roll(AddOutlined(hand, "Thumb", At(-34, -128, 42, 88), 21, kWhite), 35);
  AddOutlined(hand, "Palm", At(34, -140, 124, 104), 44, kWhite);
  AddOutlined(hand, "Little Finger", At(84, -110, 32, 56), 16, kWhite);
  AddOutlined(hand, "Ring Finger", At(58, -100, 32, 58), 16, kWhite);
  AddOutlined(hand, "Middle Finger", At(32, -92, 32, 62), 16, kWhite);
  AddOutlined(hand, "Forefinger", At(0, -62, 42, 128), 21, kWhite);
  // This covers the lines where the parts meet.
  AddImage(hand, "Back", At(32, -146, 122, 84), Sprite::Rounded(36));
  AddOutlined(hand, "Cuff", At(34, -200, 112, 36), 14, theme::kAlarm);
  if (!taps) return root;

  Animator& animator = hand.Add<Animator>();
  animator.realTime = true;
  const Pose tap = [](Object& object, float t) {
    // Zero at both ends of the clip, so the loop has no jump. Halfway through, the hand is 18
    // right, 36 down and at scale 1.04; at the touch it is back at the tip at 0.94.
    const float lifted = std::abs(std::sin(kPi * t));
    object.SetLocalPosition(Vec3(18, -36, 0) * lifted);
    object.SetLocalScale(Vec3(0.94f + 0.1f * lifted));
  };
  animator.AddState("Tap", {0.8f, tap, true});
  return root;
}

}  // namespace lf
