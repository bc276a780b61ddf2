// Starts the program.
#include "framework/Runtime.h"
#include "framework/Window.h"

int main(int argc, char** argv) {
  fw::Runtime runtime(argc, argv);
  fw::Window window;
  window.SetWidth(1024);
  window.SetHeight(768);
  window.SetPlacement(2);  // centred on the main screen
  window.SetFrame(3);      // no title bar
  window.SetCloseButton(false);
  window.SetMinimizeButton(false);
  window.SetMaximizeButton(false);
  window.SetResizeable(false);
  window.SetTitle("Pippadoon");
  window.SetHasBackColor(true);
  window.SetBackColor(fw::Color(255, 255, 255));
  window.Construct();
  window.Show();
  return runtime.Exec();
}
