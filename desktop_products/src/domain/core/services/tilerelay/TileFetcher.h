#pragma once

// GETs of the tile relay to the basemap hosts, over libcurl's multi
// interface driven by the Qt event loop of the thread that owns it: no
// thread of its own, connections to a host kept open and reused, a
// response's head read in bulk. Redirects are followed only within the
// scheme, host and port the fetch was started for. A body larger than
// kMaximumBodyBytes fails the fetch. Fetches that are still running when the
// fetcher goes are dropped without their callbacks. GUI thread.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace tilerelay {

struct FetchResult {
  enum class Outcome { OK, FAILED, TIMED_OUT };
  Outcome outcome = Outcome::FAILED;
  int status = 0;  // the HTTP status of the last response, 0 without one
  QByteArray body;
  QString error;  // what went wrong, for a log line, when not OK
};

class TileFetcher : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(FetchResult&&)>;

  // A tile image is a few hundred kilobytes at most.
  static constexpr qint64 kMaximumBodyBytes = 16 * 1024 * 1024;

  explicit TileFetcher(QObject* parent = nullptr);
  ~TileFetcher() override;

  // Starts a GET of `url`; `done` runs once, later, from the event loop,
  // unless the fetch is aborted first. A fetch gives up after `timeoutMs`.
  // Returns the fetch's id for abort().
  quint64 get(const QUrl& url, const QByteArray& userAgent, int timeoutMs, Done done);
  // Drops the fetch without calling its callback; nothing for ids that
  // finished or never were.
  void abort(quint64 id);

 private:
  struct Transfer;
  struct Watch;
  static int onSocket(void* easy, int socket, int what, void* fetcher, void* watch);
  static int onTimer(void* multi, long timeoutMs, void* fetcher);
  static size_t onBody(char* data, size_t size, size_t count, void* transfer);
  void act(int socket, int events);
  // Takes the fetches libcurl has finished out of it, results filled in.
  void collectFinished();
  // Runs the callbacks of the fetches collected.
  void reportFinished();
  // Starts the next leg of a redirected fetch; false when the redirect may
  // not be followed (it leaves the fetch's scheme, host or port) (`transfer`'s result then says why).
  bool followRedirect(Transfer* transfer);
  void release(Transfer* transfer);

  void* m_multi = nullptr;          // CURLM
  QTimer* m_timer = nullptr;        // libcurl's timeouts
  QTimer* m_finishTimer = nullptr;  // reports fetches that finished inside get()
  QHash<quint64, Transfer*> m_running;
  std::vector<Transfer*> m_finished;  // collected, callbacks not yet run
  std::vector<void*> m_idleHandles;   // CURL easy handles kept for reuse
  quint64 m_nextId = 1;
  bool m_acting = false;
};

}  // namespace tilerelay
