/*
 * Checks that touches, letters and keys arriving between two frames are handed out over the
 * following frames in the order they came.
 */
#include "platform/input.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

TEST(Input, QuickTapsAreEachSeenToBeginAndEnd) {
  Input input;
  input.Touch({10, 20});
  input.Touch({15, 20});
  input.Lift();
  input.Lift();
  input.Touch({300, 400});

  input.BeginFrame();
  EXPECT_EQ(input.Phase(), TouchPhase::Began);
  EXPECT_EQ(input.Position().x, 10);
  input.Claim();

  input.BeginFrame();
  EXPECT_EQ(input.Phase(), TouchPhase::Ended);
  EXPECT_EQ(input.Position().x, 15);
  // The claim made on the first frame lasts through the lift; the next touch starts unclaimed.
  EXPECT_TRUE(input.Claimed());

  input.BeginFrame();
  EXPECT_EQ(input.Phase(), TouchPhase::Began);
  EXPECT_FALSE(input.Claimed());

  input.BeginFrame();
  EXPECT_EQ(input.Phase(), TouchPhase::Held);
}

TEST(Input, AKeyKeepsItsPlaceAmongTheLetters) {
  Input input;
  input.Type("a");
  input.Type("b");
  input.PressKey(Key::Backspace);
  input.Type("c");

  std::string seen;
  for (int frame = 0; frame < 4; ++frame) {
    input.BeginFrame();
    seen += input.TypedText() + (input.KeyPressed(Key::Backspace) ? "<" : "") + "|";
  }
  // The key gets a frame of its own, so the "c" typed after it waits for the third.
  EXPECT_EQ(seen, "ab|<|c||");
}

}  // namespace
}  // namespace lf
