#pragma once

#include <atomic>
#include <string>
#include <thread>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora::sys::testing {

// A server on the loopback interface that accepts connections and counts them, so that a test
// can tell whether the code under test went to the network. It answers nothing: every
// connection is closed at once. The port is the system's choice.
class LoopbackServer {
 public:
  LoopbackServer() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_socket < 0 ||
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_socket, 16) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    m_stopping = true;
    if (m_thread.joinable()) m_thread.join();
    if (m_socket >= 0) ::close(m_socket);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // False when the server could not start; the test should then skip.
  bool started() const { return m_port != 0; }
  // "http://127.0.0.1:<port>/" followed by `path`.
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + "/" + path;
  }
  // The connections made so far, those the server has not yet taken included.
  int connections() {
    while (acceptOne(0)) {
    }
    return m_connections;
  }

 private:
  // Takes a connection that arrives within `waitMs` and closes it; false when none came.
  bool acceptOne(int waitMs) {
    pollfd waiting{m_socket, POLLIN, 0};
    if (::poll(&waiting, 1, waitMs) <= 0) return false;
    const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return false;
    ++m_connections;
    ::close(connection);
    return true;
  }

  // A closed connection makes a client give up at once instead of waiting for an answer.
  void serve() {
    while (!m_stopping) acceptOne(20);
  }

  int m_socket = -1;
  int m_port = 0;
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_connections{0};
  std::thread m_thread;
};

}  // namespace velmora::sys::testing
