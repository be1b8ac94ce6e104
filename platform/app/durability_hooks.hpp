#pragma once
// "Make durable" callbacks: what must reach the disk before the app may be killed (the stores
// flush here). The app services run them, in the order they were added, when the app quits or
// goes to the background. Main thread only.
#include <functional>

namespace platform::app {

int onPauseOrQuit(std::function<void()> makeDurable);  // returns an id for removePauseOrQuit
void removePauseOrQuit(int id);
void runPauseOrQuitCallbacks();

}  // namespace platform::app
