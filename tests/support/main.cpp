#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/log.h"
#include "support/expected_errors.h"

int main(int argc, char** argv) {
  using dorvent::platform::Severity;

  // Mesa keeps memory in its globals, which would look leaked once the last window had unloaded it.
  dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);

  testing::InitGoogleMock(&argc, argv);
  const dorvent::platform::LogListener failOnErrors([](Severity severity, std::string_view line) {
    if (severity == Severity::Error && !dorvent::test::ExpectedError::Claim(line)) {
      ADD_FAILURE() << "The game logged an error: " << line;
    }
  });
  return RUN_ALL_TESTS();
}
