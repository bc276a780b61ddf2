/*
 * Wraps one normalized path and answers each question with a fresh system call, caching nothing
 * about the file. Folder contents come from ListNames, which rereads the folder on every Count,
 * Item or Items call and counts those reads for the seam. A loop of Item over Count therefore
 * lists the folder once per step, and the folder may change in between. Children are made only
 * through Child, which refuses names that would leave the folder. Attributes live in the "user."
 * namespace of extended attributes.
 */
#include "framework/FolderItem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace fw {
namespace {

// The path without trailing separators ("/" stays "/").
String Normalized(String path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // "/a/b//" becomes "/a/b", and "///" becomes "/".
  return path;
}

// The folder reads of ListNames so far (FolderItemSeam).
std::atomic<int> listings{0};

// Names of the visible entries of a folder in byte order. Names starting with "." are
// hidden files by convention (and our own temporary files), so they are not listed.
std::vector<String> ListNames(const String& path) {
  // Counted before opening, so a folder that cannot be read still counts as one read.
  listings.fetch_add(1, std::memory_order_relaxed);
  std::vector<String> names;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    // This also skips "." and "..", so they never become children.
    if (entry->d_name[0] == '.') continue;
    names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  // Byte order puts "B" before "a" and "Z" before "b".
  std::sort(names.begin(), names.end());
  return names;
}

String AttributeKey(const String& name) {
  return "user." + name;
}

}  // namespace

FolderItem::FolderItem(String path) : path_(Normalized(std::move(path))) {}

FolderItemPtr FolderItem::FromPath(const String& path) {
  // A path with an embedded null byte is refused, because the C-string calls would see only the
  // part before it.
  if (path.empty() || path.find('\0') != String::npos) return nullptr;
  return std::make_shared<FolderItem>(path);
}

String FolderItem::Name() const {
  // "/a/b" gives "b", and a relative "b" with no slash gives itself.
  if (path_ == "/") return path_;
  const size_t slash = path_.rfind('/');
  return slash == String::npos ? path_ : path_.substr(slash + 1);
}

String FolderItem::DisplayName() const {
  return Name();
}

FolderItemPtr FolderItem::Parent() const {
  const size_t slash = path_.rfind('/');
  // A relative path without a slash has no parent; "/a" gives "/".
  if (path_ == "/" || slash == String::npos) return nullptr;
  return FromPath(slash == 0 ? "/" : path_.substr(0, slash));
}

FolderItemPtr FolderItem::Child(const String& name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != String::npos ||
      name.find('\0') != String::npos) {
    return nullptr;
  }
  // The root is handled separately so the child of "/" is "/x" and not "//x".
  return FromPath(path_ == "/" ? "/" + name : path_ + "/" + name);
}

bool FolderItem::Exists() const {
  // lstat does not follow a symbolic link, so a dangling link still exists; Directory uses stat
  // and follows it.
  struct stat st {};
  return ::lstat(path_.c_str(), &st) == 0;
}

bool FolderItem::Directory() const {
  struct stat st {};
  return ::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsWriteable() const {
  return ::access(path_.c_str(), W_OK) == 0;
}

bool FolderItem::IsRegularFile() const {
  struct stat st {};
  return ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FolderItem::Length() const {
  struct stat st {};
  // Gives 0 for a missing path, a folder or another non-regular file; a link to a regular file
  // gives the target's size.
  if (::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<int64_t>(st.st_size);
}

int FolderItem::Count() const {
  return static_cast<int>(ListNames(path_).size());
}

FolderItemPtr FolderItem::Item(int index) const {
  const std::vector<String> names = ListNames(path_);
  // Indexes start at 1: Item(1) is the first name in byte order, and 0 or anything past the count
  // gives nil.
  if (index < 1 || static_cast<size_t>(index) > names.size()) return nullptr;
  return Child(names[static_cast<size_t>(index) - 1]);
}

std::vector<FolderItemPtr> FolderItem::Items() const {
  std::vector<FolderItemPtr> items;
  for (const String& name : ListNames(path_)) {
    if (FolderItemPtr child = Child(name)) items.push_back(std::move(child));
  }
  return items;
}

bool FolderItem::CreateAsFolder() const {
  if (::mkdir(path_.c_str(), 0777) == 0) return true;
  // An existing folder counts as created; an existing file of that name fails.
  return errno == EEXIST && Directory();
}

bool FolderItem::Delete() const {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0) return false;
  // rmdir refuses a folder that is not empty; unlink removes a link itself, never its target.
  return S_ISDIR(st.st_mode) ? ::rmdir(path_.c_str()) == 0 : ::unlink(path_.c_str()) == 0;
}

bool FolderItem::SetAttribute(const String& name, const String& value) const {
  if (name.empty()) return false;
  // Flags 0 create the attribute or replace an existing value.
  return ::setxattr(path_.c_str(), AttributeKey(name).c_str(), value.data(), value.size(), 0) == 0;
}

String FolderItem::Attribute(const String& name) const {
  if (name.empty()) return {};
  const String key = AttributeKey(name);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const ssize_t size = ::getxattr(path_.c_str(), key.c_str(), nullptr, 0);
    // A missing attribute and an empty value both come back as an empty string.
    if (size <= 0) return {};
    String value(static_cast<size_t>(size), '\0');
    const ssize_t got = ::getxattr(path_.c_str(), key.c_str(), value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<size_t>(got));
      return value;
    }
    // There are at most three attempts; after that the result is empty.
    if (errno != ERANGE) return {};  // ERANGE: the value grew in between; ask again
  }
  return {};
}

int FolderItemSeam::ListingsForTest() {
  // Relaxed ordering is enough, since the value is only a counter read by tests.
  return listings.load(std::memory_order_relaxed);
}

void FolderItemSeam::ResetForTest() {
  listings.store(0, std::memory_order_relaxed);
}

}  // namespace fw
