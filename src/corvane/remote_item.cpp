/*
 * Tracks which fields of a configuration object have been asked for and logs the problems found,
 * so that a bad field costs a warning and not the whole object.
 */
#include "corvane/remote_item.h"

#include "platform/log.h"

namespace dorvent::corvane {

FieldVisitor::FieldVisitor(const Json& source) : source_(source) {
  for (const Json& member : source.members()) {
    unclaimed_.push_back(member.key());
  }
}

const Json* FieldVisitor::Claim(std::string_view name) {
  // Whatever is never claimed ends up reported as unknown.
  std::erase(unclaimed_, name);
  return source_.Find(name);
}

void FieldVisitor::ReportSkipped(const Json& field, std::string_view problem) {
  // Fail throws the error with its message; it is caught at once, just to log that text.
  try {
    field.Fail(problem);
  } catch (const DataError& error) {
    ReportSkipped(error);
  }
}

void FieldVisitor::ReportClamped(const Json& field, std::string_view problem) {
  try {
    field.Fail(problem);
  } catch (const DataError& error) {
    LogWarning("{} (clamped)", error.what());
  }
}

void FieldVisitor::ReportSkipped(const DataError& error) {
  LogWarning("{} (skipped)", error.what());
}

void FieldVisitor::ReportUnknownFields() const {
  for (const std::string& name : unclaimed_) {
    ReportSkipped(source_[name], "unknown field");
  }
}

}  // namespace dorvent::corvane
