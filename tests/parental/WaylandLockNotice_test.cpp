// The terminal line of the Wayland notice: written at start on a Wayland session only.
#include "parental/WaylandLockNotice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fakes/FakeSessionKind.h"
#include "parental/ParentalTexts.h"
#include "support/PlatformServices.h"

namespace {

// What WriteTerminalLine writes, in a stream of its own.
std::string TerminalOutput() {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = ::open_memstream(&text, &size);
  if (out == nullptr) return "(no stream)";
  pd::WaylandLockNotice::WriteTerminalLine(out);
  std::fclose(out);
  std::string written(text, size);
  std::free(text);
  return written;
}

TEST(WaylandLockNotice, OneTerminalLineOnAWaylandSessionOnly) {
  for (bool wayland : {true, false}) {
    SCOPED_TRACE(wayland ? "Wayland session" : "X11 session");
    auto session = std::make_shared<pf::FakeSessionKind>(wayland);
    pf::SessionKind::Install(session);
    EXPECT_EQ(pd::WaylandLockNotice::Due(), wayland);
    EXPECT_EQ(TerminalOutput(), wayland ? std::string(pd::kWaylandTerminalLine) + "\n" : "");
    EXPECT_GE(session->Questions(), 1) << "the answer is the installed session kind's";
    testing_support::ResetPlatformServices();
  }
  // The line names the program, the condition and the sessions that hold the lock fully, on
  // one line.
  const std::string line = pd::kWaylandTerminalLine;
  EXPECT_EQ(line.rfind("pippadoon: ", 0), 0u);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  for (const char* part : {"Wayland", "GNOME on Xorg", "Plasma (X11)"})
    EXPECT_NE(line.find(part), std::string::npos) << part;
}

}  // namespace
