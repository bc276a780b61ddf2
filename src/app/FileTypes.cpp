/*
 * Registers the program's three file types with the framework's registry and finds them again by
 * their names.
 */
#include "app/FileTypes.h"

namespace pd {
namespace {

std::shared_ptr<const fw::FileType> Make(const char* name, const char* extensions, const char* macType,
                                         const char* macCreator) {
  // Every call makes new objects, so calling Init again registers fresh ones.
  auto type = std::make_shared<fw::FileType>();
  type->Name = name;
  type->Extensions = extensions;
  type->MacType = macType;
  type->MacCreator = macCreator;
  return type;
}

}  // namespace

void FileTypes::Init() {
  // Each Name given here is the key that the accessors below pass to Find.
  fw::FileType::Register(Make("text", "", "TEXT", "R*ch"));
  fw::FileType::Register(Make("text/richtext", ".rtx", "TEXT", "text"));
  fw::FileType::Register(Make("pref", "", "pref", "????"));
}

std::shared_ptr<const fw::FileType> FileTypes::pText() {
  return fw::FileType::Find("text");
}
std::shared_ptr<const fw::FileType> FileTypes::pTextRichtext() {
  return fw::FileType::Find("text/richtext");
}
std::shared_ptr<const fw::FileType> FileTypes::pPref() {
  return fw::FileType::Find("pref");
}

}  // namespace pd
