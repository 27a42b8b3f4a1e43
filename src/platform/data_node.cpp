/*
 * Parses a JSON text once and hands out light nodes that point into the result. Each node shares
 * ownership of the document, so its pointer stays valid after the root node is gone, and carries
 * the path by which it was reached. The readers check type and range before they return, and
 * failed checks go through `Refuse`, which puts the source and path before the reason.
 */
#include "platform/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace lf {

// The nodes point into `root`, so it must not change once the first of them is handed out.
struct DataNode::Document {
  std::string source;
  nlohmann::json root;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const nlohmann::json& value, std::string place)
    : document(std::move(document)), value(&value), place(std::move(place)) {}

DataNode DataNode::Load(std::string_view name) { return Parse(ReadGameData(name), name); }

DataNode DataNode::Parse(std::string_view text, std::string_view source) {
  auto document = std::make_shared<Document>();
  document->source = source;
  try {
    document->root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // The library's message starts with a code in brackets that means nothing to an author.
    const std::string_view message = error.what();
    // Cuts "[json.exception.parse_error.101] parse error at ..." down to "parse error at ...".
    throw DataError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
  }
  return {document, document->root, ""};
}

DataNode DataNode::operator[](std::string_view key) const {
  std::optional<DataNode> member = Optional(key);
  if (!member) Refuse(fmt::format("\"{}\" is missing", key));
  return *member;
}

// Only an absent key gives nothing; a key whose value is null gives a node, which the typed
// readers then refuse. "waves" under "steps[2]" gets the place "steps[2].waves", while at the top
// level no dot is put in front.
std::optional<DataNode> DataNode::Optional(std::string_view key) const {
  if (!value->is_object()) Refuse("must be an object");
  const auto member = value->find(key);
  if (member == value->end()) return std::nullopt;
  return DataNode(document, *member, fmt::format("{}{}{}", place, place.empty() ? "" : ".", key));
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (!value->is_object()) Refuse("must be an object");
  for (const auto& member : value->items()) {
    if (std::find(keys.begin(), keys.end(), member.key()) != keys.end()) continue;
    // Dumping the key as JSON quotes and escapes it, so that blanks or control characters in it
    // show up in the message.
    Refuse(fmt::format("unknown key {}", nlohmann::json(member.key()).dump()));
  }
}

std::vector<DataNode> DataNode::Items(size_t fewest, size_t most) const {
  if (!value->is_array()) Refuse("must be a list");
  const size_t count = value->size();
  // Comes before the other two checks so that a fixed length is named as such: two entries where
  // three are needed give "must have exactly 3 entries".
  if (fewest == most && count != most) Refuse(fmt::format("must have exactly {} entries", most));
  if (count < fewest) Refuse(fewest == 1 ? "must not be empty" : fmt::format("needs {} entries", fewest));
  if (count > most) Refuse(fmt::format("must have at most {} entries", most));
  std::vector<DataNode> items;
  items.reserve(count);
  for (size_t i = 0; i < count; ++i)
    items.push_back({document, (*value)[i], fmt::format("{}[{}]", place, i)});
  return items;
}

bool DataNode::Bool() const {
  if (!value->is_boolean()) Refuse("must be true or false");
  return value->get<bool>();
}

int DataNode::Int(int lowest, int highest) const {
  // Goes by how the number is written: 3 passes, 3.0 does not.
  if (!value->is_number_integer()) Refuse("must be a whole number");
  // A `double` holds every 32-bit `int` exactly, so the bounds stay exact, and a number too large
  // for an `int` is refused before the cast.
  return static_cast<int>(Number(lowest, highest));
}

double DataNode::Number(double lowest, double highest) const {
  if (!value->is_number()) Refuse("must be a number");
  const auto number = value->get<double>();
  if (number < lowest || number > highest) Refuse(fmt::format("must be from {:g} to {:g}", lowest, highest));
  return number;
}

std::string DataNode::Text() const {
  if (!value->is_string()) Refuse("must be a text");
  return value->get<std::string>();
}

size_t DataNode::OneOf(std::span<const std::string_view> names) const {
  // `Text` refuses a value that is not a string before the search. The position found is the
  // result, so the order of `names` matters to the caller.
  const auto found = std::find(names.begin(), names.end(), Text());
  if (found == names.end()) Refuse(fmt::format("{} is not one of {}", value->dump(), fmt::join(names, ", ")));
  return static_cast<size_t>(found - names.begin());
}

void DataNode::Refuse(std::string_view reason) const {
  throw DataError(fmt::format("{}: {}: {}", document->source, place.empty() ? "top level" : place, reason));
}

}  // namespace lf
