#include "platform/stores.h"

#include <cmath>

namespace lf {

void Store::Put(std::string_view name, Value value) {
  const auto found = values.find(name);
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(name), std::move(value));
  unsaved = true;
}

void Store::Clear() {
  values.clear();
  unsaved = true;
}

int Preferences::Get(IntKey key, int missing) const {
  const int* value = Find<int>(key.name);
  return value ? *value : missing;
}

std::string Preferences::Get(TextKey key, std::string_view missing) const {
  const std::string* value = Find<std::string>(key.name);
  return value ? *value : std::string(missing);
}

double SaveStore::Get(DoubleKey key, double missing) const {
  const double* value = Find<double>(key.name);
  return value && std::isfinite(*value) ? *value : missing;
}

}  // namespace lf
