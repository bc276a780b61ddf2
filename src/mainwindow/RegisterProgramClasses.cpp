/*
 * Fills the class registry with a factory for each program class the main window creates by name,
 * so that layout rows can name these classes. Each factory makes a fresh object held by a
 * unique_ptr. A static flag lets the registration run only on the first call.
 */
#include "mainwindow/RegisterProgramClasses.h"

#include <memory>

#include "accessories/AnalogClockContainer.h"
#include "accessories/CalContainer.h"
#include "accessories/Calendar.h"
#include "accessories/Clock.h"
#include "accessories/calculatorWindow.h"
#include "accessories/clockWindow.h"
#include "accessories/dictWindow.h"
#include "accessories/flickerFreeCanvas.h"
#include "accessories/magnaWindow.h"
#include "app/PDSliderClass.h"
#include "framework/ClassRegistry.h"
#include "learning/FlashcardMainWin.h"
#include "learning/KeyboardWindow.h"
#include "learning/chartPart.h"
#include "learning/puzzleWindow.h"
#include "mainwindow/PlacedPreferences.h"
#include "painting/DrawingCanvas.h"
#include "painting/ImageLibListbox.h"
#include "painting/ImageLibraryPreviewContainer.h"
#include "painting/ReflectionCanvas.h"
#include "parental/HelpButtonCanvas.h"
#include "parental/MacPADVersionCheckSocket.h"
#include "parental/parentQuitWindow.h"
#include "parental/parentSettingsWindow.h"
#include "vector/SpiniVector.h"

namespace pd {
namespace {

template <class T>
void Register() {
  // Registers under the name from the class's own ClassInfo, so a row's className must equal that
  // name exactly.
  fw::ClassRegistry::Register(T::Class().Name(), [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterProgramClasses() {
  // A function-local flag; every call after the first returns before touching the registry.
  static bool done = false;
  if (done) return;
  done = true;
  // The settings record placed on the main window.
  fw::ClassRegistry::Register("PDPreferences", [] { return std::make_unique<PlacedPreferences>(); });
  // Controls of the main window's pages.
  Register<DrawingCanvas>();
  Register<SpiniVector>();
  Register<ImageLibListbox>();
  Register<ReflectionCanvas>();
  Register<HelpButtonCanvas>();
  Register<MacPADVersionCheckSocket>();
  Register<chartPart>();
  // The slider class registers through its own function instead of this template.
  PDSliderClass::Register();
  // Controls of the clock, calendar and magnifier panels.
  Register<Clock>();
  Register<Calendar>();
  Register<flickerFreeCanvas>();
  // The embedded panels.
  Register<puzzleWindow>();
  Register<clockWindow>();
  Register<calculatorWindow>();
  Register<magnaWindow>();
  Register<KeyboardWindow>();
  Register<dictWindow>();
  Register<AnalogClockContainer>();
  Register<CalContainer>();
  Register<ImageLibraryPreviewContainer>();
  Register<parentQuitWindow>();
  Register<parentSettingsWindow>();
  Register<FlashcardMainWin>();
}

}  // namespace pd
