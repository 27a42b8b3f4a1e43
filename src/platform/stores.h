#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace lf {

// A saved key: its name, its type, what a reader gets while it is missing, and the values that the game
// itself can write. A stored value outside them reads as missing, so that damage never reaches play.
struct IntKey {
  std::string_view name;
  int missing = 0;
  int lowest = std::numeric_limits<int>::min();
  int highest = std::numeric_limits<int>::max();

  constexpr bool Holds(int value) const { return value >= lowest && value <= highest; }
};

struct TextKey {
  std::string_view name;
  std::string_view missing;
  size_t longest = std::numeric_limits<size_t>::max();
};

struct DoubleKey {
  std::string_view name;
  double missing = 0;
  double lowest = std::numeric_limits<double>::lowest();
  double highest = std::numeric_limits<double>::max();

  /// False for a value that is not finite, too.
  constexpr bool Holds(double value) const { return value >= lowest && value <= highest; }
};

/// Named values that outlive the process. A write is seen at once, and reaches the disk with all the
/// other writes of its frame. A value of another type than its key's reads as missing.
class Store {
 public:
  using Value = std::variant<int, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  const Values& All() const { return values; }

 protected:
  template <class T>
  const T* Find(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }
  void Put(std::string_view name, Value value);
  void Clear();

 private:
  friend class SaveFile;

  Values values;
  /// What has been written since the last save, by name. A name without a value has been removed.
  std::set<std::string, std::less<>> changed;
  /// Everything was removed first.
  bool cleared = false;
};

/// Progress and settings, as integers and texts.
class Preferences : public Store {
 public:
  int Get(IntKey key) const { return Get(key, key.missing); }
  int Get(IntKey key, int missing) const;
  std::string Get(TextKey key) const { return Get(key, key.missing); }
  std::string Get(TextKey key, std::string_view missing) const;
  /// Whether the stored value is one that the game could have written.
  bool Holds(IntKey key) const;

  void Set(IntKey key, int value) { Put(key.name, value); }
  void Set(TextKey key, std::string_view value) { Put(key.name, std::string(value)); }
  void DeleteAll() { Clear(); }
};

/// The money, as doubles.
class SaveStore : public Store {
 public:
  double Get(DoubleKey key) const { return Get(key, key.missing); }
  double Get(DoubleKey key, double missing) const;
  bool Holds(DoubleKey key) const;

  void Set(DoubleKey key, double value) { Put(key.name, value); }
};

}  // namespace lf
