// The preferences file through the application object: real files in a temporary folder,
// written by App::savePrefs and read by App::loadPrefs.
#include "app/PreferencesFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "platform/lock/PasswordHash.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A fresh folder with an App whose preferences file lives in it.
class PrefsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Minimum);
    dir_ = fs::path(testing_support::TestHome()) / ".config" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / pd::PreferencesFile::kFileName;
    app_.prefFileLocation = fw::FolderItem::FromPath(file_.string());
  }

  // Loads the file into a second, fresh App, as the next start would.
  pd::PDPreferences LoadFresh() {
    pd::App next;
    next.prefFileLocation = app_.prefFileLocation;
    EXPECT_TRUE(next.loadPrefs());
    return next.PDActivePreferences;
  }

  fs::path dir_;
  fs::path file_;
  pd::App app_;
};

pd::PDPreferences AllSwitches(bool on) {
  pd::PDPreferences p;
  p.writeEnabled = p.drawEnabled = p.paintEnabled = p.musicEnabled = p.gamesEnabled = on;
  p.calculatorEnabled = p.dictionaryEnabled = p.allowPrinting = p.soundEnabled = on;
  p.startupAutomatically = p.speechHints = p.flashcardsEnabled = p.UseStandardSecurity = on;
  p.UseEnhancedSecurity = p.KidFriendlyCursor = p.cameraEnabled = on;
  return p;
}

}  // namespace

// Every field survives a save and a load: each switch alone, all on, all off, and texts
// that are empty, non-ASCII or long.
TEST_F(PrefsFileTest, RoundTripRestoresEveryField) {
  std::vector<pd::PDPreferences> records = {AllSwitches(false), AllSwitches(true)};
  bool pd::PDPreferences::*switches[] = {
      &pd::PDPreferences::writeEnabled,        &pd::PDPreferences::drawEnabled,
      &pd::PDPreferences::paintEnabled,        &pd::PDPreferences::musicEnabled,
      &pd::PDPreferences::gamesEnabled,        &pd::PDPreferences::calculatorEnabled,
      &pd::PDPreferences::dictionaryEnabled,   &pd::PDPreferences::allowPrinting,
      &pd::PDPreferences::soundEnabled,        &pd::PDPreferences::startupAutomatically,
      &pd::PDPreferences::speechHints,         &pd::PDPreferences::flashcardsEnabled,
      &pd::PDPreferences::UseStandardSecurity, &pd::PDPreferences::UseEnhancedSecurity,
      &pd::PDPreferences::KidFriendlyCursor,   &pd::PDPreferences::cameraEnabled};
  for (auto field : switches) {
    pd::PDPreferences only;
    only.*field = true;
    records.push_back(only);
  }
  const char* names[] = {"", "Hello Mia!", "Grüße, Zoë — 你好 🦊", "  spaces kept  "};
  const std::string longName(300, 'x');
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    pd::PDPreferences& rec = records[i];
    rec.childName = i < std::size(names) ? names[i] : "Welcome " + std::to_string(i);
    if (i == 4) rec.childName = longName;
    app_.PDActivePreferences = rec;
    ASSERT_TRUE(app_.SetParentPassword("secret" + std::to_string(i)));
    ASSERT_TRUE(app_.savePrefs());
    pd::PDPreferences loaded = LoadFresh();
    rec.parentPassword = app_.PDActivePreferences.parentPassword;
    EXPECT_EQ(loaded, rec);
  }
}

TEST_F(PrefsFileTest, FileHasExactLinesAndKeysInOrder) {
  app_.PDActivePreferences = AllSwitches(false);
  app_.PDActivePreferences.KidFriendlyCursor = true;
  app_.PDActivePreferences.flashcardsEnabled = true;
  ASSERT_TRUE(app_.SetParentPassword("pw"));
  ASSERT_TRUE(app_.savePrefs());
  const std::string text = ReadFile(file_);
  const std::string expectedTail =
      "writeEnabled=FALSE\ndrawEnabled=FALSE\npaintEnabled=FALSE\nmusicEnabled=FALSE\n"
      "gamesEnabled=FALSE\ncalculatorEnabled=FALSE\ndictionaryEnabled=FALSE\nallowPrinting=FALSE\n"
      "soundEnabled=FALSE\nstartupAutomatically=FALSE\nspeechHints=FALSE\nflashcards=TRUE\n"
      "kidCursor=TRUE\nuseStandardSecurity=FALSE\nuseEnhancedSecurity=FALSE\ncameraEnabled=FALSE\n";
  ASSERT_GT(text.size(), expectedTail.size());
  EXPECT_EQ(text.substr(text.size() - expectedTail.size()), expectedTail);
  // An empty welcome message is an empty first line; line 2 is the hash, never the password.
  EXPECT_EQ(text.rfind("\n$argon2id$", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
  // No line is the password (the hash's own letters may end in "pw").
  EXPECT_EQ(("\n" + text).find("\npw\n"), std::string::npos);
}

TEST_F(PrefsFileTest, TwoSavesLeaveOneFileOfTheSecondStateReadableOnlyByTheUser) {
  app_.PDActivePreferences = AllSwitches(true);
  app_.PDActivePreferences.childName = "First";
  ASSERT_TRUE(app_.SetParentPassword("one"));
  ASSERT_TRUE(app_.savePrefs());
  app_.PDActivePreferences = AllSwitches(false);
  app_.PDActivePreferences.childName = "Second";
  ASSERT_TRUE(app_.SetParentPassword("two"));
  ASSERT_TRUE(app_.savePrefs());

  const std::vector<std::string> lines = Lines(ReadFile(file_));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "Second");
  EXPECT_EQ(lines[2], "writeEnabled=FALSE");
  // Nothing but the file itself is left in the folder (no temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  struct stat st {};
  ASSERT_EQ(::stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  pd::App next;
  next.prefFileLocation = app_.prefFileLocation;
  ASSERT_TRUE(next.loadPrefs());
  EXPECT_TRUE(next.CheckParentPassword("two"));
  EXPECT_FALSE(next.CheckParentPassword("one"));
}

// Files as a parent, an older version or damage may leave them. Each row: the file's text
// and what the record must hold afterwards.
TEST_F(PrefsFileTest, ReadsShortEmptyAndDamagedFilesPositionally) {
  const std::string allTrue =
      "writeEnabled=TRUE\ndrawEnabled=TRUE\npaintEnabled=TRUE\nmusicEnabled=TRUE\ngamesEnabled=TRUE\n"
      "calculatorEnabled=TRUE\ndictionaryEnabled=TRUE\nallowPrinting=TRUE\nsoundEnabled=TRUE\n"
      "startupAutomatically=TRUE\nspeechHints=TRUE\nflashcards=TRUE\nkidCursor=TRUE\n"
      "useStandardSecurity=TRUE\nuseEnhancedSecurity=TRUE\n";
  struct Row {
    const char* what;
    std::string text;
    std::function<void(pd::PDPreferences&)> expect;  // applied to an all-false record
  };
  auto allOn = [](pd::PDPreferences& p) { p = AllSwitches(true); };
  const Row rows[] = {
      {"empty file", "", [](pd::PDPreferences&) {}},
      {"one line", "Hi there", [](pd::PDPreferences& p) { p.childName = "Hi there"; }},
      {"17 lines: camera missing", "Hi\npw\n" + allTrue,
       [&](pd::PDPreferences& p) {
         allOn(p);
         p.cameraEnabled = false;
         p.childName = "Hi";
         p.parentPassword = "pw";
       }},
      {"18 lines and extra lines ignored",
       "Hi\npw\n" + allTrue + "cameraEnabled=TRUE\nwriteEnabled=FALSE\njunk\n",
       [&](pd::PDPreferences& p) {
         allOn(p);
         p.childName = "Hi";
         p.parentPassword = "pw";
       }},
      {"CR LF line ends", "Hi\r\npw\r\nwriteEnabled=TRUE\r\ndrawEnabled=TRUE\r\n",
       [](pd::PDPreferences& p) {
         p.childName = "Hi";
         p.parentPassword = "pw";
         p.writeEnabled = p.drawEnabled = true;
       }},
      {"CR line ends, no final line end", "Hi\rpw\rwriteEnabled=TRUE\rdrawEnabled=TRUE",
       [](pd::PDPreferences& p) {
         p.childName = "Hi";
         p.parentPassword = "pw";
         p.writeEnabled = p.drawEnabled = true;
       }},
      {"blank after TRUE", "\n\nwriteEnabled=TRUE \n", [](pd::PDPreferences&) {}},
      {"blank before key", "\n\n writeEnabled=TRUE\n", [](pd::PDPreferences&) {}},
      {"another word", "\n\nwriteEnabled=YES\n", [](pd::PDPreferences&) {}},
      {"lower case", "\n\nwriteenabled=true\n", [](pd::PDPreferences&) {}},
      {"TRUE form on the wrong line", "\n\ndrawEnabled=TRUE\ndrawEnabled=FALSE\n", [](pd::PDPreferences&) {}},
      {"line 4 alone decides drawEnabled", "\n\ndrawEnabled=TRUE\ndrawEnabled=TRUE\n",
       [](pd::PDPreferences& p) { p.drawEnabled = true; }},
      {"line 15 is the big cursor", "\n\n\n\n\n\n\n\n\n\n\n\n\n\nkidCursor=TRUE\n",
       [](pd::PDPreferences& p) { p.KidFriendlyCursor = true; }},
      {"line 16 is standard security", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nuseStandardSecurity=TRUE\n",
       [](pd::PDPreferences& p) { p.UseStandardSecurity = true; }},
      {"line 17 is enhanced security", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nuseEnhancedSecurity=TRUE\n",
       [](pd::PDPreferences& p) { p.UseEnhancedSecurity = true; }},
      {"security keys in the record's order read false",
       "\n\n\n\n\n\n\n\n\n\n\n\n\n\nuseStandardSecurity=TRUE\nuseEnhancedSecurity=TRUE\nkidCursor=TRUE\n",
       [](pd::PDPreferences&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WriteFile(file_, row.text);
    // Every field is assigned on every read: nothing keeps a value from before.
    app_.PDActivePreferences = AllSwitches(true);
    app_.PDActivePreferences.childName = "stale";
    app_.PDActivePreferences.parentPassword = "stale";
    ASSERT_TRUE(app_.loadPrefs());
    pd::PDPreferences expected;
    row.expect(expected);
    EXPECT_EQ(app_.PDActivePreferences, expected);
  }
}

TEST_F(PrefsFileTest, MissingOrUnreadableFileLeavesTheRecordAlone) {
  app_.PDActivePreferences.childName = "kept";
  EXPECT_FALSE(app_.loadPrefs());  // no file yet
  app_.prefFileLocation = nullptr;
  EXPECT_FALSE(app_.loadPrefs());
  EXPECT_EQ(app_.PDActivePreferences.childName, "kept");
}

TEST_F(PrefsFileTest, StartupAutomaticallySurvivesSaves) {
  WriteFile(file_, "\n\n\n\n\n\n\n\n\n\n\nstartupAutomatically=TRUE\n");
  ASSERT_TRUE(app_.loadPrefs());
  ASSERT_TRUE(app_.PDActivePreferences.startupAutomatically);
  // The parents' settings copy every field but this one before saving.
  app_.PDActivePreferences.writeEnabled = true;
  ASSERT_TRUE(app_.savePrefs());
  ASSERT_TRUE(app_.savePrefs());
  EXPECT_EQ(Lines(ReadFile(file_))[11], "startupAutomatically=TRUE");
  EXPECT_TRUE(LoadFresh().startupAutomatically);
}

// A password kept in plain text by an older file is accepted, ignoring letter case, and the
// next save replaces it by its hash, which accepts the same entries.
TEST_F(PrefsFileTest, LegacyPlainPasswordIsAcceptedAndRehashedAtSave) {
  WriteFile(file_, "Hi\nTulip42\nwriteEnabled=TRUE\n");
  ASSERT_TRUE(app_.loadPrefs());
  struct Case {
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{"Tulip42", true}, {"tulip42", true}, {"TULIP42", true},
                        {"Tulip4", false}, {"", false},       {"Tulip42 ", false}};
  auto checkAll = [&](const pd::App& app) {
    for (const Case& c : cases) EXPECT_EQ(app.CheckParentPassword(c.typed), c.accepted) << c.typed;
  };
  checkAll(app_);
  ASSERT_TRUE(app_.savePrefs());
  const std::vector<std::string> lines = Lines(ReadFile(file_));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_TRUE(pf::PasswordHash::IsHash(lines[1])) << lines[1];
  EXPECT_EQ(ReadFile(file_).find("ulip"), std::string::npos);
  pd::App next;
  next.prefFileLocation = app_.prefFileLocation;
  ASSERT_TRUE(next.loadPrefs());
  checkAll(next);
  EXPECT_TRUE(next.PDActivePreferences.writeEnabled);
}

TEST_F(PrefsFileTest, EmptyStoredPasswordMatchesOnlyAnEmptyEntry) {
  WriteFile(file_, "Hi\n");
  ASSERT_TRUE(app_.loadPrefs());
  EXPECT_TRUE(app_.CheckParentPassword(""));
  EXPECT_FALSE(app_.CheckParentPassword("x"));
  ASSERT_TRUE(app_.savePrefs());
  pd::App next;
  next.prefFileLocation = app_.prefFileLocation;
  ASSERT_TRUE(next.loadPrefs());
  EXPECT_TRUE(pf::PasswordHash::IsHash(next.PDActivePreferences.parentPassword));
  EXPECT_TRUE(next.CheckParentPassword(""));
  EXPECT_FALSE(next.CheckParentPassword("x"));
}

// A line end inside the welcome message would shift every following line.
TEST_F(PrefsFileTest, LineEndsInTheWelcomeMessageBecomeSpaces) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Hello\nMia", "Hello Mia"}, {"Hello\r\nMia", "Hello Mia"}, {"A\rB\n\nC", "A B  C"}, {"\n", " "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    app_.PDActivePreferences = AllSwitches(true);
    app_.PDActivePreferences.childName = c.typed;
    ASSERT_TRUE(app_.SetParentPassword("pw"));
    ASSERT_TRUE(app_.savePrefs());
    EXPECT_EQ(Lines(ReadFile(file_)).size(), 18u);
    pd::PDPreferences loaded = LoadFresh();
    EXPECT_EQ(loaded.childName, c.stored);
    EXPECT_TRUE(loaded.cameraEnabled);
  }
}

// A save that cannot write is reported, and the file that was there stays as it was.
TEST_F(PrefsFileTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  app_.PDActivePreferences.childName = "Old";
  ASSERT_TRUE(app_.SetParentPassword("pw"));
  ASSERT_TRUE(app_.savePrefs());
  const std::string before = ReadFile(file_);

  pd::App other;
  other.PDActivePreferences.childName = "New";
  EXPECT_FALSE(other.savePrefs());  // no location at all
  // A location whose folder is a regular file cannot be created, not even by root.
  other.prefFileLocation = fw::FolderItem::FromPath((file_ / "inside").string());
  EXPECT_FALSE(other.savePrefs());
  // The location is a folder: the rename over it fails.
  fs::create_directories(dir_ / "folder");
  other.prefFileLocation = fw::FolderItem::FromPath((dir_ / "folder").string());
  EXPECT_FALSE(other.savePrefs());
  EXPECT_EQ(ReadFile(file_), before);
}
