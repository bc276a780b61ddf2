// A dictionary look-up against a dictd on loopback: the program's look-up path on the real main
// window (offscreen), from the Return key in the word field to the end of the exchange with what
// it left to draw drawn, against a bare client making the same exchange with the same dictd in
// the same run. The two take turns, look-up by look-up (each goes first every other time), so
// both see the same load; the figures are their medians, the ratio of the medians and the
// processor time of the program's main thread per look-up.
//   dict_bench [rounds]          (default 20; starts its own dictd on Debian's gcide and wn)
//   dict_bench [rounds] <port>   (a dictd already listening on 127.0.0.1:<port>; 0 starts one)
//   dict_bench [rounds] <port> <host>   (the panel connects to <host>, e.g. the program's own
//                                        "localhost", which it resolves for each look-up)
// scripts/dict-bench builds it (Release) and runs it. Each round looks up the same list of words
// (hits in both dictionaries, short and long entries, and misses). The dictd it starts gets its
// own configuration in a temporary folder and is stopped by its process id at the end; the
// program runs with a private HOME. The load average is printed before and after the run: the
// figures mean little without it on a shared machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "accessories/dictWindow.h"
#include "app/App.h"
#include "app/MainWindowLink.h"
#include "app/PDSliderClass.h"
#include "assets/ArtStore.h"
#include "assets/PictureCache.h"
#include "framework/EditField.h"
#include "framework/FolderItem.h"
#include "framework/Random.h"
#include "framework/Runtime.h"
#include "framework/StaticText.h"
#include "mainwindow/backgroundWindow.h"
#include "platform/SystemServices.h"
#include "support/ChildProcess.h"
#include "support/Clocks.h"
#include "support/PrivateHome.h"
#include "support/Summary.h"

namespace {

using bench_support::ChildOptions;
using bench_support::ChildProcess;
using bench_support::Clock;
using bench_support::Ms;
using bench_support::Summary;
using bench_support::ThreadCpuMs;
namespace fs = std::filesystem;

void Print(const char* what, const std::vector<double>& ms) {
  const Summary s(ms);
  std::printf("%-44s %4zu   median %7.3f ms  p90 %7.3f  max %7.3f\n", what, s.Count(), s.Median(), s.Percentile(90),
              s.Max());
}

// The 1, 5 and 15 minute load averages, as /proc/loadavg gives them.
std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

bool IsMiss(const std::string& word) {
  return word == "notawordatall" || word == "qwzx";
}

// A dictd on 127.0.0.1 serving Debian's gcide and wn, not detached, stopped by its pid.
class Dictd {
 public:
  ~Dictd() {
    dictd_.Stop();
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  int Start() {
    char pattern[] = "/tmp/dict_bench-dictd-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return -1;
    dir_ = pattern;
    ::chmod(pattern, 0755);
    const std::string config = dir_ + "/dictd.conf";
    {
      std::ofstream out(config);
      out << "global {\n  listen_to 127.0.0.1\n}\naccess {\n  allow 127.0.0.1\n}\n";
      for (const char* db : {"gcide", "wn"}) {
        out << "database " << db << " {\n  data /usr/share/dictd/" << db << ".dict.dz\n  index /usr/share/dictd/"
            << db << ".index\n}\n";
      }
    }
    ::chmod(config.c_str(), 0644);
    const int port = 26000 + static_cast<int>(::getpid() % 2000);
    // It inherits this process's environment, and so the private home.
    if (!dictd_.Start({"/usr/sbin/dictd", "--config", config, "--port", std::to_string(port), "--pid-file",
                       dir_ + "/dictd.pid", "-d", "nodetach"},
                      {}, ChildOptions{.discardOutput = true}))
      return -1;
    return port;
  }

 private:
  ChildProcess dictd_;
  std::string dir_;
};

// The same exchange as the panel's (greeting, DEFINE, the reply up to its status line, QUIT,
// the goodbye), by a plain blocking client that acknowledges at once as the program's socket
// does: the server's own share of a look-up.
double RawLookUpMs(int port, const std::string& word) {
  const auto start = Clock::now();
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string in;
  auto quickAck = [fd] {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
  };
  // Reads until the last complete line received starts with one of the given codes.
  auto readUntil = [&](std::initializer_list<const char*> codes) {
    char chunk[65536];
    for (;;) {
      const size_t lineEnd = in.size() >= 2 && in.compare(in.size() - 2, 2, "\r\n") == 0 ? in.size() - 2 : 0;
      if (lineEnd > 0) {
        const size_t lineStart = in.rfind("\r\n", lineEnd - 1);
        const size_t from = lineStart == std::string::npos ? 0 : lineStart + 2;
        for (const char* code : codes) {
          if (in.compare(from, 4, code) == 0) return true;
        }
      }
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n <= 0) return false;
      quickAck();
      in.append(chunk, static_cast<size_t>(n));
    }
  };
  auto send = [&](const std::string& line) {
    const bool sent = ::write(fd, line.data(), line.size()) == ssize_t(line.size());
    quickAck();
    return sent;
  };
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && readUntil({"220 "}) &&
                  send("DEFINE ! " + word + "\r\n") && readUntil({"250 ", "552 "}) && send("QUIT\r\n") &&
                  readUntil({"221 "});
  ::close(fd);
  return ok ? Ms(Clock::now() - start) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  const bench_support::PrivateHome home("dict_bench");
  home.UseInThisProcess();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  Dictd dictd;
  const int port = argc > 2 && std::atoi(argv[2]) > 0 ? std::atoi(argv[2]) : dictd.Start();
  const std::string host = argc > 3 ? argv[3] : "127.0.0.1";
  if (port <= 0) {
    std::fprintf(stderr, "dict_bench: could not start dictd\n");
    return 1;
  }

  fw::Runtime runtime(argc, argv);
  // The real platform services, as the program installs them.
  pf::SystemServices::Install();
  pd::PDSliderClass::Register();
  pd::ArtStore::Install();
  pd::PictureCache::InstallAsCreationPictures();
  pd::App app;
  app.Install();
  app.randGlobal = std::make_shared<fw::Random>(1);
  // The documents folder the program makes at start-up before it builds the main window.
  fs::create_directories(home.DocumentsFolder() / "Pippadoon");
  app.docsFolder = fw::FolderItem::FromPath((home.DocumentsFolder() / "Pippadoon").string());
  pd::backgroundWindow::LinkAsMainWindow();
  pd::backgroundWindow& main = pd::backgroundWindow::Get();
  main.Show();
  auto& panel = *main.Find<pd::dictWindow>("dictWindow1");
  pd::MainWindowLink::ShowPage(pd::ActivityPage::kDictionary);
  auto& word = *panel.Find<fw::EditField>("EditField2");
  auto& status = *panel.Find<fw::StaticText>("wordCopyText");
  pd::DictSocket& socket = *panel.socket1();
  socket.SetAddress(host);
  socket.SetPort(port);

  // One look-up through the panel, as the child makes it. The clock and the thread's processor
  // time run from the Return key to the end of the exchange, and on until what the look-up left
  // to draw has been drawn (one pass over the events posted by then: the word on top).
  struct Timed {
    double ms = -1;
    double cpuMs = 0;
  };
  auto lookUp = [&](const std::string& w) {
    word.SetText(w);
    word.SetFocus();
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    Timed timed;
    const double cpuStart = ThreadCpuMs();
    const auto start = Clock::now();
    QTest::keyClick(target, Qt::Key_Return);
    // Sleeps in the event loop until something happens (processEvents with a time limit would
    // spin and count its own polling as the program's CPU); the timer only bounds a lost look-up.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(10000);
    while (!(socket.finished() && !socket.IsConnected())) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (!limit.isActive()) return timed;
    }
    QCoreApplication::processEvents();
    const auto end = Clock::now();
    timed.cpuMs = ThreadCpuMs() - cpuStart;
    if (status.Text() == w) timed.ms = Ms(end - start);
    return timed;
  };

  // Wait until the server answers, without timing; one more look-up of each kind warms both up.
  for (int attempt = 0; attempt < 200 && lookUp("warmup").ms < 0; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  lookUp("apple");
  RawLookUpMs(port, "apple");

  const std::vector<std::string> words = {"apple", "house", "run", "dictionary", "zebra",
                                          "xylophone", "blue", "notawordatall", "qwzx", "cat"};
  std::vector<double> program, programHits, programMisses, bare, bareHits, bareMisses, cpu, ratios;
  int failed = 0, bareFailed = 0;
  const std::string loadBefore = LoadAverage();
  std::printf("load average before: %s\n", loadBefore.c_str());
  for (int r = 0; r < rounds; ++r) {
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i];
      // Each goes first every other time, so neither always meets the server just after the other.
      const bool bareFirst = (size_t(r) + i) % 2 == 0;
      double bareMs = bareFirst ? RawLookUpMs(port, w) : -1;
      const Timed timed = lookUp(w);
      if (!bareFirst) bareMs = RawLookUpMs(port, w);
      if (bareMs >= 0) {
        bare.push_back(bareMs);
        (IsMiss(w) ? bareMisses : bareHits).push_back(bareMs);
      } else {
        ++bareFailed;
      }
      cpu.push_back(timed.cpuMs);
      if (timed.ms < 0) {
        ++failed;
        continue;
      }
      program.push_back(timed.ms);
      (IsMiss(w) ? programMisses : programHits).push_back(timed.ms);
      if (bareMs > 0) ratios.push_back(timed.ms / bareMs);
    }
  }
  const std::string loadAfter = LoadAverage();
  if (program.empty() || bare.empty()) {
    std::fprintf(stderr, "dict_bench: no look-up succeeded\n");
    return 1;
  }
  std::printf("load average after:  %s\n\n", loadAfter.c_str());
  std::printf("%-44s %4s\n", "", "n");
  Print("program: Return to the exchange ended, drawn", program);
  Print("  words found", programHits);
  Print("  words not found", programMisses);
  Print("bare client: the same exchange", bare);
  Print("  words found", bareHits);
  Print("  words not found", bareMisses);
  const Summary programSummary(program), bareSummary(bare), cpuSummary(cpu), ratioSummary(ratios);
  double cpuTotal = 0;
  for (double ms : cpu) cpuTotal += ms;
  const auto [low, high] = ratioSummary.MedianInterval95();
  std::printf("\nratio of the medians, program / bare client: %.3f   (target at most 1.15)\n",
              programSummary.Median() / bareSummary.Median());
  std::printf("median of the paired ratios: %.3f (95%% interval %.3f-%.3f)\n", ratioSummary.Median(), low, high);
  std::printf("program's main thread, processor time per look-up: mean %.3f ms, median %.3f, p90 %.3f   "
              "(target at most 2 ms)\n",
              cpuTotal / double(cpu.size()), cpuSummary.Median(), cpuSummary.Percentile(90));
  std::printf("failed look-ups: program %d, bare client %d\n", failed, bareFailed);
  return 0;
}
