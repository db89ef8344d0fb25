#include <gmock/gmock.h>

#include "platform/log.h"
#include "support/expected_errors.h"

// Libraries stay loaded. Once the graphics driver was unloaded, its globals would look like leaks
// that no suppression can name.
extern "C" int dlclose(void*) noexcept {
  return 0;
}

int main(int argc, char** argv) {
  using dorvent::platform::Severity;

  testing::InitGoogleMock(&argc, argv);
  const dorvent::platform::LogListener failOnErrors([](Severity severity, std::string_view line) {
    if (severity == Severity::Error && !dorvent::test::ExpectedError::Claim(line)) {
      ADD_FAILURE() << "The game logged an error: " << line;
    }
  });
  return RUN_ALL_TESTS();
}
