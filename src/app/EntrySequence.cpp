#include "app/EntrySequence.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MenuBar1.h"

namespace pd {

int EntrySequence::Run() {
  FileTypes::Init();
  App app;
  app.SetMenuBar(&MenuBar1::Instance());
  app.Install();
  // No menu handlers of the program's own: the menu bar's items are the framework's.
  return app.Run();
}

}  // namespace pd
