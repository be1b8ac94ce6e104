/*
 * Forks a child that writes, waits on a pipe for its first finished write, then kills it after a
 * random pause and checks that SIGKILL is what ended it.
 */
#include "tests/support/killed_writer.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

bool killMidWrite(const std::function<void(const std::function<void()>& ready)>& write, std::mt19937& random,
                  unsigned maxDelayMicros) {
  int ready[2];
  if (::pipe(ready) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(ready[0]);
    bool told = false;
    write([&] {
      if (!told) (void)!::write(ready[1], "x", 1);
      told = true;
    });
    ::_exit(0);  // a writer that ends by itself is a broken test
  }
  ::close(ready[1]);
  char signal = 0;
  // The parent's write end is closed by now, so a child that ends without reporting gives end of
  // file, not a wait without end.
  const bool started = ::read(ready[0], &signal, 1) == 1;
  ::close(ready[0]);
  if (started) ::usleep(std::uniform_int_distribution<unsigned>(0, maxDelayMicros)(random));
  ::kill(child, SIGKILL);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace test_support
