/*
 * Tests the registry that creates objects from class names. Framework classes such as Timer can be
 * made by name without any set-up, and names must match exactly, case included. A registered
 * factory builds a new object on each New. Registering a name twice, reusing a framework name or
 * giving no factory throws RegistrationError and adds nothing.
 */
#include "framework/ClassRegistry.h"

#include <gtest/gtest.h>

#include "framework/Object.h"
#include "framework/Timer.h"

namespace {

// A minimal Object subclass whose ClassInfo carries its name, so it can be registered under that
// same name.
class RegistryProbe : public fw::Object {
 public:
  static const fw::ClassInfo& Class() {
    static const fw::ClassInfo info("RegistryProbe", &fw::Object::Class(), {}, {});
    return info;
  }
  const fw::ClassInfo& GetClass() const override { return Class(); }
};

TEST(ClassRegistry, FrameworkClassesAreThereWithoutSetUp) {
  std::unique_ptr<fw::Object> timer = fw::ClassRegistry::New("Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(&timer->GetClass(), &fw::Timer::Class());
  EXPECT_NE(dynamic_cast<fw::Timer*>(timer.get()), nullptr);
  EXPECT_EQ(fw::ClassRegistry::New("NoSuchClass"), nullptr);
  EXPECT_EQ(fw::ClassRegistry::New(""), nullptr);
  EXPECT_EQ(fw::ClassRegistry::New("timer"), nullptr) << "names are case-sensitive";
  // Repeating the framework registration must neither throw nor drop Timer.
  fw::RegisterFrameworkClasses();  // a second call changes nothing
  EXPECT_TRUE(fw::ClassRegistry::IsRegistered("Timer"));
}

TEST(ClassRegistry, RegisteredClassGivesAFreshObjectEachTime) {
  fw::ClassRegistry::Register("RegistryProbe", [] { return std::make_unique<RegistryProbe>(); });
  auto a = fw::ClassRegistry::New("RegistryProbe");
  auto b = fw::ClassRegistry::New("RegistryProbe");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->GetClass().Name(), "RegistryProbe");

  // RegistryProbe is still registered from the call above, so this second registration throws.
  EXPECT_THROW(fw::ClassRegistry::Register("RegistryProbe", [] { return std::make_unique<RegistryProbe>(); }),
               fw::RegistrationError);
  EXPECT_THROW(fw::ClassRegistry::Register("Timer", [] { return std::make_unique<fw::Timer>(); }),
               fw::RegistrationError);
  // A null factory is refused before the name is stored, which IsRegistered confirms.
  EXPECT_THROW(fw::ClassRegistry::Register("Unmade", nullptr), fw::RegistrationError);
  EXPECT_FALSE(fw::ClassRegistry::IsRegistered("Unmade"));
  const auto names = fw::ClassRegistry::ClassNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(names.begin(), names.end(), "RegistryProbe"), names.end());
}

}  // namespace
