/*
 * Tests whole campaigns by running the `playtest` program in a shell, with a fixed seed and a
 * temporary folder for its save. `Played` does the run and sorts the JSON it prints into heists
 * and a summary, and the tests then judge who won, how often and at what cost. Another test plays
 * the same campaign twice to show that taking pictures leaves the results alone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "frame/scene_id.h"
#include "platform/user_folder.h"
#include "support/program.h"

namespace lf {
namespace {

using nlohmann::json;
using testing::HasSubstr;

/// A campaign of the real program from an empty folder, read back line by line.
struct Played {
  Played(const std::string& options, const std::string& folder) {
    // Errors are sent to the same output, so a test can look for the reason of a failure there.
    // The save and the pictures land in `folder` because the shell goes there first.
    run = RunShell(fmt::format("cd '{}' && playtest --seed 1 --size 180x320 --data-dir save campaign {} 2>&1",
                               folder, options));
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
      // Log lines and error messages are mixed in with the JSON and are passed over.
      if (!line.starts_with('{')) continue;
      json entry = json::parse(line);
      // Only the line of a heist has a "map". After a run that failed, `summary` stays null.
      if (entry.contains("map")) {
        heists.push_back(std::move(entry));
      } else {
        summary = std::move(entry);
      }
    }
  }

  /// The attempts that each completed map took, in the order they were completed.
  std::vector<int> Attempts() const {
    std::vector<int> attempts;
    for (const json& heist : heists)
      if (heist["end"] == "cleared") attempts.push_back(heist["attempt"]);
    return attempts;
  }

  // Hands each heist over with the one played just before it, which is null for the first.
  int Count(const std::function<bool(const json& heist, const json* before)>& holds) const {
    int count = 0;
    for (size_t i = 0; i < heists.size(); ++i) count += holds(heists[i], i == 0 ? nullptr : &heists[i - 1]);
    return count;
  }

  ProgramRun run;
  std::vector<json> heists;
  json summary;
};

TEST(Campaign, TheAutopilotWinsEveryMapAndMapOneAgainFromAnEmptyFolder) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the release build plays it whole; the sanitizers see heists in the other tests";
#endif
  const TemporaryFolder folder;
  const Played played(fmt::format("--maps {} --shots shots", kMapCount + 1), folder.Path().string());
  ASSERT_EQ(played.run.status, 0) << played.run.output;
  EXPECT_EQ(played.summary["completed"], kMapCount + 1);

  std::vector<int> maps;
  for (const json& heist : played.heists)
    if (heist["end"] == "cleared") maps.push_back(heist["map"]);
  // With four maps this would be 0, 1, 2, 3 and then 1.
  std::vector<int> expected(kMapCount);
  std::iota(expected.begin(), expected.end(), 0);
  expected.push_back(1);
  EXPECT_EQ(maps, expected) << "each map once, in order, and then the second again";

  std::vector<int> attempts = played.Attempts();
  ASSERT_FALSE(attempts.empty());
  EXPECT_LE(attempts.front(), 3) << "the first map";
  // Reorders the list, so the attempts at the first map must be read before this. Of ten entries
  // it puts the sixth smallest at index 5.
  std::ranges::nth_element(attempts, attempts.begin() + attempts.size() / 2);
  const int median = attempts[attempts.size() / 2];
  EXPECT_TRUE(median >= 2 && median <= 5) << "the median map takes " << median;

  // Helpers are hired only in the hideout, so fewer of them at the end than after the heist before
  // means that some fell.
  const int helpersLost = played.Count([](const json& heist, const json* before) {
    return before && heist["helpers"] < (*before)["helpers"];
  });
  const int deaths = played.Count([](const json& heist, const json*) { return heist["end"] == "death"; });
  EXPECT_GT(helpersLost, 0);
  EXPECT_GT(deaths, 0);
  // Doubling the deaths avoids a fraction: of 20 heists at most 9 may end that way.
  EXPECT_LT(deaths * 2, static_cast<int>(played.heists.size())) << "death ends most heists";
  EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "shots"));
}

TEST(Campaign, ACrewThatBuysNothingAfterItsFirstHelperIsStuckBeforeTheSixthMapIsDone) {
  const TemporaryFolder folder;
  const Played played("--maps 6 --no-shopping", folder.Path().string());
  EXPECT_NE(played.run.status, 0);
  // The number is `kMostAttempts` in campaign.cpp, and the two must change together.
  EXPECT_THAT(played.run.output, HasSubstr("is not completed after 12 attempts"));
  ASSERT_FALSE(played.heists.empty());
  // Maps count from 0, so the sixth is 5. The last heist in the list is the one it got stuck on.
  EXPECT_LE(played.heists.back()["map"], 5);
}

TEST(Campaign, PicturesChangeNothingInTheGame) {
  const TemporaryFolder folder;
  const Played plain("--maps 2", folder.Path().string());
  // Without this the second run would carry on from the first one's save instead of starting anew.
  std::filesystem::remove_all(folder.Path() / "save");
  const Played pictured("--maps 2 --shots shots", folder.Path().string());
  ASSERT_EQ(plain.run.status, 0) << plain.run.output;
  // The summary holds a hash of the stored state, so this compares the saves as well as the
  // counts. A second run that broke off would have no summary and fail here.
  EXPECT_EQ(plain.summary, pictured.summary);
  EXPECT_EQ(plain.heists, pictured.heists);
  EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "shots"));
}

}  // namespace
}  // namespace lf
