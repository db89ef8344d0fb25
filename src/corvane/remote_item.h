#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/data/json.h"

namespace dorvent::corvane {

class FieldVisitor;

/// A record that can be tuned remotely: plain fields with their defaults, the name under which a
/// cohort lists it, and a function that names each field.
///
///     struct GeneralConfig {
///       static constexpr std::string_view kName = "GeneralConfig";
///       bool UseCheckpointFS = false;
///       float EndFSDelay = 0.0f;
///
///       void VisitFields(corvane::FieldVisitor& field) {
///         field("UseCheckpointFS", UseCheckpointFS);
///         field("EndFSDelay", EndFSDelay);
///       }
///     };
template <class T>
concept RemoteItem = requires(T item, FieldVisitor& visitor) {
  { T::kName } -> std::convertible_to<std::string_view>;
  item.VisitFields(visitor);
};

/// Fills a record's fields from a JSON object. A field of the wrong type keeps its default; that,
/// and any member which the record lacks, is logged as a warning.
class FieldVisitor final {
 public:
  template <class Record>
  static void Fill(const engine::Json& source, Record& record) {
    FieldVisitor visitor(source);
    record.VisitFields(visitor);
    visitor.ReportUnknownFields();
  }

  /// The record as a cohort would hold it if it listed every field.
  template <class Record>
  static engine::Json Describe(Record record) {
    const engine::Json nothing = engine::Json::Object();
    FieldVisitor visitor(nothing);
    visitor.description_ = nothing;
    record.VisitFields(visitor);
    return *visitor.description_;
  }

  /// T is a bool, a number, a string, an enumeration (as its number), a record with its own
  /// VisitFields, or a vector of any of these.
  template <class T>
  void operator()(std::string_view name, T& field) {
    if (description_) description_->Set(name, Write(field));
    const engine::Json* delivered = Claim(name);
    if (!delivered) return;
    try {
      T value = field;
      Read(*delivered, value);
      field = std::move(value);
    } catch (const engine::DataError& error) {
      ReportSkipped(error);
    }
  }

  /// For a time that the player has to sit through: more than a minute is skipped as a mistake,
  /// and less than nothing is none.
  template <class T>
  void Wait(std::string_view name, T& seconds) {
    const T before = seconds;
    (*this)(name, seconds);
    if (seconds > 60) {
      seconds = before;
      ReportSkipped(source_[name], "expected at most 60 seconds");
    }
    if (seconds < 0) {
      seconds = 0;
      ReportClamped(source_[name], "expected no less than 0 seconds");
    }
  }

  /// For a number that would break the game outside that range (a delay that comes round in every
  /// frame, a reward that overflows, a count below 0): one outside it is taken to the nearer end of
  /// the range, and logged. Of a list, each item is.
  template <class T>
  void Within(std::string_view name, T& value, std::type_identity_t<T> least,
              std::type_identity_t<T> most) {
    (*this)(name, value);
    if (least <= value && value <= most) return;
    value = std::clamp(value, least, most);
    ReportClamped(source_[name], fmt::format("expected from {} to {}", least, most));
  }

  template <class T>
  void Within(std::string_view name, std::vector<T>& list, std::type_identity_t<T> least,
              std::type_identity_t<T> most) {
    (*this)(name, list);
    int outside = 0;
    for (T& value : list) {
      if (least <= value && value <= most) continue;
      value = std::clamp(value, least, most);
      ++outside;
    }
    if (outside == 0) return;
    ReportClamped(source_[name], fmt::format("expected items from {} to {}, of which {} were not",
                                             least, most, outside));
  }

  static void ReportSkipped(const engine::DataError& error);

 private:
  /// Throws DataError unless `source` is an object.
  explicit FieldVisitor(const engine::Json& source);

  template <class T>
  static void Read(const engine::Json& source, T& value) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(source.As<int>());
    } else if constexpr (requires(FieldVisitor& visitor) { value.VisitFields(visitor); }) {
      Fill(source, value);
    } else {
      value = source.As<T>();
    }
  }

  template <class T>
  static void Read(const engine::Json& source, std::vector<T>& list) {
    list.clear();
    for (const engine::Json& item : source.items()) {
      T value{};
      Read(item, value);
      list.push_back(std::move(value));
    }
  }

  template <class T>
  static engine::Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::constructible_from<engine::Json, T>) {
      return value;
    } else {
      return Describe(value);
    }
  }

  template <class T>
  static engine::Json Write(const std::vector<T>& list) {
    engine::Json items = engine::Json::Array();
    for (const T& item : list) {
      items.Append(Write(item));
    }
    return items;
  }

  static void ReportSkipped(const engine::Json& field, std::string_view problem);
  static void ReportClamped(const engine::Json& field, std::string_view problem);
  const engine::Json* Claim(std::string_view name);
  void ReportUnknownFields() const;

  const engine::Json& source_;
  std::vector<std::string> unclaimed_;
  std::optional<engine::Json> description_;
};

}  // namespace dorvent::corvane
