/*
 * Shows and hides the save-and-print area of the main window, looking up each canvas by its
 * control name on every call.
 */
#include "mainwindow/savePrintNotificationModule.h"

#include "framework/Canvas.h"
#include "framework/Dispatch.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {
namespace {

// A missing control throws NilObjectException with its name, so neither caller ever works on a
// null canvas.
fw::Canvas& Named(const char* name) {
  auto* canvas = backgroundWindow::Get().Find<fw::Canvas>(name);
  if (canvas == nullptr) throw fw::NilObjectException(std::string("no control ") + name);
  return *canvas;
}

}  // namespace

void savePrintNotificationModule::ShowSaveAndPrint() {
  fw::Canvas& area = Named("saveAndPrintActiveCanvas");
  area.SetVisible(true);
  area.SetEnabled(true);
  Named("drawerCanvas").Refresh(true);
}

void savePrintNotificationModule::HideSaveAndPrint() {
  fw::Canvas& area = Named("saveAndPrintActiveCanvas");
  area.SetVisible(false);
  area.SetEnabled(false);
}

}  // namespace pd
