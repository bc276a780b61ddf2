/*
 * Keeps a map from class name to factory and builds objects by name; every entry point goes
 * through Registered(), so the framework classes are in the map before any lookup or program
 * registration is checked.
 */
#include "framework/ClassRegistry.h"

#include <map>

#include "framework/Object.h"

namespace fw {
namespace {

// A function-local static, constructed on its first call, so registration from any translation
// unit finds the map ready.
std::map<String, ClassRegistry::Factory>& Factories() {
  static std::map<String, ClassRegistry::Factory> factories;
  return factories;
}

// Every lookup and registration sees the framework classes, whoever asks first.
std::map<String, ClassRegistry::Factory>& Registered() {
  RegisterFrameworkClasses();
  return Factories();
}

}  // namespace

void ClassRegistry::Register(const String& className, Factory factory) {
  if (!factory) throw RegistrationError("class " + className + " registered without a factory");
  auto& factories = Registered();
  // emplace leaves an existing entry untouched and reports false, which turns a second
  // registration under the same name into an error.
  if (!factories.emplace(className, std::move(factory)).second) {
    throw RegistrationError("class " + className + " is registered twice");
  }
}

std::unique_ptr<Object> ClassRegistry::New(const String& className) {
  auto& factories = Registered();
  auto it = factories.find(className);
  if (it == factories.end()) return nullptr;
  return it->second();
}

bool ClassRegistry::IsRegistered(const String& className) {
  return Registered().count(className) != 0;
}

std::vector<String> ClassRegistry::ClassNames() {
  std::vector<String> names;
  for (const auto& [name, factory] : Registered()) names.push_back(name);
  return names;
}

}  // namespace fw
