/*
 * Keeps each write in a map in memory and notes its name as changed, and checks each read against
 * its key's type and limits, so that a value outside them gives the caller's fallback.
 */
#include "platform/stores.h"

namespace lf {

void Store::Put(std::string_view name, Value value) {
  const auto found = values.find(name);
  // An equal value leaves `changed` as it is. Types count too: the integer 1 does not equal the
  // double 1.0.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(name), std::move(value));
  changed.emplace(name);
}

void Store::Clear() {
  values.clear();
  changed.clear();
  cleared = true;
}

int Preferences::Get(IntKey key, int missing) const {
  const int* value = Find<int>(key.name);
  return value && key.Holds(*value) ? *value : missing;
}

bool Preferences::Holds(IntKey key) const {
  const int* value = Find<int>(key.name);
  return value && key.Holds(*value);
}

std::string Preferences::Get(TextKey key, std::string_view missing) const {
  const std::string* value = Find<std::string>(key.name);
  return value && value->size() <= key.longest ? *value : std::string(missing);
}

double SaveStore::Get(DoubleKey key, double missing) const {
  return Holds(key) ? *Find<double>(key.name) : missing;
}

bool SaveStore::Holds(DoubleKey key) const {
  const double* value = Find<double>(key.name);
  return value && key.Holds(*value);
}

}  // namespace lf
