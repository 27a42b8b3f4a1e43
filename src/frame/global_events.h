#pragma once

#include "engine/scene/event.h"

namespace lf {

using VoidEvent = Event<>;
using IntEvent = Event<int>;
using BoolEvent = Event<bool>;
using TransformEvent = Event<Object&>;

/// How the parts of a scene tell each other what happened. Listeners subscribe when they start
/// and never unsubscribe: they lapse with their component.
struct GlobalEvents {
  static inline VoidEvent onInputDown;
  static inline VoidEvent onInputUp;
  static inline VoidEvent onMoneySpent;
  static inline VoidEvent onWaveCompleted;
  static inline VoidEvent onEnemyKilled;       ///< A wave enemy.
  static inline VoidEvent onFinalEnemyKilled;  ///< An enemy of the final battle.
  static inline VoidEvent touchedPlayer;       ///< Caught in the bonus level.
  static inline VoidEvent lockPaintings;       ///< Nothing more can be taken.
  static inline VoidEvent startBattle;
  static inline BoolEvent endBattleSuccess;
  static inline VoidEvent damagePlayer;
  static inline VoidEvent enemyKill;
  static inline VoidEvent playerDead;  ///< May come twice for one death.
  static inline VoidEvent playerRevive;
  static inline IntEvent addMoney;
  static inline TransformEvent removeEnemy;      ///< Any enemy, as it dies.
  static inline TransformEvent removeCompanion;  ///< A helper, as it dies.
  static inline VoidEvent bonusEndedFail;
  static inline VoidEvent bonusEndedWin;
  static inline VoidEvent changeWeapon;
  static inline VoidEvent onGameEnd;
};

}  // namespace lf
