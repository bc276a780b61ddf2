// Writings read from the Write folder: what is a writing, the caps on its bytes and style runs
// with the reason the drawer shows, and the rule for text from outside, which shortens what
// the field shows and never the file.
#include "documents/WritingFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/OutsideText.h"
#include "framework/StyledDocument.h"
#include "support/ScratchDir.h"

namespace {

using pd::DocumentFolder;
using pd::WritingFile;
using testing_support::ScratchDir;

// Builds the serialized form of a styled document with `runs` runs of the same `text`, plain on
// even indices and bold on odd ones, so neighbouring runs differ in style; e.g. Writing(2, "Once
// upon a time. ") holds 2 × 18 = 36 plain characters, the Story case's shownCharacters.
std::string Writing(size_t runs, const std::string& text) {
  fw::StyledDocument doc;
  for (size_t i = 0; i < runs; ++i) {
    fw::StyledRun r;
    r.text = text;
    r.font = "System";
    r.size = 14;
    r.bold = i % 2 == 1;
    doc.runs.push_back(r);
  }
  return doc.Serialize();
}

// Each case gives a file's bytes and expects whether it is read, whether it is shortened, the
// refusal text, and how many plain characters the loaded text shows.
TEST(WritingFile, ReadsWritingsWithinTheCapsAndSaysWhyOthersAreNone) {
  ScratchDir dir;
  const DocumentFolder folder((dir.Path() / "Write").string());
  const size_t unbroken = fw::OutsideText::kMaxUnbrokenCharacters;
  const struct {
    std::string name;
    std::string bytes;
    bool read;
    bool shortened;
    std::string refusal;
    size_t shownCharacters;
  } cases[] = {
      {"Story", Writing(2, "Once upon a time. "), true, false, "", 36},
      {"Rainbow", Writing(fw::StyledDocument::kMaxRuns, "a"), true, false, "", fw::StyledDocument::kMaxRuns},
      {"Too many runs", Writing(fw::StyledDocument::kMaxRuns + 1, "a"), false, false,
       "This writing can't be opened: it has more than 20000 changes of style.", 0},
      {"Hostile runs", Writing(200000, "a"), false, false,
       "This writing can't be opened: it is larger than 4 MB.", 0},
      {"Plain", "Dear diary", false, false, "This writing can't be opened: it is not a writing.", 0},
      {"Long word", Writing(1, std::string(unbroken * 3, 'x')), true, true, "", unbroken},
      {"Long story", Writing(3, std::string(100000, ' ')), true, true, "", fw::OutsideText::kMaxCharacters},
  };
  // Each case is written as Write/<name>, loaded by that name through the folder, and its file is
  // read back afterwards.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Write("Write/" + c.name, c.bytes);
    const WritingFile::Loaded loaded = WritingFile::Load(folder, c.name);
    // An ASSERT mismatch returns from the whole test, so the later cases are not run.
    ASSERT_EQ(loaded.styledText.has_value(), c.read);
    EXPECT_EQ(loaded.shortened, c.shortened);
    EXPECT_EQ(loaded.refusal, c.refusal);
    if (loaded.styledText) {
      // The loaded text is itself styled-text form, so it is parsed back to count what is shown;
      // "Long word" keeps kMaxUnbrokenCharacters of its run of three times that many.
      const auto doc = fw::StyledDocument::Parse(*loaded.styledText);
      ASSERT_TRUE(doc);
      EXPECT_EQ(doc->PlainText().size(), c.shownCharacters);
    }
    EXPECT_EQ(ScratchDir::Read(path), c.bytes) << "the file stays as it was";
  }
  // A name with no file behind it is refused with its own reason.
  EXPECT_EQ(WritingFile::Load(folder, "Missing").refusal, "This writing can't be opened: it is gone.");
}

}  // namespace
