#include "heist/zone_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "frame/keys.h"
#include "platform/culture.h"

namespace lf {
namespace {

constexpr double kBaseInterval = 0.5;
constexpr double kIntervalPerLevel = 0.02;
constexpr double kShortestInterval = 0.1;
constexpr float kBaseDamage = 0.5f;
constexpr float kDamagePerLevel = 0.075f;

enum Field { MapField, DamageField, FireRateField, HelpersField, DpsField, DpsComingField, FieldCount };

std::optional<ZoneData> Parse(const std::string& record, int mapsCompleted) {
  std::vector<std::string> fields;
  std::istringstream stream(record);
  for (std::string field; std::getline(stream, field, ';');) fields.push_back(field);
  const Culture& culture = Culture::Current();
  if (fields.size() < FieldCount || culture.ParseInt(fields[MapField]) != mapsCompleted) return std::nullopt;

  const auto number = [&](Field field) { return culture.ParseFloat(fields[field]).value_or(0); };
  const ZoneData zone{number(DamageField), number(FireRateField), number(DpsField), number(DpsComingField)};
  if (std::min({zone.damage, zone.fireRate, zone.DPS, zone.DPSComing}) <= 0) return std::nullopt;
  return zone;
}

}  // namespace

ZoneData ZoneData::LoadOrStart(Preferences& prefs) {
  const int mapsCompleted = ReadCounter(prefs, keys::kMapFake);
  if (const auto saved = Parse(prefs.Get(keys::kStartZoneData), mapsCompleted)) return *saved;

  const auto level = [&](IntKey key) { return static_cast<float>(ReadLevel(prefs, key)); };
  ZoneData zone;
  // In double, so that the level that reaches the floor meets it exactly.
  const double interval = kBaseInterval - kIntervalPerLevel * ReadLevel(prefs, keys::kFireRateFake);
  zone.fireRate = static_cast<float>(std::max(interval, kShortestInterval));
  zone.damage = kBaseDamage + kDamagePerLevel * level(keys::kDamageFake);
  zone.DPS = zone.DPSComing = Dps(zone.damage, zone.fireRate);

  const Culture& culture = Culture::Current();
  prefs.Set(keys::kStartZoneData,
            fmt::format("{};{};{};{};{};{}", mapsCompleted, culture.Format(zone.damage),
                        culture.Format(zone.fireRate), ReadCounter(prefs, keys::kHelpers) + 1,
                        culture.Format(zone.DPS), culture.Format(zone.DPSComing)));
  return zone;
}

}  // namespace lf
