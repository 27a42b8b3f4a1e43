#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace lf {

// A saved key: its name, its type, and what a reader gets while it is missing.
struct IntKey {
  std::string_view name;
  int missing = 0;
};

struct TextKey {
  std::string_view name;
  std::string_view missing;
};

struct DoubleKey {
  std::string_view name;
  double missing = 0;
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
  bool unsaved = false;
};

/// Progress and settings, as integers and texts.
class Preferences : public Store {
 public:
  int Get(IntKey key) const { return Get(key, key.missing); }
  int Get(IntKey key, int missing) const;
  std::string Get(TextKey key) const { return Get(key, key.missing); }
  std::string Get(TextKey key, std::string_view missing) const;

  void Set(IntKey key, int value) { Put(key.name, value); }
  void Set(TextKey key, std::string_view value) { Put(key.name, std::string(value)); }
  void DeleteAll() { Clear(); }
};

/// The money, as doubles. One that is not finite reads as missing.
class SaveStore : public Store {
 public:
  double Get(DoubleKey key) const { return Get(key, key.missing); }
  double Get(DoubleKey key, double missing) const;

  void Set(DoubleKey key, double value) { Put(key.name, value); }
};

}  // namespace lf
