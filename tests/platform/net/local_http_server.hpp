#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the client's tests, one thread per connection. Paths:
//   /version          200 "1.2.4\n"
//   /exact            200, a body of exactly the client's default cap
//   /big              200, 10 MiB with a Content-Length
//   /big-unsized      200, 10 MiB without a length (ends when the connection closes)
//   /silent           reads the request and never answers
//   /missing          404 "not here"
//   /redirect/N       302 to /redirect/N-1; /redirect/0 answers like /version
//   /to-file          302 to a file:// address
// and any path given a reply of its own with setReply.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::net {

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  int port() const { return port_; }
  std::string url(const std::string& path) const;
  int requestsServed() const { return served_; }
  // Answers `path` with this status and body from now on (a page of a test's own).
  void setReply(const std::string& path, int status, std::string body);

  // A loopback port with nothing listening on it (bound, then closed).
  static int closedPort();

 private:
  void acceptLoop();
  void serve(int socket);
  bool sendAll(int socket, const std::string& data);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> served_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::map<std::string, std::pair<int, std::string>> replies_;  // under mutex_
};

}  // namespace platform::net
