// quorvex: the one command users type. The headless commands run here, in a
// program that links no window toolkit; the window is a second program beside
// this one, started in this process's place.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/descriptor_output.h"
#include "app/display_check.h"
#include "app/process_memory.h"
#include "app/window_launcher.h"

namespace {

// What goes to standard output, written through a buffer that keeps the
// reason a write failed: a command whose output was lost (a full disk)
// says so and exits with 1 instead of 0.
int Print(const quorvex::Invocation& invocation, const std::string& programDir) {
  quorvex::DescriptorOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  int code = 0;
  if (invocation.mode == quorvex::Invocation::Mode::Help) {
    out << quorvex::UsageText();
  } else if (invocation.mode == quorvex::Invocation::Mode::Version) {
    out << quorvex::VersionText();
  } else {
    quorvex::PrepareHeapForBigLists(quorvex::HeapUse::Command);
    code = quorvex::RunCommand(invocation, programDir, std::cin, out, std::cerr);
  }
  return quorvex::FinishOutput(out, output, std::cerr, code);
}

int Run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const quorvex::Invocation invocation = quorvex::ParseInvocation(args);
  const std::string programDir = quorvex::ProgramDirectory(argv[0]);
  switch (invocation.mode) {
    case quorvex::Invocation::Mode::Help:
    case quorvex::Invocation::Mode::Version:
    case quorvex::Invocation::Mode::Command:
      return Print(invocation, programDir);
    case quorvex::Invocation::Mode::UsageError:
      std::cerr << "quorvex: " << invocation.error << "\n\n" << quorvex::UsageText();
      return 2;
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
