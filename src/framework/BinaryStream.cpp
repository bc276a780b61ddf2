/*
 * Gives byte access to a file through PosixFile at an explicit position. Each read or write uses
 * the stream's own position_ rather than the descriptor's offset, then advances it by the bytes
 * moved. Open and Create share OpenWith and differ only in their open flags.
 */
#include "framework/BinaryStream.h"

#include <fcntl.h>

#include <algorithm>

#include "framework/PosixFile.h"

namespace fw {
namespace {

// Nil for a nil item, a file that fails to open or whose size can't be read, or a folder.
BinaryStreamPtr OpenWith(const FolderItemPtr& file, int flags, bool writeable) {
  if (file == nullptr) return nullptr;
  auto f = std::make_unique<PosixFile>(PosixFile::Open(file->Path(), flags));
  if (!f->IsOpen() || f->Size() < 0) return nullptr;
  // Reading a folder's descriptor fails; refuse it here rather than at the first read.
  if (file->Directory()) return nullptr;
  return std::make_shared<BinaryStream>(std::move(f), writeable);
}

}  // namespace

BinaryStream::BinaryStream(std::unique_ptr<PosixFile> file, bool writeable)
    : file_(std::move(file)), writeable_(writeable) {}

BinaryStream::~BinaryStream() = default;

BinaryStreamPtr BinaryStream::Open(const FolderItemPtr& file, bool writeable) {
  return OpenWith(file, writeable ? O_RDWR : O_RDONLY, writeable);
}

BinaryStreamPtr BinaryStream::Create(const FolderItemPtr& file) {
  return OpenWith(file, O_RDWR | O_CREAT | O_TRUNC, true);
}

String BinaryStream::Read(int64_t count) {
  if (!file_->IsOpen() || count <= 0) return {};
  // Never allocate more than the file can give.
  const int64_t available = std::max<int64_t>(Length() - position_, 0);
  String bytes(static_cast<size_t>(std::min(count, available)), '\0');
  const ssize_t got = file_->ReadAt(bytes.data(), bytes.size(), position_);
  // A read error or nothing read leaves the position unchanged.
  if (got <= 0) return {};
  bytes.resize(static_cast<size_t>(got));
  position_ += got;
  return bytes;
}

int BinaryStream::ReadByte() {
  const String b = Read(1);
  return b.empty() ? -1 : static_cast<unsigned char>(b[0]);
}

bool BinaryStream::Write(const String& bytes) {
  if (!file_->IsOpen() || !writeable_) return false;
  if (!file_->WriteAllAt(bytes.data(), bytes.size(), position_)) return false;
  // The position moves only after the whole write succeeded.
  position_ += static_cast<int64_t>(bytes.size());
  return true;
}

bool BinaryStream::WriteByte(int value) {
  return Write(String(1, static_cast<char>(value & 0xFF)));
}

int64_t BinaryStream::Length() const {
  if (!file_->IsOpen()) return 0;
  return std::max<int64_t>(file_->Size(), 0);
}

void BinaryStream::Close() {
  file_->Close();
}

}  // namespace fw
