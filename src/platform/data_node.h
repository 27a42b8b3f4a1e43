#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_data.h"

namespace lf {

/// A value of a JSON document that knows where it stands. Whatever is read from it is checked, and
/// a wrong value throws a `DataError` such as "waves.json: steps[2].waves: must not be empty".
class DataNode {
 public:
  /// The root of a shipped file.
  static DataNode Load(std::string_view name);
  /// The root of a text; `source` names it in errors.
  static DataNode Parse(std::string_view text, std::string_view source);

  DataNode operator[](std::string_view key) const;
  std::optional<DataNode> Optional(std::string_view key) const;
  /// Refuses every other key, so that a misspelt one is not silently ignored.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  std::vector<DataNode> Items(size_t fewest = 0, size_t most = kMostItems) const;
  bool Bool() const;
  int Int(int lowest, int highest) const;
  double Number(double lowest, double highest) const;
  float Float(float lowest, float highest) const { return static_cast<float>(Number(lowest, highest)); }
  std::string Text() const;
  /// The index of this text among `names`.
  size_t OneOf(std::span<const std::string_view> names) const;

  [[noreturn]] void Refuse(std::string_view reason) const;

 private:
  static constexpr size_t kMostItems = 100'000;
  struct Document;

  DataNode(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place);

  std::shared_ptr<const Document> document;
  const nlohmann::json* value;
  std::string place;
};

}  // namespace lf
