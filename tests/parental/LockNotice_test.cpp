// What the parent is told where the lock cannot hold fully: nothing where the program makes X11
// windows on an X11 session; on a Wayland session that the desktop decides about the keyboard;
// with windows of another toolkit platform (a QT_QPA_PLATFORM the user set) that the lock does
// not work, and what to change.
#include "parental/LockNotice.h"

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
  pd::LockNotice::WriteTerminalLine(out);
  std::fclose(out);
  std::string written(text, size);
  std::free(text);
  return written;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

enum class Told { kNothing, kWayland, kDoesNotWork };

struct Case {
  bool wayland;
  std::string platform;
  Told told;
};
const Case kCases[] = {
    {false, "xcb", Told::kNothing},
    {false, "", Told::kNothing},  // asked before the toolkit runs
    {true, "xcb", Told::kWayland},
    {true, "", Told::kWayland},
    {true, "wayland", Told::kDoesNotWork},  // a session that sets QT_QPA_PLATFORM=wayland for all
    {true, "wayland-egl", Told::kDoesNotWork},
    {false, "wayland", Told::kDoesNotWork},
    {false, "offscreen", Told::kDoesNotWork},
    {true, "eglfs", Told::kDoesNotWork},
};

TEST(LockNotice, SaysWhereTheLockCannotHoldFully) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.wayland ? "Wayland" : "X11") + " session, platform \"" + c.platform + "\"");
    const std::string line = pd::LockNotice::TerminalLine(c.wayland, c.platform);
    const std::string note = pd::LockNotice::SecurityNote(c.wayland, c.platform);
    switch (c.told) {
      case Told::kNothing:
        EXPECT_EQ(line, "");
        EXPECT_EQ(note, "");
        break;
      case Told::kWayland:
        EXPECT_EQ(line, pd::kWaylandTerminalLine);
        EXPECT_EQ(note, pd::kWaylandSecurityNote);
        break;
      case Told::kDoesNotWork:
        // Plainly that it does not work, with which setting, and what to change.
        for (const std::string& text : {line, note}) {
          EXPECT_TRUE(Has(text, "does not work")) << text;
          EXPECT_TRUE(Has(text, "QT_QPA_PLATFORM=" + c.platform)) << text;
          EXPECT_TRUE(Has(text, "nset QT_QPA_PLATFORM or set it to xcb")) << text;
        }
        break;
    }
    // A terminal line names the program, on one line; nothing promises what a desktop does with
    // the request for the keyboard.
    if (!line.empty()) {
      EXPECT_EQ(line.rfind("pippadoon: ", 0), 0u) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    for (const std::string& text : {line, note}) EXPECT_FALSE(Has(text, "GNOME asks")) << text;
  }
  // The Wayland texts name the sessions that hold the lock fully.
  for (const char* text : {pd::kWaylandTerminalLine, pd::kWaylandSecurityNote}) {
    for (const char* part : {"Wayland", "GNOME on Xorg", "Plasma (X11)"})
      EXPECT_TRUE(Has(text, part)) << part;
  }
}

TEST(LockNotice, TheTerminalLineIsTheInstalledSessionsOnly) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.wayland ? "Wayland" : "X11") + " session, platform \"" + c.platform + "\"");
    auto session = std::make_shared<pf::FakeSessionKind>(c.wayland, c.platform);
    pf::SessionKind::Install(session);
    const std::string line = pd::LockNotice::TerminalLine(c.wayland, c.platform);
    EXPECT_EQ(TerminalOutput(), line.empty() ? "" : line + "\n");
    EXPECT_EQ(pd::LockNotice::SecurityNote(), pd::LockNotice::SecurityNote(c.wayland, c.platform));
    EXPECT_GE(session->Questions(), 2) << "the answers are the installed session kind's";
    testing_support::ResetPlatformServices();
  }
}

}  // namespace
