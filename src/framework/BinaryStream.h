// Reading and writing a file as bytes at a position. Byte-safe: every byte value,
// NUL included, goes in and out of String unchanged.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/FolderItem.h"
#include "framework/Types.h"

namespace fw {

class PosixFile;
class BinaryStream;
using BinaryStreamPtr = std::shared_ptr<BinaryStream>;

class BinaryStream {
 public:
  // An existing file, for reading (and writing when `writeable`); nil on failure.
  static BinaryStreamPtr Open(const FolderItemPtr& file, bool writeable = false);
  // A new, empty file for reading and writing (an existing one is emptied); nil on failure.
  static BinaryStreamPtr Create(const FolderItemPtr& file);

  ~BinaryStream();
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;

  // Up to `count` bytes from the position on (fewer at the end); the position moves past them.
  String Read(int64_t count);
  // The byte at the position (0..255), or -1 at the end.
  int ReadByte();
  // Writes at the position (growing the file as needed) and moves past the bytes. False
  // when the stream is not writeable, closed, or the write failed.
  bool Write(const String& bytes);
  bool WriteByte(int value);  // the low 8 bits of `value`

  int64_t Position() const { return position_; }
  void SetPosition(int64_t position) { position_ = position < 0 ? 0 : position; }
  int64_t Length() const;  // 0 once closed
  // At or past the end. Not named EOF: that is a macro of the C library.
  bool EndOfFile() const { return position_ >= Length(); }
  void Close();

  BinaryStream(std::unique_ptr<PosixFile> file, bool writeable);

 private:
  std::unique_ptr<PosixFile> file_;
  bool writeable_;
  int64_t position_ = 0;
};

}  // namespace fw
