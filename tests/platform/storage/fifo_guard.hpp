#pragma once
// Runs a load that must never block on a FIFO. Should it block after all (opened for reading, it
// waits for a writer), the guard opens the FIFO's writing end so that the test fails instead of
// hanging.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

// True when `load` returned by itself within `patience`.
inline bool returnsWithoutBlocking(const std::function<void()>& load, const std::filesystem::path& fifo,
                                   std::chrono::seconds patience = std::chrono::seconds(10)) {
  std::future<void> done = std::async(std::launch::async, load);
  if (done.wait_for(patience) == std::future_status::ready) return true;
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);  // end of file for the blocked reader
  done.wait();
  return false;
}
