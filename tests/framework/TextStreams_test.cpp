/*
 * Reads and writes files in a scratch folder through TextInputStream and TextOutputStream. Reading
 * splits lines at LF, CRLF or a lone CR and hands back the remaining bytes untouched. Writing ends
 * each line with a chosen delimiter, "\n" unless set: Create empties the file, Append adds to it,
 * and Close reports whether everything written reached the file. Open, Create and Append give null
 * for a null item, a path that cannot be opened, or a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/TextInputStream.h"
#include "framework/TextOutputStream.h"
#include "support/ScratchDir.h"

namespace {

using fw::FolderItem;
using fw::TextInputStream;
using fw::TextOutputStream;
using testing_support::ScratchDir;

// Relies on EndOfFile turning true right after the last line, so a file that ends in a line end
// gives no extra empty line: "one\ntwo\n" gives two lines, not three.
std::vector<std::string> AllLines(const fw::TextInputStreamPtr& in) {
  std::vector<std::string> lines;
  while (!in->EndOfFile()) lines.push_back(in->ReadLine());
  return lines;
}

struct LineCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

// In "a\n\rb" the LF ends "a" and the lone CR then ends an empty line, giving three lines; only CR
// followed by LF counts as one line end.
const LineCase kLineCases[] = {
    {"LF", "one\ntwo\n", {"one", "two"}},
    {"CRLF", "one\r\ntwo\r\n", {"one", "two"}},
    {"CR", "one\rtwo\r", {"one", "two"}},
    {"mixed", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
    {"no final line end", "one\ntwo", {"one", "two"}},
    {"blank lines kept", "a\n\n\r\n\rb\n", {"a", "", "", "", "b"}},
    {"CR then LF is one end, LF then CR two", "a\n\rb", {"a", "", "b"}},
    {"only a line end", "\n", {""}},
    {"empty file", "", {}},
    {"NUL inside a line", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    {"UTF-8 untouched", "Grüße\r\n世界", {"Grüße", "世界"}},
};

TEST(TextInputStream, ReadLineAcceptsEveryLineEnd) {
  ScratchDir dir;
  for (const LineCase& c : kLineCases) {
    const auto in = TextInputStream::Open(FolderItem::FromPath(dir.Write("f", c.bytes)));
    ASSERT_NE(in, nullptr) << c.what;
    EXPECT_EQ(AllLines(in), c.lines) << c.what;
    // Reading past the end gives an empty string instead of failing.
    EXPECT_EQ(in->ReadLine(), "") << c.what;  // past the end
  }
}

TEST(TextInputStream, ReadAllGivesTheRestUnchanged) {
  ScratchDir dir;
  // The length 14 is needed because the literal holds a NUL; without it the string would stop at
  // "body". substr(6) skips "head\r\n", the six bytes ReadLine used up, both line-end bytes
  // included.
  const std::string bytes("head\r\nbody\0\r\xff\n", 14);
  const auto in = TextInputStream::Open(FolderItem::FromPath(dir.Write("f", bytes)));
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->ReadLine(), "head");
  EXPECT_EQ(in->ReadAll(), bytes.substr(6));
  EXPECT_TRUE(in->EndOfFile());
  EXPECT_EQ(in->ReadAll(), "");
  const auto again = TextInputStream::Open(FolderItem::FromPath(dir / "f"));
  EXPECT_EQ(again->ReadAll(), bytes);
  again->Close();
  // A closed stream reports end of file, and reads after Close give "".
  EXPECT_TRUE(again->EndOfFile());
  EXPECT_EQ(again->ReadLine(), "");
}

TEST(TextInputStream, OpenRefusesWhatCannotBeRead) {
  ScratchDir dir;
  EXPECT_EQ(TextInputStream::Open(nullptr), nullptr);
  EXPECT_EQ(TextInputStream::Open(FolderItem::FromPath(dir / "missing")), nullptr);
  // The scratch folder itself is a folder, not a file, so Open refuses it.
  EXPECT_EQ(TextInputStream::Open(FolderItem::FromPath(dir.Path())), nullptr);
}

TEST(TextOutputStream, WritesLinesWithTheChosenEnd) {
  ScratchDir dir;
  const auto file = FolderItem::FromPath(dir / "prefs");
  {
    const auto out = TextOutputStream::Create(file);
    ASSERT_NE(out, nullptr);
    out->WriteLine("");
    out->WriteLine("secret");
    out->Write("no end");
    EXPECT_TRUE(out->Close());
  }
  // WriteLine("") writes only the delimiter and Write adds no end, so the file has no final line
  // end.
  EXPECT_EQ(ScratchDir::Read(file->Path()), "\nsecret\nno end");
  {
    const auto out = TextOutputStream::Create(file);  // empties the old content
    out->SetDelimiter("\r\n");
    EXPECT_EQ(out->Delimiter(), "\r\n");
    out->WriteLine("QUIT");
  }  // closed by going away
  EXPECT_EQ(ScratchDir::Read(file->Path()), "QUIT\r\n");
  {
    const auto out = TextOutputStream::Append(file);
    out->WriteLine(std::string("x\0y", 3));
    EXPECT_TRUE(out->Close());
    // Closing twice still reports success; only a write after the close makes Close return false,
    // and those bytes never reach the file.
    EXPECT_TRUE(out->Close());
    out->Write("late");  // after Close: lost, and reported
    EXPECT_FALSE(out->Close());
  }
  // Append kept "QUIT\r\n", and the new stream ends its line with "\n" again, so the delimiter is
  // not kept from one stream to the next. The length 10 keeps the NUL.
  EXPECT_EQ(ScratchDir::Read(file->Path()), std::string("QUIT\r\nx\0y\n", 10));
}

TEST(TextOutputStream, LargeTextsArriveWhole) {
  ScratchDir dir;
  const auto file = FolderItem::FromPath(dir / "big");
  std::string expected;
  const auto out = TextOutputStream::Create(file);
  // Long output must arrive whole and in order, and read back as exactly 20000 lines.
  for (int i = 0; i < 20000; ++i) {
    const std::string line = "line " + std::to_string(i);
    out->WriteLine(line);
    expected += line + "\n";
  }
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(ScratchDir::Read(file->Path()), expected);
  const auto in = TextInputStream::Open(file);
  EXPECT_EQ(AllLines(in).size(), 20000u);
}

TEST(TextOutputStream, CreateFailsWhereNoFileCanBe) {
  ScratchDir dir;
  EXPECT_EQ(TextOutputStream::Create(nullptr), nullptr);
  // Missing parent folders are not created, so Create fails.
  EXPECT_EQ(TextOutputStream::Create(FolderItem::FromPath(dir / "no/such/folder/f")), nullptr);
  EXPECT_EQ(TextOutputStream::Create(FolderItem::FromPath(dir.Path())), nullptr);
  EXPECT_EQ(TextOutputStream::Append(FolderItem::FromPath(dir.Path())), nullptr);
}

}  // namespace
