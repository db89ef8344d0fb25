#include "corvane/remote_item.h"

#include "platform/log.h"

namespace dorvent::corvane {

FieldVisitor::FieldVisitor(const Json& source) : source_(source) {
  for (const Json& member : source.members()) {
    unclaimed_.push_back(member.key());
  }
}

const Json* FieldVisitor::Claim(std::string_view name) {
  std::erase(unclaimed_, name);
  return source_.Find(name);
}

void FieldVisitor::ReportSkipped(const DataError& error) {
  LogWarning("{} (skipped)", error.what());
}

void FieldVisitor::ReportUnknownFields() const {
  for (const std::string& name : unclaimed_) {
    try {
      source_[name].Fail("unknown field");
    } catch (const DataError& error) {
      ReportSkipped(error);
    }
  }
}

}  // namespace dorvent::corvane
