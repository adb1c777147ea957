// quorvex-window [-- FILE]: the program's window, started by `quorvex`.
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/process_memory.h"
#include "ui/run_window.h"

int main(int argc, char** argv) {
  quorvex::PrepareHeapForBigLists(quorvex::HeapUse::Window);
  try {
    // Qt takes the options meant for it; the file to open follows "--".
    std::string file;
    for (int i = 1; i + 1 < argc; ++i) {
      if (std::strcmp(argv[i], "--") == 0) file = argv[i + 1];
    }
    return quorvex::RunWindow(argc, argv, quorvex::ProgramDirectory(argv[0]), file);
  } catch (const std::exception& error) {
    std::cerr << "quorvex: " << error.what() << '\n';
    return 1;
  }
}
