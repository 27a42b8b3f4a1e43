/*
 * Checks that numbers and dates are written and read by a culture's own separator and date
 * pattern, and that text which does not fit gives no value instead of a partial one.
 */
#include "platform/culture.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

const Culture kPoint;
const Culture kComma{',', "%d.%m.%Y %H:%M:%S"};

TEST(Culture, NumbersFollowTheSeparatorAndAreParsedWholeOrNotAtAll) {
  EXPECT_EQ(kComma.Format(0.1f), "0,1");
  EXPECT_EQ(kPoint.Format(1234567.5), "1234567.5");
  EXPECT_EQ(kComma.ParseDouble(" -2,5 "), -2.5);
  EXPECT_EQ(kPoint.ParseInt("+12"), 12);

  for (const char* text : {"", " ", "1.5", "1,5x", "1 2", "nan", "inf", "1e999", "+-1"}) {
    EXPECT_FALSE(kComma.ParseDouble(text)) << text;
  }
  // The middle text is one more than the largest 32-bit int.
  for (const char* text : {"1.0", "2147483648", "0x10"}) EXPECT_FALSE(kPoint.ParseInt(text)) << text;
}

TEST(Culture, DatesAreWrittenToWholeSecondsAndReadBack) {
  // 3723 seconds are 1 hour, 2 minutes and 3 seconds.
  const DateTime moment = WallClock::kFixedStart.PlusSeconds(3723);
  EXPECT_EQ(kPoint.Format(moment.PlusSeconds(0.9)), "06/01/2030 13:02:03");
  EXPECT_EQ(kComma.ParseDateTime("01.06.2030 13:02:03"), moment);

  for (const char* text :
       {"", "soon", "06/01/2030 13:02:03", "31.02.2030 00:00:00", "01.06.2030 13:02:03 x"}) {
    EXPECT_FALSE(kComma.ParseDateTime(text)) << text;
  }
}

TEST(DateTime, AMonthBackKeepsTheTimeAndStopsAtTheLastDay) {
  const auto monthBefore = [](const char* text) {
    return kPoint.Format(kPoint.ParseDateTime(text)->PlusMonths(-1));
  };
  // February 2028 has no 31st, so the day drops to the 29th.
  EXPECT_EQ(monthBefore("03/31/2028 08:30:00"), "02/29/2028 08:30:00");
  EXPECT_EQ(monthBefore("01/15/2030 23:59:59"), "12/15/2029 23:59:59");
}

}  // namespace
}  // namespace lf
