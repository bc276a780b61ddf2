// Shows and hides the save-and-print area (`saveAndPrintActiveCanvas` with the save and print
// buttons) of the main window. The area stands only while a document activity (writing,
// painting, drawing) is in front: whatever opens an activity page calls one of these two.
#pragma once

namespace pd {

class savePrintNotificationModule {
 public:
  // Shows and enables the area, then redraws the drawer strip with its background erased.
  static void ShowSaveAndPrint();
  // Hides and disables the area; nothing is redrawn explicitly.
  static void HideSaveAndPrint();
};

}  // namespace pd
