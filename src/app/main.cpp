#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#ifdef QUORVEX_HAVE_UI
#include "ui/run_window.h"
#endif

namespace {

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const quorvex::Invocation invocation = quorvex::ParseInvocation(args);
  const std::string programDir = quorvex::ProgramDirectory(argv[0]);
  switch (invocation.mode) {
    case quorvex::Invocation::Mode::Help:
      std::cout << quorvex::UsageText();
      return 0;
    case quorvex::Invocation::Mode::UsageError:
      std::cerr << "quorvex: " << invocation.error << "\n\n" << quorvex::UsageText();
      return 2;
    case quorvex::Invocation::Mode::Command:
      return quorvex::RunCommand(invocation, programDir, std::cin, std::cout, std::cerr);
    case quorvex::Invocation::Mode::Window:
      break;
  }
#ifdef QUORVEX_HAVE_UI
  return quorvex::RunWindow(argc, argv, programDir, invocation.file);
#else
  std::cerr << "quorvex: this build has no window; use a command.\n\n" << quorvex::UsageText();
  return 2;
#endif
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
