/*
 * Covers the small helpers around the game: money and clock texts, smoothing, shuffling, the
 * object pool, boost timers and camera shakes. The money texts are compared both with fixed
 * examples and with a second, exact calculation on the decimal digits of a double. The later tests
 * need a world, and they move time on by stepping the engine or by advancing the platform's clock.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "frame/alarm_clock.h"
#include "frame/boost_timer.h"
#include "frame/calc_utils.h"
#include "frame/camera_shake.h"
#include "frame/keys.h"
#include "frame/math_helpers.h"
#include "frame/object_pool.h"
#include "platform/culture.h"
#include "support/engine_test.h"

namespace lf {
namespace {

using testing::StartsWith;

TEST(FormatNumber, CutsToTwoDecimalsOfItsUnit) {
  // Amounts below 1 and negative ones read as 0. Below 10,000 the fraction is dropped and there is
  // no unit, so 9999.9 gives 9999 and not 10000.
  EXPECT_EQ(CalcUtils::FormatNumber(0.999), "0<color=green>Y</color>");
  EXPECT_EQ(CalcUtils::FormatNumber(-5), "0<color=green>Y</color>");
  EXPECT_EQ(CalcUtils::FormatNumber(9999.9), "9999<color=green> Y</color>");
  // No double is 2.3e24: the nearest lies just below it.
  const struct {
    double value;
    std::string number, unit;
  } cases[] = {{10'000, "10", "K"},      {10'200, "10.2", "K"},    {12'345, "12.34", "K"},
               {999'999, "999.99", "K"}, {1'999'999, "1.99", "M"}, {1e9, "1", "B"},
               {1e15, "1", "aa"},        {2.3e24, "2.29", "ad"},   {1e93, "1", "ba"}};
  for (const auto& [value, number, unit] : cases) {
    EXPECT_EQ(CalcUtils::FormatNumber(value),
              number + "<color=yellow>" + unit + "</color><color=green> Y</color>");
  }
  // Goes through 10.0 K to 99.9 K in steps of a tenth. A cut on an inexact quotient could turn
  // 12.3 into 12.29, which this would catch.
  for (int hundreds = 100; hundreds < 1000; ++hundreds) {
    ASSERT_THAT(CalcUtils::FormatNumber(hundreds * 100), StartsWith(fmt::format("{:g}<", hundreds / 10.0)));
  }
  const CultureScope comma({.decimalSeparator = ','});
  EXPECT_THAT(CalcUtils::FormatNumber(12'345), StartsWith("12,34<"));
}

// The exact decimal digits of a double's whole part, by long multiplication, so that the cut is checked
// against arithmetic that cannot round.
std::string WholeDigits(double value) {
  int exponent = 0;
  // The mantissa lies in [0.5, 1), so scaling it by 2^53 gives a whole number that holds all its
  // bits. The value is then bits * 2^exponent.
  const double mantissa = std::frexp(std::floor(value), &exponent);
  constexpr int kMantissaBits = 53;
  auto bits = static_cast<uint64_t>(std::ldexp(mantissa, kMantissaBits));
  exponent -= kMantissaBits;
  // Loses nothing, because the value was floored and the bits shifted out are zeros. For 10,000
  // the exponent is 14 - 53 = -39.
  if (exponent < 0) bits >>= -exponent;
  constexpr uint64_t kLimb = 1'000'000'000;
  std::vector<uint64_t> limbs;  // lowest first, nine digits each
  for (; bits > 0; bits /= kLimb) limbs.push_back(bits % kLimb);
  // Doubles the number up to 30 times per pass. A limb is below 10^9, which is less than 2^30, so
  // the shifted limb plus its carry stays far below 64 bits.
  for (; exponent > 0; exponent -= 30) {
    const int shift = std::min(exponent, 30);
    uint64_t carry = 0;
    for (uint64_t& limb : limbs) {
      limb = (limb << shift) + carry;
      carry = limb / kLimb;
      limb %= kLimb;
    }
    for (; carry > 0; carry /= kLimb) limbs.push_back(carry % kLimb);
  }
  // Needs a value of at least 1. Zero would leave the list empty, with no last limb to read.
  std::string text = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    // Inner limbs lose their leading zeros as text and need them back: the limbs 5 and 1, lowest
    // first, stand for 1000000005.
    const std::string part = std::to_string(*limb);
    text += std::string(9 - part.size(), '0') + part;
  }
  return text;
}

// The number part of an amount from 10,000: its leading digits down to the hundredths of its unit.
std::string CutByHand(const std::string& digits) {
  // Gives one to three digits before the point. "12345" has five digits, so (5 - 1) % 3 + 1 = 2
  // gives "12" and then "34", while "10000" loses both zeros and becomes "10".
  const size_t wholeDigits = (digits.size() - 1) % 3 + 1;
  std::string decimals = digits.substr(wholeDigits, 2);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  return digits.substr(0, wholeDigits) + (decimals.empty() ? "" : "." + decimals);
}

TEST(FormatNumber, CutsExactlyEvenWhereADoubleHasMoreDigitsThanItShows) {
  // The neighbours just below a power of 1000 must keep the smaller unit and not round up into the
  // next one. Infinity is written like the largest double.
  const double max = std::numeric_limits<double>::max();
  const struct {
    double value;
    std::string number, unit;
  } cases[] = {{1'999'999'999'999'999, "1.99", "aa"},
               {std::nextafter(1e15, 0), "999.99", "T"},
               {1e15, "1", "aa"},
               {std::nextafter(1e18, 0), "999.99", "aa"},
               {1e18, "1", "ab"},
               {std::nextafter(1e21, 0), "999.99", "ab"},
               {1e21, "1", "ac"},
               {std::nextafter(2e21, 0), "1.99", "ac"},
               {std::nextafter(10'000, 0), "", ""},
               {max, "179.76", "dt"},
               {std::numeric_limits<double>::infinity(), "179.76", "dt"}};
  for (const auto& [value, number, unit] : cases) {
    // An empty number marks the case just below 10,000, which has no unit.
    const std::string expected =
        number.empty() ? "9999<color=green> Y</color>"
                       : fmt::format("{}<color=yellow>{}</color><color=green> Y</color>", number, unit);
    EXPECT_EQ(CalcUtils::FormatNumber(value), expected) << fmt::format("{:.17g}", value);
  }
}

TEST(FormatNumber, AgreesWithExactDecimalsAroundEveryCutAndAtRandom) {
  std::vector<double> amounts;
  for (double unit = 1e3; unit < 1e306; unit *= 1000) {
    // The shares sit on or near a cut. Rounding would turn 999.995 into 1000, where a cut must
    // give 999.99. The next double on either side is tried as well.
    for (const double share : {10.0, 1.99, 2.0, 9.995, 100.0, 999.99, 999.995}) {
      const double amount = share * unit;
      amounts.insert(amounts.end(), {std::nextafter(amount, 0), amount, std::nextafter(amount, 2 * amount)});
    }
  }
  // A fixed seed makes a failure repeatable. The exponent is what is drawn evenly, so small units
  // come up as often as large ones.
  std::mt19937_64 draw(7);
  std::uniform_real_distribution<double> magnitude(4, 308);
  for (int i = 0; i < 5'000; ++i) amounts.push_back(std::pow(10.0, magnitude(draw)));

  for (const double amount : amounts) {
    // Smaller amounts are written without a unit, which CutByHand does not cover.
    if (amount < 10'000) continue;
    ASSERT_THAT(CalcUtils::FormatNumber(amount), StartsWith(CutByHand(WholeDigits(amount)) + "<"))
        << fmt::format("{:.17g}", amount);
  }
}

TEST(ClockText, RoundsHalvesToEvenBeforeItSplits) {
  EXPECT_EQ(ClockText(115), "01:55<color=#F64A5F>s</color>");
  // Rounding first gives 60 and then 01:00. Splitting first would give 00:60. The two halves below
  // go to the even neighbour: 9.5 to 10 and 8.5 to 8.
  EXPECT_THAT(ClockText(59.6f), StartsWith("01:00"));
  EXPECT_THAT(ClockText(9.5f), StartsWith("00:10"));
  EXPECT_THAT(ClockText(8.5f), StartsWith("00:08"));
}

TEST(QuaternionSmoothing, TakesTheShorterWayAndSettles) {
  Quat rotation = FromYaw(350);
  // Carries the speed from one call to the next, so it must outlive the loop.
  Vec4 deriv{0};
  for (int frame = 0; frame < 90; ++frame) {
    rotation = QuaternionUtil::SmoothDamp(rotation, FromYaw(10), deriv, 0.15f, kFixedStep);
    // The short way from 350 to 10 degrees passes through 0 and stays within 10 degrees of
    // forward. The long way would break this bound at once.
    ASSERT_LE(AngleBetween(rotation * kForward, kForward), 10.01f);
  }
  EXPECT_LT(AngleBetween(rotation * kForward, FromYaw(10) * kForward), 0.05f);
}

TEST(Shuffle, MovesEveryElement) {
  Random random(3);
  std::vector<int> list{0, 1, 2, 3, 4, 5};
  Helpers::Shuffle(list, random);
  for (int i = 0; i < 6; ++i) EXPECT_NE(list[i], i);
  // Together with the loop above this shows that no element stayed in place and none was lost or
  // doubled.
  EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
}

using FrameTest = EngineTest;

// Writes down the pool's calls in order, so a test can compare the whole sequence as one string.
struct Pooled : Component, IPoolable {
  void onExitPool() override { heard += "out "; }
  void onEnterPool() override { heard += "in "; }
  std::string heard;
};

TEST_F(FrameTest, PoolGrowsByOneAndHandsOutTheOldestFirst) {
  auto& pool = world.Create("Pool").Add<GenericObjectPool<Pooled>>();
  pool.poolTemplate = [](World& w) -> Object& { return w.Create("Copy").Add<Pooled>().object(); };
  pool.numOfObjectsAtStart = 1;
  Step();
  Pooled& first = GenericObjectPool<Pooled>::instance()->Get();
  Pooled& second = pool.Get();
  // The pool held one object and had to make this one on demand. A new object enters the pool
  // before it is handed out.
  EXPECT_EQ(second.heard, "in out ");
  pool.ReturnToPool(second);
  pool.ReturnToPool(first);
  // The second object was returned first, so it leaves first. A stack would hand out the other
  // one.
  EXPECT_EQ(&pool.Get(), &second);
  EXPECT_TRUE(second.object().Active());
  EXPECT_FALSE(first.object().Active());
  EXPECT_EQ(pool.object().ChildCount(), 2);
}

TEST_F(FrameTest, BoostRunsForFiveMinutesAndAnUnreadableStampIsEmptied) {
  const TextKey key = keys::kBetterWeaponTimer;
  const BoostTimer boost = BoostTimer::Start(world, key);
  platform.clock.Advance(300);
  // Exactly 300 seconds still counts as running.
  EXPECT_TRUE(BoostTimer::Resume(world, key));
  platform.clock.Advance(0.5);
  // Half a second later the two ends differ: the running timer has not expired yet, while Resume
  // already refuses and empties the stamp.
  EXPECT_FALSE(boost.Expired(world));
  EXPECT_FALSE(BoostTimer::Resume(world, key));
  EXPECT_EQ(prefs.Get(key), "");
  platform.clock.Advance(-1000);
  // The clock now stands before the start of the boost, and the share is held at 1 instead of
  // growing beyond it.
  EXPECT_EQ(boost.ShareLeft(world), 1);

  prefs.Set(key, "yesterday");
  EXPECT_FALSE(BoostTimer::Resume(world, key));
  EXPECT_EQ(prefs.Get(key), "");
}

TEST_F(FrameTest, ShakesEndAtZeroAndOneCutShortDoesNotBlockTheNext) {
  Object& camera = world.Create("Camera");
  auto& noise = camera.Add<CameraNoise>();
  auto& shake = camera.Add<VirtualCameraShake>();
  Step();
  shake.ShakeCamera(1, 0.3f);
  // The amplitude holds at full strength until the 0.3 seconds are over, then drops to zero.
  Run(0.25f);
  EXPECT_EQ(noise.amplitudeGain, 1);
  Run(0.1f);
  EXPECT_EQ(noise.amplitudeGain, 0);

  // The sequence finds its noise through this static, so it is set before the first start.
  CameraShake::NoiseStage = noise;
  // Stopped before it could finish. The start after the next step must still work, which the
  // amplitude further down confirms.
  shake.StartSequence(CameraShake::shakeCamera()).Stop();
  Step();
  shake.StartSequence(CameraShake::shakeCamera());
  // One sequence is already under way here, so a second start ends at once and does not run beside
  // it.
  EXPECT_FALSE(shake.StartSequence(CameraShake::shakeCamera()).Running());
  Run(0.2f);
  EXPECT_THAT(noise.amplitudeGain, testing::AllOf(testing::Gt(0), testing::Lt(2.5f)));
  Run(0.2f);
  EXPECT_EQ(noise.amplitudeGain, 0);
}

}  // namespace
}  // namespace lf
