#pragma once

#include <string_view>

// The tags, object names and messages by which components find and reach each other.
namespace lf {

namespace tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kCompanion = "Companion";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kCompanionsManager = "CompanionsManager";
inline constexpr std::string_view kCloseBehind = "CloseBehind";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kLevelEnemies = "LevelEnemies";
inline constexpr std::string_view kABTest = "ABTest";
inline constexpr std::string_view kUI = "UI";
}  // namespace tags

namespace names {
inline constexpr const char* kLevelManager = "Level Manager";
inline constexpr const char* kHideoutManager = "Hideout Manager";
inline constexpr const char* kCompanionsManager = "Companions Manager";
inline constexpr const char* kBonusManager = "Bonus Manager";
inline constexpr const char* kMainCamera = "Main Camera";
}  // namespace names

/// A melee strike, sent to the object that it lands on.
inline constexpr std::string_view kTakeDamageMessage = "TakeDamage";

}  // namespace lf
