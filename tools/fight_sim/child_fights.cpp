#include "tools/fight_sim/child_fights.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>

#include "tools/fight_sim/fight_sim_settings.hpp"

namespace fight_sim {

namespace {

struct Running {
  pid_t pid;
  int fd;
  std::size_t fight;
};

// The child runs its fight and writes the result to the pipe; the parent reads it once the child
// has exited (a result is far smaller than a pipe's buffer).
bool start(const Options& fight, std::size_t index, const ChildLimits& limits, FightRunner run,
           std::vector<Running>& running) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    if (limits.secondsPerFight > 0) alarm(limits.secondsPerFight);  // its default action ends the child
    const FightResult r = run(fight);
    const ssize_t written = write(fds[1], &r, sizeof r);
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  running.push_back({pid, fds[0], index});
  return true;
}

bool finishOne(std::vector<ChildOutcome>& outcomes, std::vector<Running>& running) {
  int status = 0;
  const pid_t pid = waitpid(-1, &status, 0);
  auto it = std::find_if(running.begin(), running.end(), [pid](const Running& r) { return r.pid == pid; });
  if (it == running.end()) return false;
  ChildOutcome& o = outcomes[it->fight];
  if (WIFSIGNALED(status)) {
    o.signal = WTERMSIG(status);
    o.hung = o.signal == SIGALRM;
  } else if (WIFEXITED(status)) {
    o.exitCode = WEXITSTATUS(status);
    o.reported = o.exitCode == 0 &&
                 read(it->fd, &o.result, sizeof o.result) == static_cast<ssize_t>(sizeof o.result);
  }
  close(it->fd);
  running.erase(it);
  return true;
}

}  // namespace

std::vector<ChildOutcome> runInChildren(const std::vector<Options>& fights, const ChildLimits& limits,
                                        FightRunner run) {
  std::vector<ChildOutcome> outcomes(fights.size());
  std::vector<Running> running;
  const std::size_t jobs = static_cast<std::size_t>(std::max(1, limits.jobs));
  const std::size_t step = std::max<std::size_t>(100, fights.size() / 20);  // about every 5 % of a long run
  std::size_t next = 0, done = 0;
  while (next < fights.size() || !running.empty()) {
    // A child that cannot be started is tried again once another has ended; with none running,
    // what is left stays not reported.
    while (next < fights.size() && running.size() < jobs && start(fights[next], next, limits, run, running)) ++next;
    if (running.empty() || !finishOne(outcomes, running)) break;
    ++done;
    if (limits.progress && (done % step == 0 || done == fights.size()))
      std::fprintf(limits.progress, "%s%zu of %zu%s\n", std::string(settings::kProgress).c_str(), done, fights.size(),
                   std::string(settings::kProgressDone).c_str());
  }
  return outcomes;
}

}  // namespace fight_sim
