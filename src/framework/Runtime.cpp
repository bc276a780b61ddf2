#include "framework/Runtime.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <thread>

#include "framework/Fonts.h"
#include "framework/HeldKeys.h"
#include "framework/OwnedWindows.h"

namespace fw {
namespace {
Runtime* instance = nullptr;

// The font mapping lies next to the executable (the build copies it there).
void UseProgramFontMapping(char** argv) {
  if (std::getenv("FONTCONFIG_FILE") != nullptr || argv == nullptr || argv[0] == nullptr) return;
  QFileInfo exe(QString::fromLocal8Bit(argv[0]));
  for (const QString& candidate : {exe.absolutePath() + "/fonts.conf", exe.absolutePath() + "/../fonts.conf"}) {
    if (QFileInfo::exists(candidate)) {
      setenv("FONTCONFIG_FILE", QDir::cleanPath(candidate).toLocal8Bit().constData(), 1);
      return;
    }
  }
}
}  // namespace

struct Runtime::Impl {
  std::unique_ptr<QApplication> app;
  std::thread fontList;
};

Runtime::Runtime(int& argc, char** argv) : d_(std::make_unique<Impl>()) {
  UseProgramFontMapping(argv);
  d_->app = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  HeldKeys::Instance();  // the held-key state must see every press from the start
  // Reading the font configuration and listing the installed fonts takes a good part of the
  // time to the first frame; it runs beside the building of the windows instead of in the
  // first paint. The font database is safe to use from any thread, and a paint that needs it
  // first waits for the list.
  d_->fontList = std::thread([] { FontCount(); });
  instance = this;
}

Runtime::~Runtime() {
  if (d_->fontList.joinable()) d_->fontList.join();
  ReleaseOwnedWindows();  // windows go before the toolkit
  if (instance == this) instance = nullptr;
}

Runtime* Runtime::Instance() { return instance; }

int Runtime::Exec() { return QApplication::exec(); }

void Runtime::Quit(int status) { QApplication::exit(status); }

void Runtime::WaitForFontList() {
  if (d_->fontList.joinable()) d_->fontList.join();
}

}  // namespace fw
