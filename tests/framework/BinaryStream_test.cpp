/*
 * Tests of BinaryStream on files in a scratch folder. They check that every byte value survives a
 * write and read-back, how position, reads and writes behave at and past the end and after Close,
 * that a stream opened without write access refuses writes, and that Open and Create return null
 * for anything that is not a usable file.
 */
#include "framework/BinaryStream.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace {

using fw::BinaryStream;
using fw::FolderItem;
using testing_support::ScratchDir;

// Builds the 256 byte values 0 to 255 in order.
std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes;
}

TEST(BinaryStream, EveryByteValueRoundTrips) {
  ScratchDir dir;
  const auto file = FolderItem::FromPath(dir / "camera.prefs");
  // 256 + 3 + 256 = 515 bytes, with a run of NULs between the two full sets.
  const std::string bytes = AllBytes() + std::string(3, '\0') + AllBytes();
  {
    const auto out = BinaryStream::Create(file);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->Write(bytes));
    EXPECT_EQ(out->Position(), static_cast<int64_t>(bytes.size()));
    out->Close();
  }
  // Read back outside the stream after Close, which shows the bytes reached the file.
  EXPECT_EQ(ScratchDir::Read(file->Path()), bytes);  // as another reader sees it
  const auto in = BinaryStream::Open(file);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->Length(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(in->Read(in->Length()), bytes);
  EXPECT_TRUE(in->EndOfFile());
}

TEST(BinaryStream, PositionsBytesAndEnds) {
  ScratchDir dir;
  const auto file = FolderItem::FromPath(dir.Write("f", std::string("\0\x7f\x80\xff", 4)));
  // This stream is opened with true and accepts writes below, while the stream opened without it
  // at 721 refuses them.
  const auto s = BinaryStream::Open(file, true);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ReadByte(), 0);
  EXPECT_EQ(s->ReadByte(), 0x7f);
  EXPECT_EQ(s->ReadByte(), 0x80);
  EXPECT_EQ(s->ReadByte(), 0xff);
  EXPECT_TRUE(s->EndOfFile());
  // Past the end, ReadByte gives -1 and Read gives an empty string.
  EXPECT_EQ(s->ReadByte(), -1);
  EXPECT_EQ(s->Read(10), "");
  s->SetPosition(1);
  EXPECT_EQ(s->Read(1000), std::string("\x7f\x80\xff"));  // fewer at the end
  s->SetPosition(2);
  // 0x141 is stored as its low byte, 0x41, at position 2.
  EXPECT_TRUE(s->WriteByte(0x141));  // the low 8 bits
  EXPECT_TRUE(s->Write("xyz"));      // overwrites one byte and grows the file by two
  // After the byte at 2 the position is 3, so "xyz" overwrites position 3 and adds positions 4 and
  // 5, giving length 6.
  EXPECT_EQ(s->Length(), 6);
  // A negative position is clamped to 0.
  s->SetPosition(-5);
  EXPECT_EQ(s->Position(), 0);
  EXPECT_EQ(s->Read(6), std::string("\0\x7f\x41xyz", 6));
  s->Close();
  // After Close the stream reports length 0, reads nothing and refuses writes.
  EXPECT_EQ(s->Length(), 0);
  EXPECT_EQ(s->Read(1), "");
  EXPECT_FALSE(s->Write("x"));
}

TEST(BinaryStream, ReadOnlyStreamsRefuseWrites) {
  ScratchDir dir;
  const auto s = BinaryStream::Open(FolderItem::FromPath(dir.Write("f", "abc")));
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Write("x"));
  EXPECT_FALSE(s->WriteByte(1));
  EXPECT_EQ(ScratchDir::Read(dir / "f"), "abc");
}

TEST(BinaryStream, OpenRefusesWhatIsNoFile) {
  ScratchDir dir;
  EXPECT_EQ(BinaryStream::Open(nullptr), nullptr);
  EXPECT_EQ(BinaryStream::Open(FolderItem::FromPath(dir / "missing")), nullptr);
  EXPECT_EQ(BinaryStream::Open(FolderItem::FromPath(dir.Path())), nullptr);
  // Create also returns null for a folder and for a path whose parent is missing.
  EXPECT_EQ(BinaryStream::Create(FolderItem::FromPath(dir.Path())), nullptr);
  EXPECT_EQ(BinaryStream::Create(FolderItem::FromPath(dir / "no/f")), nullptr);
}

}  // namespace
