/*
 * Turns a named value into a small JSON record for the save and reads it back. Loading writes
 * Value directly, so subscribers hear nothing, whereas Add and SetSavable go through SetMyValue
 * and notify them.
 */
#include "core/values/value_asset.h"

#include <string_view>
#include <type_traits>

#include "engine/data/json.h"

namespace dorvent::core {
namespace {

/// Existing saves spell the key of a bool in lower case.
template <class T>
constexpr std::string_view kValueKey = std::is_same_v<T, bool> ? "value" : "Value";

template <class T>
constexpr bool kAlwaysStartsAtDefault = std::is_same_v<T, int> || std::is_same_v<T, std::string>;

}  // namespace

// The passed default is kept for ResetMyData even where it is not the starting value: a bool with
// default true and Savable::No starts false, but a reset makes it true.
template <class T>
SavableValue<T>::SavableValue(std::string name, T defaultValue, Savable savable)
    : ValueAsset<T>(std::move(name),
                    savable != Savable::No || kAlwaysStartsAtDefault<T> ? defaultValue : T{}),
      defaultValue(defaultValue),
      isCount_(savable == Savable::Count) {}

template <class T>
SaveDataHolder SavableValue<T>::EntryFor(const T& value) const {
  return {this->Name, Json::Object({{"Name", this->Name}, {kValueKey<T>, value}}).Dump()};
}

template <class T>
void SavableValue<T>::SetMyData(const SaveDataHolder& loadedData) {
  const Json record = Json::Parse(loadedData.jsondata, loadedData.name);
  if (!record.IsObject()) record.Fail("expected an object");
  const Json* value = record.Find(kValueKey<T>);
  // Zero would pass for a value, and a lost level or balance would go unnoticed.
  if (!value || value->IsNull()) {
    record.Fail(fmt::format("\"{}\" is {}", kValueKey<T>, value ? "null" : "missing"));
  }
  // The value is converted and checked in a local first, so an entry that fails leaves the old
  // Value in place. A stored -1 fails for Count but loads for Yes.
  const T loaded = value->As<T>();
  if (isCount_ && loaded < T{}) record.Fail("expected 0 or more");
  this->Value = loaded;
}

template class SavableValue<int>;
template class SavableValue<bool>;
template class SavableValue<float>;
template class SavableValue<std::string>;

void IntValue::Add(int amount) {
  SetMyValue(SafeAdd(Value, amount));
}

void FloatValue::SetSavable(const std::pair<std::string, float>& pair) {
  if (pair.first == Name) SetMyValue(pair.second);
}

}  // namespace dorvent::core
