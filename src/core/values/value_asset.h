#pragma once

#include <string>
#include <utility>

#include "core/values/save_data_holder.h"
#include "engine/async/callbacks.h"
#include "engine/math/math.h"

namespace dorvent::core {

/// How a value starts a run. Whether it is saved is decided by the save list alone.
enum class Savable {
  No,     ///< An int or a text starts at its default; anything else at zero or false.
  Yes,    ///< It starts at its default.
  Count,  ///< As Yes, for an int that is never negative: a save that says otherwise is damaged.
};

/// A named value that many components share and that outlives every scene.
template <class T>
class ValueAsset {
 public:
  ValueAsset(std::string name, T initialValue)
      : Name(std::move(name)), Value(std::move(initialValue)) {}
  ValueAsset(const ValueAsset&) = delete;
  ValueAsset& operator=(const ValueAsset&) = delete;

  const T& MyValue() const { return Value; }

  /// Stores the value and tells every subscriber, even if it is the same as before.
  void SetMyValue(T value) {
    Value = value;
    MyValueChanged.Invoke(std::move(value));
  }

  const std::string Name;
  T Value;  ///< Writing it directly, as loading and resetting do, tells nobody.
  Callbacks<T> MyValueChanged;
};

/// A value that can be put on the save list. T is int, bool, float or std::string.
template <class T>
class SavableValue : public ValueAsset<T>, public ISaveDataHolderJson {
 public:
  explicit SavableValue(std::string name, T defaultValue = {}, Savable savable = Savable::No);

  SaveDataHolder GetMyData() const override { return EntryFor(this->Value); }
  void SetMyData(const SaveDataHolder& loadedData) override;
  void ResetMyData() override { this->Value = defaultValue; }
  /// What would be saved if it held that value.
  SaveDataHolder EntryFor(const T& value) const;

  const T defaultValue;

 private:
  bool isCount_;
};

extern template class SavableValue<int>;
extern template class SavableValue<bool>;
extern template class SavableValue<float>;
extern template class SavableValue<std::string>;

class IntValue final : public SavableValue<int> {
 public:
  using SavableValue::SavableValue;

  /// SetMyValue with the sum, which stops at the ends of the range. Not for the balance: see
  /// Wallet.
  void Add(int amount);
  void AutoIncreaseByOne() { Add(1); }
};

class BoolValue final : public SavableValue<bool> {
 public:
  using SavableValue::SavableValue;
};

class FloatValue final : public SavableValue<float> {
 public:
  using SavableValue::SavableValue;

  std::pair<std::string, float> GetSavableData() const { return {Name, Value}; }
  /// SetMyValue, if the pair bears this value's name.
  void SetSavable(const std::pair<std::string, float>& pair);
};

class StringValue final : public SavableValue<std::string> {
 public:
  using SavableValue::SavableValue;
};

class Vector3Value final : public ValueAsset<Vec3> {
 public:
  explicit Vector3Value(std::string name) : ValueAsset(std::move(name), Vec3(0)) {}
};

/// A setting of a component that is either a constant of its own or a shared value.
template <class T>
struct ReferenceValue {
  bool UseConstant = true;
  T ConstantValue{};
  ValueAsset<T>* Variable = nullptr;  ///< Needed unless UseConstant.

  T Value() const { return UseConstant ? ConstantValue : Variable->Value; }

  void SetValue(T value) {
    if (UseConstant) {
      ConstantValue = value;
    } else {
      Variable->SetMyValue(value);
    }
  }
};

using IntReferenceValue = ReferenceValue<int>;
using FloatReferenceValue = ReferenceValue<float>;

}  // namespace dorvent::core
