#include "heist/zone_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

// In double, so that the level that reaches the floor meets it exactly.
float FireRateAt(int level) {
  return static_cast<float>(std::max(kBaseInterval - kIntervalPerLevel * level, kShortestInterval));
}

// Earlier versions worked the interval out in float, and their records hold that value.
float EarlierFireRateAt(int level) {
  return std::max(
      static_cast<float>(kBaseInterval) - static_cast<float>(kIntervalPerLevel) * static_cast<float>(level),
      static_cast<float>(kShortestInterval));
}

float DamageAt(int level) { return kBaseDamage + kDamagePerLevel * static_cast<float>(level); }

/// Equal, or one float step apart.
bool WithinAStep(float a, float b) { return a == b || std::nextafter(a, b) == b; }

/// Whether `value` is, to a float step, what one of `formulas` gives for some level of `key`, which goes
/// up by `perLevel` from `base`.
bool OfSomeLevel(float value, IntKey key, std::initializer_list<float (*)(int)> formulas, double base,
                 double perLevel) {
  const double nearest = std::round((static_cast<double>(value) - base) / perLevel);
  for (double level = nearest - 1; level <= nearest + 1; ++level) {
    if (level < key.lowest || level > key.highest) continue;
    for (float (*at)(int) : formulas) {
      if (WithinAStep(at(static_cast<int>(level)), value)) return true;
    }
  }
  return false;
}

/// Whether the upgrades could have given this gun. Anything else came from damage, and would make the
/// enemies all but immortal or harmless.
bool CouldBeBought(const ZoneData& zone) {
  const float dps = ZoneData::Dps(zone.damage, zone.fireRate);
  return (zone.fireRate == static_cast<float>(kShortestInterval) ||
          OfSomeLevel(zone.fireRate, keys::kFireRateFake, {FireRateAt, EarlierFireRateAt}, kBaseInterval,
                      -kIntervalPerLevel)) &&
         OfSomeLevel(zone.damage, keys::kDamageFake, {DamageAt}, kBaseDamage, kDamagePerLevel) &&
         zone.DPS == dps && zone.DPSComing == dps;
}

std::optional<ZoneData> Parse(const std::string& record, int mapsCompleted) {
  std::vector<std::string> fields;
  std::istringstream stream(record);
  for (std::string field; std::getline(stream, field, ';');) fields.push_back(field);
  const Culture& culture = Culture::Current();
  if (fields.size() < FieldCount || culture.ParseInt(fields[MapField]) != mapsCompleted) return std::nullopt;

  const auto number = [&](Field field) { return culture.ParseFloat(fields[field]).value_or(0); };
  const ZoneData zone{number(DamageField), number(FireRateField), number(DpsField), number(DpsComingField)};
  if (!CouldBeBought(zone)) return std::nullopt;
  return zone;
}

}  // namespace

ZoneData ZoneData::LoadOrStart(Preferences& prefs) {
  const int mapsCompleted = prefs.Get(keys::kMapFake);
  if (const auto saved = Parse(prefs.Get(keys::kStartZoneData), mapsCompleted)) return *saved;

  ZoneData zone;
  zone.fireRate = FireRateAt(prefs.Get(keys::kFireRateFake));
  zone.damage = DamageAt(prefs.Get(keys::kDamageFake));
  zone.DPS = zone.DPSComing = Dps(zone.damage, zone.fireRate);

  const Culture& culture = Culture::Current();
  prefs.Set(keys::kStartZoneData, fmt::format("{};{};{};{};{};{}", mapsCompleted, culture.Format(zone.damage),
                                              culture.Format(zone.fireRate), prefs.Get(keys::kHelpers) + 1,
                                              culture.Format(zone.DPS), culture.Format(zone.DPSComing)));
  return zone;
}

}  // namespace lf
