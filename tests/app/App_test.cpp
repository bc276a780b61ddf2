/*
 * Tests the application object and the file types registered at start-up. Install makes an App the
 * object that Instance returns, and Instance returns null again once that App is destroyed.
 * Exceptions are swallowed, both by the unhandled-exception event and by the dispatch guard, which
 * counts each one it stops. The Open handler runs once, and its throw stays contained. The parent
 * password is kept only as a hash and compared without regard to letter case. FileTypes::Init
 * registers three types that can be found by name.
 */
#include "app/App.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/FileTypes.h"
#include "app/MenuBar1.h"
#include "framework/Dispatch.h"
#include "platform/lock/PasswordHash.h"

namespace {
// Counts the runs of the Open event's handler.
class OpeningApp : public pd::App {
 public:
  // Counts the handler's runs, so the test can check it ran exactly once even though it throws.
  int opened = 0;
  OpeningApp() {
    InstallEventHandler<void()>("Open", std::function<void()>([this] {
                                  ++opened;
                                  throw std::runtime_error("start-up failed half-way");
                                }));
  }
};
}  // namespace

TEST(App, InstalledObjectIsTheAccessorsAndSwallowsUnhandledExceptions) {
  // No App is installed yet; the check at the end of the test shows Instance is cleared when the
  // installed App is destroyed.
  EXPECT_EQ(pd::App::Instance(), nullptr);
  {
    pd::App app;
    app.SetMenuBar(&pd::MenuBar1::Instance());
    app.Install();
    EXPECT_EQ(pd::App::Instance(), &app);
    EXPECT_EQ(pd::App::Instance(), pd::App::Instance());
    EXPECT_EQ(app.GetMenuBar(), &pd::MenuBar1::Instance());
    // Every property starts empty.
    EXPECT_EQ(app.appVersion, "");
    EXPECT_EQ(app.docsFolder, nullptr);
    EXPECT_EQ(app.prefFileLocation, nullptr);
    EXPECT_EQ(app.cursOverlayWindow, nullptr);
    EXPECT_FALSE(app.firstStart || app.NEEDTORESTARTDOCK || app.UseMacCGEffects);
    EXPECT_EQ(app.PDActivePreferences, pd::PDPreferences{});

    // True means the exception counts as handled, so it goes no further.
    EXPECT_TRUE(app.Event_UnhandledException(std::make_exception_ptr(std::logic_error("x"))));
    // Through the dispatch guard: the handler ends where it threw and the next one runs.
    int before = fw::Dispatch::SwallowedCount();
    bool after = false;
    // Guard returns false when its body threw, and raises SwallowedCount by exactly one.
    EXPECT_FALSE(fw::Dispatch::Guard([&] {
      throw fw::NilObjectException("nil");
      // Never reached, because the throw ends the lambda; the next check confirms that after is
      // still false.
      after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(fw::Dispatch::SwallowedCount(), before + 1);
    // A body that runs to its end makes Guard return true.
    EXPECT_TRUE(fw::Dispatch::Guard([&] { after = true; }));
    EXPECT_TRUE(after);
    // A quit that does not come through QUITMethod is refused (it asks for the parent password).
    EXPECT_TRUE(app.Event_CancelClose());
  }
  EXPECT_EQ(pd::App::Instance(), nullptr);
}

TEST(App, FrameworkOpenRaisesTheKioskOpenEventOnce) {
  OpeningApp app;
  app.Install();
  int before = fw::Dispatch::SwallowedCount();
  app.Event_Open();  // what the framework raises when the loop starts
  EXPECT_EQ(app.opened, 1);
  EXPECT_EQ(fw::Dispatch::SwallowedCount(), before + 1);  // the throw stayed inside the guard
}

TEST(App, ParentPasswordIsStoredOnlyAsItsHashAndComparedIgnoringCase) {
  // Uses the lowest hashing cost for every hash this test makes.
  pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Minimum);
  pd::App app;
  EXPECT_TRUE(app.CheckParentPassword(""));  // a fresh record holds the empty password
  ASSERT_TRUE(app.SetParentPassword("Bear7"));
  EXPECT_TRUE(pf::PasswordHash::IsHash(app.PDActivePreferences.parentPassword));
  // The search leaves out the first letter, so a stored copy of the password in either letter case
  // would still be found.
  EXPECT_EQ(app.PDActivePreferences.parentPassword.find("ear7"), std::string::npos);
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {{"Bear7", true}, {"bear7", true}, {"BEAR7", true},
               {"Bear", false}, {"", false},     {"Bear7x", false}};
  // Upper- and lower-case variants are accepted; a prefix, the empty string and a longer string
  // are refused.
  for (const auto& c : cases) EXPECT_EQ(app.CheckParentPassword(c.typed), c.accepted) << c.typed;
}

TEST(FileTypes, RegistersTheThreeTypes) {
  pd::FileTypes::Init();
  pd::FileTypes::Init();  // a second start-up changes nothing
  const struct {
    std::shared_ptr<const fw::FileType> type;
    const char* name;
    const char* extensions;
    const char* macType;
    const char* creator;
  } rows[] = {{pd::FileTypes::pText(), "text", "", "TEXT", "R*ch"},
              {pd::FileTypes::pTextRichtext(), "text/richtext", ".rtx", "TEXT", "text"},
              {pd::FileTypes::pPref(), "pref", "", "pref", "????"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_NE(r.type, nullptr);
    // Looking a type up by name gives the same shared object as its accessor, even after Init ran
    // twice.
    EXPECT_EQ(r.type, fw::FileType::Find(r.name));
    EXPECT_EQ(r.type->Name, r.name);
    EXPECT_EQ(r.type->Extensions, r.extensions);
    EXPECT_EQ(r.type->MacType, r.macType);
    EXPECT_EQ(r.type->MacCreator, r.creator);
  }
  // A name that was never registered gives null.
  EXPECT_EQ(fw::FileType::Find("jpeg"), nullptr);
}
