#include "domain/core/services/tilerelay/TileFetcher.h"

#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>

#include <algorithm>
#include <new>

namespace tilerelay {

namespace {

// Qt Location asks a tile host over up to six connections at once; the
// relay keeps to the same towards the basemap host.
constexpr long kConnectionsPerHost = 6;
constexpr int kMaximumRedirects = 10;

bool initCurl() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return initialised;
}

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

// Scheme, host and port: another port of the same host is another service.
QString originOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
  return scheme + QStringLiteral("://") + url.host().toLower() + ':' +
         QString::number(url.port(defaultPort));
}

}  // namespace

struct TileFetcher::Transfer {
  quint64 id = 0;
  CURL* easy = nullptr;
  Done done;
  FetchResult result;
  QString origin;  // of the URL asked for, the only one redirects may lead to
  int redirects = 0;
  bool bodyTooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

// The notifiers of one socket that libcurl watches; a child of the fetcher,
// so that whatever libcurl leaves at clean-up goes with it.
struct TileFetcher::Watch : QObject {
  using QObject::QObject;
  QSocketNotifier* read = nullptr;
  QSocketNotifier* write = nullptr;
};

TileFetcher::TileFetcher(QObject* parent)
    : QObject(parent), m_timer(new QTimer(this)), m_finishTimer(new QTimer(this)) {
  initCurl();
  m_multi = curl_multi_init();
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_SOCKETFUNCTION, &TileFetcher::onSocket);
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_TIMERFUNCTION, &TileFetcher::onTimer);
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_TIMERDATA, this);
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  m_timer->setSingleShot(true);
  connect(m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
  m_finishTimer->setSingleShot(true);
  m_finishTimer->setInterval(0);
  connect(m_finishTimer, &QTimer::timeout, this, &TileFetcher::reportFinished);
}

TileFetcher::~TileFetcher() {
  // Whatever libcurl closes from here on needs no notifiers: they go with
  // this object.
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_SOCKETFUNCTION, nullptr);
  curl_multi_setopt(multiOf(m_multi), CURLMOPT_TIMERFUNCTION, nullptr);
  for (Transfer* transfer : m_finished) {
    m_idleHandles.push_back(transfer->easy);
    delete transfer;
  }
  for (Transfer* transfer : qAsConst(m_running)) {
    curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    delete transfer;
  }
  for (void* easy : m_idleHandles) curl_easy_cleanup(static_cast<CURL*>(easy));
  curl_multi_cleanup(multiOf(m_multi));
}

quint64 TileFetcher::get(const QUrl& url, const QByteArray& userAgent, int timeoutMs, Done done) {
  CURL* easy = nullptr;
  if (m_idleHandles.empty()) {
    // What every fetch has in common, set once per handle: handles keep
    // their options from one fetch to the next.
    easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed by followRedirect(), which keeps them to the
    // fetch's scheme, host and port.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Refused at the head when its length is given.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaximumBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // As Qt's network access: no proxy from the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TileFetcher::onBody);
  } else {
    easy = static_cast<CURL*>(m_idleHandles.back());
    m_idleHandles.pop_back();
  }
  auto* transfer = new Transfer;
  transfer->id = m_nextId++;
  transfer->easy = easy;
  transfer->done = std::move(done);
  transfer->origin = originOf(url);

  curl_easy_setopt(easy, CURLOPT_URL, url.toEncoded().constData());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.constData());
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
  m_running.insert(transfer->id, transfer);
  curl_multi_add_handle(multiOf(m_multi), easy);

  // The request leaves now rather than on the next turn of the event loop;
  // whatever this finishes is reported from the event loop, never from here.
  if (!m_acting) {
    int running = 0;
    m_acting = true;
    curl_multi_socket_action(multiOf(m_multi), CURL_SOCKET_TIMEOUT, 0, &running);
    m_acting = false;
    collectFinished();
    if (!m_finished.empty()) m_finishTimer->start();
  }
  return transfer->id;
}

void TileFetcher::abort(quint64 id) {
  if (Transfer* transfer = m_running.take(id)) {
    curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
    release(transfer);
    return;
  }
  const auto collected =
      std::find_if(m_finished.begin(), m_finished.end(),
                   [id](const Transfer* transfer) { return transfer->id == id; });
  if (collected == m_finished.end()) return;
  release(*collected);
  m_finished.erase(collected);
}

int TileFetcher::onSocket(void*, int socket, int what, void* fetcher, void* watch) {
  auto* self = static_cast<TileFetcher*>(fetcher);
  auto* socketWatch = static_cast<Watch*>(watch);
  if (what == CURL_POLL_REMOVE) {
    if (socketWatch != nullptr) {
      // It may be inside one of its own notifiers' signals.
      for (QSocketNotifier* notifier : {socketWatch->read, socketWatch->write}) {
        if (notifier != nullptr) notifier->setEnabled(false);
      }
      socketWatch->deleteLater();
      curl_multi_assign(multiOf(self->m_multi), socket, nullptr);
    }
    return 0;
  }
  if (socketWatch == nullptr) {
    socketWatch = new Watch(self);
    curl_multi_assign(multiOf(self->m_multi), socket, socketWatch);
  }
  auto follow = [&](QSocketNotifier*& notifier, QSocketNotifier::Type type, int event, bool on) {
    if (notifier == nullptr) {
      if (!on) return;
      notifier = new QSocketNotifier(socket, type, socketWatch);
      connect(notifier, &QSocketNotifier::activated, self,
              [self, socket, event] { self->act(socket, event); });
    }
    notifier->setEnabled(on);
  };
  follow(socketWatch->read, QSocketNotifier::Read, CURL_CSELECT_IN, (what & CURL_POLL_IN) != 0);
  follow(socketWatch->write, QSocketNotifier::Write, CURL_CSELECT_OUT, (what & CURL_POLL_OUT) != 0);
  return 0;
}

int TileFetcher::onTimer(void*, long timeoutMs, void* fetcher) {
  auto* self = static_cast<TileFetcher*>(fetcher);
  if (timeoutMs < 0) {
    self->m_timer->stop();
  } else {
    self->m_timer->start(static_cast<int>(timeoutMs));
  }
  return 0;
}

// Called by libcurl: nothing may be thrown through it. Returning less than
// it was given ends the transfer.
size_t TileFetcher::onBody(char* data, size_t size, size_t count, void* transfer) {
  auto* self = static_cast<Transfer*>(transfer);
  const size_t bytes = size * count;
  QByteArray& body = self->result.body;
  if (bytes > static_cast<size_t>(kMaximumBodyBytes - body.size())) {
    self->bodyTooLarge = true;
    return 0;
  }
  try {
    if (body.isEmpty()) {
      curl_off_t length = -1;
      curl_easy_getinfo(self->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length > 0 && length <= kMaximumBodyBytes) body.reserve(static_cast<int>(length));
    }
    body.append(data, static_cast<int>(bytes));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return bytes;
}

bool TileFetcher::followRedirect(Transfer* transfer) {
  const char* location = nullptr;
  curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &location);
  FetchResult& result = transfer->result;
  if (location == nullptr) {  // an answer of its own, such as 304
    result.outcome = FetchResult::Outcome::OK;
    return false;
  }
  const QUrl next(QString::fromUtf8(location));
  result.outcome = FetchResult::Outcome::FAILED;
  // The scheme is part of the origin: neither https to http nor another
  // protocol gets through.
  if (!next.isValid() || originOf(next) != transfer->origin) {
    result.error = QStringLiteral("redirect to another scheme, host or port refused");
    return false;
  }
  if (++transfer->redirects > kMaximumRedirects) {
    result.error = QStringLiteral("too many redirects");
    return false;
  }
  result.body.clear();
  curl_easy_setopt(transfer->easy, CURLOPT_URL, next.toEncoded().constData());
  curl_multi_add_handle(multiOf(m_multi), transfer->easy);
  return true;
}

void TileFetcher::act(int socket, int events) {
  int running = 0;
  m_acting = true;
  curl_multi_socket_action(multiOf(m_multi), socket, events, &running);
  m_acting = false;
  collectFinished();
  reportFinished();
}

void TileFetcher::collectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (transfer == nullptr || !m_running.contains(transfer->id)) continue;
    FetchResult& result = transfer->result;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(multiOf(m_multi), transfer->easy);
    if (code == CURLE_OK && status >= 300 && status < 400) {
      if (followRedirect(transfer)) continue;
    } else if (code == CURLE_OK) {
      result.outcome = FetchResult::Outcome::OK;
    } else if (transfer->bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      result.outcome = FetchResult::Outcome::FAILED;
      result.error = QStringLiteral("body larger than %1 bytes").arg(kMaximumBodyBytes);
    } else {
      result.outcome = code == CURLE_OPERATION_TIMEDOUT ? FetchResult::Outcome::TIMED_OUT
                                                        : FetchResult::Outcome::FAILED;
      result.error = QString::fromUtf8(transfer->error[0] != '\0' ? transfer->error
                                                                  : curl_easy_strerror(code));
    }
    m_running.remove(transfer->id);
    m_finished.push_back(transfer);
  }
}

void TileFetcher::reportFinished() {
  // Callbacks run once libcurl is left alone: they may start or abort others.
  std::vector<Transfer*> finished;
  finished.swap(m_finished);
  for (Transfer* transfer : finished) {
    Done done = std::move(transfer->done);
    FetchResult result = std::move(transfer->result);
    release(transfer);
    done(std::move(result));
  }
}

void TileFetcher::release(Transfer* transfer) {
  m_idleHandles.push_back(transfer->easy);
  delete transfer;
}

}  // namespace tilerelay
