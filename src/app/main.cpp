// quorvex: the one command users type. The headless commands run here, in a
// program that links no window toolkit; the window is a second program beside
// this one, started in this process's place.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/process_memory.h"
#include "app/window_launcher.h"

namespace {

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const quorvex::Invocation invocation = quorvex::ParseInvocation(args);
  const std::string programDir = quorvex::ProgramDirectory(argv[0]);
  switch (invocation.mode) {
    case quorvex::Invocation::Mode::Help:
      std::cout << quorvex::UsageText();
      return 0;
    case quorvex::Invocation::Mode::Version:
      std::cout << quorvex::VersionText();
      return 0;
    case quorvex::Invocation::Mode::UsageError:
      std::cerr << "quorvex: " << invocation.error << "\n\n" << quorvex::UsageText();
      return 2;
    case quorvex::Invocation::Mode::Command:
      quorvex::PrepareHeapForBigLists(quorvex::HeapUse::Command);
      return quorvex::RunCommand(invocation, programDir, std::cin, std::cout, std::cerr);
    case quorvex::Invocation::Mode::Window:
      break;
  }
  // Without a display the toolkit would only fail with a message of its own;
  // say what is missing and what works instead.
  if (const auto missing = quorvex::MissingDisplayReason(quorvex::CurrentDisplayEnvironment())) {
    std::cerr << "quorvex: there is no display to open the window on (" << *missing
              << "). The commands work without one:\n\n"
              << quorvex::UsageText();
    return 2;
  }
  const std::string reason = quorvex::StartWindowProgram(programDir, invocation.file);
  std::cerr << "quorvex: the window could not be started (" << reason
            << "); the commands work without it.\n\n"
            << quorvex::UsageText();
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "quorvex: " << error.what() << '\n';
    return 1;
  }
}
