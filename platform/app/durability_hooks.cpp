/*
 * Keeps one process-wide list of callbacks, without a lock, and runs it in order of registration.
 */
#include "platform/app/durability_hooks.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::app {
namespace {

struct Hook {
  int id;
  std::function<void()> makeDurable;
};

std::vector<Hook>& hooks() {
  static std::vector<Hook> list;
  return list;
}
int nextId = 1;

}  // namespace

int onPauseOrQuit(std::function<void()> makeDurable) {
  int id = nextId++;
  hooks().push_back({id, std::move(makeDurable)});
  return id;
}

// An unknown or already removed id changes nothing.
void removePauseOrQuit(int id) {
  std::erase_if(hooks(), [id](const Hook& h) { return h.id == id; });
}

void runPauseOrQuitCallbacks() {
  // A copy: a callback may add or remove hooks.
  std::vector<Hook> now = hooks();
  // A hook removed during this pass still runs in it; one added waits for the next.
  for (auto& h : now)
    if (h.makeDurable) h.makeDurable();
}

}  // namespace platform::app
