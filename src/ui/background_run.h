#pragma once

#include <atomic>
#include <functional>

namespace quorvex {

// Runs a long piece of work on a worker thread while the window stays alive:
// the event loop goes on painting and the progress is shown every few
// milliseconds, but no click, key or close reaches the program until the work
// is done, so nothing can change what the work reads or start a second command.
// Keys typed meanwhile reach their widgets once the work is done; clicks are
// dropped. Returns when the work has finished; rethrows what it threw.
//
// `work` receives the progress position to update (0 to 100); `showProgress`
// is called on this thread with the latest position.
void RunInBackground(const std::function<void(std::atomic<int>& progress)>& work,
                     const std::function<void(int)>& showProgress);

}  // namespace quorvex
