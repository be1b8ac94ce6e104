/*
 * Serves canned HTTP answers on a loopback port so that client tests need no outside network. One
 * thread accepts connections and gives each its own thread, which reads one request, picks a reply
 * by path and closes the socket. Waits on a socket are short polls that look at stopping_ in
 * between, which lets the destructor join the threads even while a reply is being withheld. mutex_
 * guards both the list of threads and the custom replies.
 */
#include "local_http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "platform/net/net_settings.hpp"

namespace platform::net {
namespace {

constexpr size_t kBigBody = 10 * 1024 * 1024;
// The longest a thread waits before it looks at stopping_ again, which bounds the delay at
// shutdown.
constexpr int kPollMs = 20;

// Port 0 lets the system pick a free port, and getsockname reads back which one it was. The caller
// owns the returned socket.
int bindLoopback(int* port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) throw std::runtime_error("socket");
  int yes = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
  socklen_t len = sizeof addr;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  *port = ntohs(addr.sin_port);
  return s;
}

// Each extra header must bring its own line ending, because the blank line that ends the headers
// follows directly.
std::string response(int status, const std::string& reason, const std::string& body,
                     const std::string& extraHeaders = "") {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = bindLoopback(&port_);
  ::listen(listener_, 16);
  // Started last, since the thread uses the listening socket at once.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  // Joined before the list is taken, so no connection can be added afterwards.
  acceptor_.join();
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(mutex_);
    // The threads are joined outside the lock: serve() takes the same mutex to look up a reply,
    // and joining with it held could deadlock.
    connections.swap(connections_);
  }
  for (auto& t : connections) t.join();
  ::close(listener_);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::closedPort() {
  int port = 0;
  int s = bindLoopback(&port);
  ::close(s);
  return port;
}

void LocalHttpServer::setReply(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  replies_[path] = {status, std::move(body)};
}

void LocalHttpServer::acceptLoop() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    int s = ::accept(listener_, nullptr, nullptr);
    if (s < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, s] {
      serve(s);
      ::close(s);
    });
  }
}

bool LocalHttpServer::sendAll(int socket, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size() && !stopping_) {
    pollfd p{socket, POLLOUT, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    // A client that hangs up in the middle of a large body would otherwise raise SIGPIPE and end
    // the test process. With the flag, send fails and the loop returns false. It may also send
    // only a part, hence the offset.
    ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return sent == data.size();
}

void LocalHttpServer::serve(int socket) {
  std::string request;
  char buffer[4096];
  // The headers may arrive in several pieces; the blank line marks their end.
  while (!stopping_ && request.find("\r\n\r\n") == std::string::npos) {
    pollfd p{socket, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
  }
  if (stopping_) return;
  // Counted only once the headers are complete, so a connection that sends no full request does
  // not count.
  ++served_;
  // In "GET /version HTTP/1.1" the path starts at 4 and the next space is at 12, which gives 8
  // characters.
  size_t start = request.find(' ') + 1;
  std::string path = request.substr(start, request.find(' ', start) - start);

  // Status 0 means that no custom reply is set. The reply is copied under the lock and sent
  // without it, and it takes precedence over the built-in paths.
  std::pair<int, std::string> own{0, {}};
  {
    std::lock_guard lock(mutex_);
    if (auto found = replies_.find(path); found != replies_.end()) own = found->second;
  }
  const std::string version = "1.2.4\n";
  if (own.first != 0) {
    sendAll(socket, response(own.first, own.first == 200 ? "OK" : "Error", own.second));
  } else if (path == "/version" || path == "/redirect/0") {
    sendAll(socket, response(200, "OK", version));
  } else if (path == "/exact") {
    sendAll(socket, response(200, "OK", std::string(settings::kDefaultMaxBodyBytes, 'x')));
  } else if (path == "/big") {
    sendAll(socket, response(200, "OK", std::string(kBigBody, 'x')));
  } else if (path == "/big-unsized") {
    // Without a length, the body ends when acceptLoop's thread closes the socket after serve()
    // returns.
    sendAll(socket, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(kBigBody, 'x'));
  } else if (path == "/silent") {
    while (!stopping_) {
      pollfd p{socket, POLLIN, 0};
      // Reading on is how the thread notices that the client has closed: recv then returns 0.
      if (::poll(&p, 1, kPollMs) > 0 && ::recv(socket, buffer, sizeof buffer, 0) <= 0) return;  // client gave up
    }
  } else if (path.rfind("/redirect/", 0) == 0) {
    // "/redirect/3" points to "/redirect/2", so it takes three hops to reach 0. Path 0 is matched
    // further up and ends the chain instead of pointing to -1.
    int n = std::stoi(path.substr(std::strlen("/redirect/")));
    sendAll(socket, response(302, "Found", "", "Location: /redirect/" + std::to_string(n - 1) + "\r\n"));
  } else if (path == "/to-file") {
    sendAll(socket, response(302, "Found", "", "Location: file:///etc/passwd\r\n"));
  } else {
    sendAll(socket, response(404, "Not Found", "not here"));
  }
}

}  // namespace platform::net
