// Starts the program.
#include "framework/Runtime.h"

int main(int argc, char** argv) {
  fw::Runtime runtime(argc, argv);
  return runtime.Exec();
}
