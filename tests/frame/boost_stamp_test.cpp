/*
 * Checks that a boost's time stamp survives the trip through a locale: the culture writes it, the
 * preferences store it and return it, and the culture parses it back to the same moment. The
 * locales are compiled on the spot into a temporary folder that LOCPATH points to, so the test
 * needs localedef and its sources and is skipped without them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/keys.h"
#include "platform/culture.h"
#include "platform/user_folder.h"
#include "soak/rounds.h"
#include "support/scoped_variable.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

const fs::path kLocaleSources = "/usr/share/i18n/locales";

/// Those with the longest names of months and days, or under the soak every one that is shipped.
std::vector<std::string> Locales() {
  std::vector<std::string> names = {"dz_BT", "bo_CN"};
  if (Rounds(0, 1) == 0) return names;
  names.clear();
  for (const auto& entry : fs::directory_iterator(kLocaleSources)) {
    // The folder also holds files that are not locales of a country. An underscore in the name and
    // no "translit" picks out the ones to build.
    const std::string name = entry.path().filename().string();
    if (name.find('_') != std::string::npos && name.find("translit") == std::string::npos)
      names.push_back(name);
  }
  return names;
}

TEST(BoostStamps, WhatEveryLocaleWritesIsReadBackWhole) {
  if (!fs::exists(kLocaleSources) || std::system("command -v localedef >/dev/null") != 0)
    GTEST_SKIP() << "the locales cannot be made here";
  const TemporaryFolder built;
  const ScopedVariable path("LOCPATH", built.Path().c_str());
  size_t longest = 0;
  // The last second of a day in a month with a long name.
  const DateTime moment = WallClock::kFixedStart.PlusMonths(3).PlusSeconds(24 * 3600 - 1);
  for (const std::string& locale : Locales()) {
    SCOPED_TRACE(locale);
    const fs::path folder = built.Path() / fmt::format("{}.UTF-8", locale);
    // localedef can return an error status for mere warnings and still write the locale. A locale
    // is passed over only if its folder is missing too.
    if (std::system(
            fmt::format("localedef -i {} -f UTF-8 '{}' >/dev/null 2>&1", locale, folder.string()).c_str()) !=
            0 &&
        !fs::exists(folder))
      continue;
    // Lives for one turn of the loop, so the variable is put back before the next locale is built.
    // The culture must be read after it is set.
    const ScopedVariable all("LC_ALL", fmt::format("{}.UTF-8", locale).c_str());
    const Culture culture = Culture::OfDevice();
    const std::string stamp = culture.Format(moment);
    longest = std::max(longest, stamp.size());
    Preferences prefs;
    for (const TextKey key : {keys::kBonusTime, keys::kBetterWeaponTimer, keys::kTwoTimesEarningsTimer}) {
      prefs.Set(key, stamp);
      EXPECT_EQ(prefs.Get(key), stamp) << key.name;
    }
    EXPECT_EQ(culture.ParseDateTime(stamp), moment) << stamp;
  }
  // Also fails if no locale could be built, since the longest length then stays 0.
  EXPECT_GT(longest, 64u) << "the longest stamps are longer than the short ones";
}

}  // namespace
}  // namespace lf
