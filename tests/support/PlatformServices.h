// The platform services of a test program. Every test program starts as the program does (the
// system's implementations, made on first use), except that the music keyboard's notes go to a
// recorder so that tests hear nothing. A test installs fakes through each interface's own
// Install/InstallFactory; its fixture's TearDown calls ResetPlatformServices, which takes back
// every fake of every interface, so no fixture keeps a list of what it installed.
#pragma once

namespace testing_support {

// What TestMain sets up before the first test.
void InstallTestPlatformServices();

// Back to what InstallTestPlatformServices set up: every fake, factory and maker a test
// installed is dropped (the resource fork and the speech output included).
void ResetPlatformServices();

}  // namespace testing_support
