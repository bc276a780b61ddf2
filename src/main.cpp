// Starts the program.
#include "EntrySequence.h"
#include "framework/Runtime.h"

int main(int argc, char** argv) {
  fw::Runtime runtime(argc, argv);
  return pd::EntrySequence::Run();
}
