// Each test process gets its own HOME, XDG folders and XDG_RUNTIME_DIR (mode 0700) in a
// fresh temporary directory, so no test touches a real user's files or settings.
#pragma once

#include <string>

namespace testing_support {

// The temporary home of this test process (set up by the test main).
const std::string& TestHome();
// Creates the temporary home and points the environment at it. Called once by main().
void SetUpTestHome();
// Removes it again.
void TearDownTestHome();

// The source and binary trees, for fixtures and helper programs.
std::string SourceDir();
std::string BinaryDir();

}  // namespace testing_support
