/*
 * Sends requests through a cloud channel to a local TLS server and checks how each one ends. The
 * path is the same in nearly all tests: a handle is made, a Watch connects to it, the channel gets
 * request and handle, and the event loop runs until the Watch has recorded a finish. A test
 * provider stands between channel and server and can give, hold or refuse the token, which lets a
 * test stop a request before it leaves. The rule behind most checks is that a handle finishes
 * exactly once, whatever thread, cancel or destruction is involved.
 */
#include "domain/cloud/entities/CloudChannel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <optional>
#include <thread>

#include "Common/utils/testing/LogCapture.h"
#include "domain/cloud/testing/CloudTestServer.h"
#include "domain/cloud/tests/CloudTestProvider.h"

namespace {

using cloud::GenericStatus;
using cloud::entities::CloudChannel;
using cloud::entities::CloudReplyHandle;
using cloud::entities::CloudRequest;
using cloud::entities::HttpMultiPartRequest;
using cloud::testing::CloudTestProvider;
using cloud::testing::CloudTestServer;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// The defaults are values that no test expects, so an Outcome without a finish cannot pass for a
// real one: the code stays at -1, whereas a request that got no HTTP answer reports 0.
struct Outcome {
  GenericStatus status = GenericStatus::OTHER_ERROR;
  QByteArray body;
  int statusCode = -1;
  int finishes = 0;
  bool canceledSignal = false;
  bool canceledBeforeFinish = false;
};

// Follows a handle: its finishes, its canceled() and their order.
class Watch {
 public:
  explicit Watch(const std::shared_ptr<CloudReplyHandle>& handle) : m_handle(handle) {
    // With `m_receiver` as context the slot runs in the thread that created the Watch, queued if
    // the signal comes from another. The Outcome is therefore touched by one thread, and the
    // connection ends with the Watch.
    QObject::connect(handle.get(), &CloudReplyHandle::currentRequestFinished, &m_receiver,
                     [this](GenericStatus status, const QByteArray& body) {
                       m_outcome.status = status;
                       m_outcome.body = body;
                       m_outcome.statusCode = m_handle->getStatusCode();
                       ++m_outcome.finishes;
                     });
    QObject::connect(handle.get(), &CloudReplyHandle::canceled, &m_receiver, [this] {
      m_outcome.canceledSignal = true;
      // Still 0 finishes means canceled() came first. After a finish the count is 1 and this stays
      // false.
      m_outcome.canceledBeforeFinish = m_outcome.finishes == 0;
    });
  }
  // Returns at once, apart from the short extra wait, if the finish has already come. It can
  // therefore be called long after the send, or for several watches in turn.
  bool wait(int timeoutMs = 20000) {
    const bool finished = QTest::qWaitFor([&] { return m_outcome.finishes > 0; }, timeoutMs);
    QTest::qWait(30);  // a second finish would come now
    return finished;
  }
  const Outcome& outcome() const { return m_outcome; }

 private:
  // Shares ownership, so the handle lives at least as long as its Watch and its status code can
  // still be read in the slot.
  std::shared_ptr<CloudReplyHandle> m_handle;
  QObject m_receiver;
  Outcome m_outcome;
};

// The URL is not checked here, so tests can pass empty or unsupported ones on to the channel.
std::shared_ptr<CloudRequest> makeRequest(const QString& url,
                                          CloudRequest::Method method = CloudRequest::Method::GET,
                                          CloudRequest::Body body = QUrlQuery()) {
  return std::make_shared<CloudRequest>(method, QUrl(url), std::move(body));
}

Outcome sendAndWait(CloudChannel& channel, std::shared_ptr<CloudRequest> request) {
  auto handle = std::make_shared<CloudReplyHandle>();
  // Connected before the send, so no finish can be missed. If none comes, the caller gets the
  // default Outcome and its status check fails too.
  Watch watch(handle);
  channel.send(std::move(request), handle);
  EXPECT_TRUE(watch.wait());
  return watch.outcome();
}

class CloudChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_server.started()); }
  QString url(const QString& path) const { return m_server.webBase() + path; }

  // The provider takes the folder with the server's certificate from the running server, so the
  // server has to come first.
  CloudTestServer m_server;
  CloudTestProvider m_provider{m_server.authorityFolder()};
};

TEST_F(CloudChannelTest, headersAndPayloadPerBodyKind) {
  QTemporaryDir folder;
  QFile file(folder.filePath("layer.bin"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("0123456789");
  // Closing flushes the ten bytes to disk, which the file case later sees as its Content-Length.
  file.close();
  HttpMultiPartRequest multiPart;
  multiPart.addHttpSimplePart("name", "survey");
  QUrlQuery form;
  form.addQueryItem("a", "1 2");
  struct Case {
    const char* name;
    CloudRequest::Method method;
    CloudRequest::Body body;
    QString contentType;  // a prefix
    QString payload;      // empty: not checked
  };
  // The form's space must travel as %20, not as a plus. QJsonObject sorts its keys, so "b"
  // precedes "quota" in the payload although it was added second.
  const Case cases[] = {
      {"get", CloudRequest::Method::GET, QUrlQuery(), "application/x-www-form-urlencoded", ""},
      {"form", CloudRequest::Method::POST, form, "application/x-www-form-urlencoded", "a=1%202"},
      {"object", CloudRequest::Method::POST, QJsonObject{{"quota", 12.5}, {"b", "x y"}},
       "application/json", R"({"b":"x y","quota":12.5})"},
      {"array", CloudRequest::Method::PUT, QJsonArray{1, QJsonObject{{"k", true}}},
       "application/json", R"([1,{"k":true}])"},
      {"file", CloudRequest::Method::PUT, QFileInfo(file.fileName()), "", "0123456789"},  // sized
      {"multipart", CloudRequest::Method::POST, multiPart, "multipart/form-data; boundary=", ""},
  };
  for (bool authenticated : {true, false}) {
    CloudChannel channel(&m_provider, authenticated);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (authenticated ? " with token" : " without"));
      const Outcome outcome = sendAndWait(channel, makeRequest(url("/echo"), c.method, c.body));
      EXPECT_EQ(outcome.status, GenericStatus::SUCCESS);
      const QJsonObject request = m_server.requests().back();
      // Indexed by the enum's numeric value, so this list has to follow the order of
      // CloudRequest::Method.
      const char* methods[] = {"GET", "POST", "PUT"};
      EXPECT_EQ(request["method"].toString(), methods[static_cast<int>(c.method)]);
      const QJsonObject headers = request["headers"].toObject();
      // An empty content type marks the file case, where the known length is checked instead.
      if (c.contentType.isEmpty()) {
        EXPECT_EQ(headers["Content-Length"].toString(), "10");
      } else {
        EXPECT_TRUE(headers["Content-Type"].toString().startsWith(c.contentType))
            << headers["Content-Type"].toString().toStdString();
      }
      if (!c.payload.isEmpty()) {
        EXPECT_EQ(request["body"].toString(), c.payload);
      }
      if (c.method == CloudRequest::Method::GET) {
        EXPECT_EQ(request["body"].toString(), "");
      }
      // A missing header reads as an empty string, so the second round proves that no token was
      // sent.
      EXPECT_EQ(headers["Authorization"].toString(),
                authenticated ? "Bearer test-access-token" : "");
    }
  }
  // Index 5 is the multipart case of the first round. Its table row has no payload, so only the
  // part's value is looked for.
  EXPECT_TRUE(m_server.requests()[5]["body"].toString().contains("survey"));
}

TEST_F(CloudChannelTest, requestsLeaveInOrderFromTheChannelsThread) {
  CloudChannel channel(&m_provider, true);
  const LogCapture log;
  std::vector<std::shared_ptr<CloudRequest>> requests;
  // A Watch holds a QObject and its slots capture `this`, so it must not move when the vector
  // grows. The pointer keeps its address fixed.
  std::vector<std::unique_ptr<Watch>> watches;
  for (int n = 0; n < 3; ++n) {
    requests.push_back(makeRequest(url("/n" + QString::number(n))));
    auto handle = std::make_shared<CloudReplyHandle>();
    watches.push_back(std::make_unique<Watch>(handle));
    channel.send(requests.back(), handle);
    // The token was at hand: the request left before send returned.
    EXPECT_EQ(log.count(LogLevel::NOTICE, "sending request to"), n + 1u);
  }
  // From a worker thread: it leaves, and finishes, in the channel's thread.
  auto workerHandle = std::make_shared<CloudReplyHandle>();
  std::optional<bool> finishedInMainThread;
  // A direct connection runs the slot in whatever thread emits, which is how the emitting thread
  // becomes visible. A queued one would hide it.
  QObject::connect(
      workerHandle.get(), &CloudReplyHandle::currentRequestFinished, workerHandle.get(),
      [&] {
        finishedInMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
      },
      Qt::DirectConnection);
  std::thread worker([&] { channel.send(makeRequest(url("/worker")), workerHandle); });
  // The main thread does not run its event loop while it joins, so the worker's request is still
  // queued here and leaves during the waits below.
  worker.join();
  for (auto& watch : watches) ASSERT_TRUE(watch->wait());
  ASSERT_TRUE(QTest::qWaitFor([&] { return finishedInMainThread.has_value(); }, 20000));
  EXPECT_TRUE(*finishedInMainThread);
  const auto sent = log.texts(LogLevel::NOTICE);
  // Fatal, because the loop below indexes the first three lines. The fourth belongs to the
  // worker's request.
  ASSERT_EQ(sent.size(), 4u);
  for (int n = 0; n < 3; ++n) {
    EXPECT_NE(sent[n].find(requests[n]->id.toString().toStdString()), std::string::npos) << sent[n];
  }
  EXPECT_EQ(m_server.requests("/worker").size(), 1);
}

// A handle made on a pool thread lives there, often without a running event
// loop once its task has ended: its progress still comes, in the channel's
// thread.
TEST_F(CloudChannelTest, uploadProgressComesInTheChannelsThreadWhateverTheHandles) {
  CloudChannel channel(&m_provider, true);
  QThread notRunning;
  auto handle = std::make_shared<CloudReplyHandle>();
  // This thread is never started, so anything queued to the handle would wait forever. Progress
  // can arrive only if it does not depend on the handle's own event loop.
  handle->moveToThread(&notRunning);
  Watch watch(handle);
  int steps = 0;
  int stepsElsewhere = 0;
  qlonglong largestTotal = -1;
  QObject::connect(
      handle.get(), &CloudReplyHandle::uploadProgress, handle.get(),
      [&](qlonglong, qlonglong total) {
        ++steps;
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++stepsElsewhere;
        // Keeps the largest total, so a step that reports a smaller one cannot hide the real size.
        // The body is 4096 letters plus 12 characters of JSON around them, 4108 bytes.
        largestTotal = std::max(largestTotal, total);
      },
      Qt::DirectConnection);
  channel.send(makeRequest(url("/echo"), CloudRequest::Method::PUT,
                           QJsonObject{{"layer", QString(4096, QLatin1Char('x'))}}),
               handle);
  ASSERT_TRUE(watch.wait());
  EXPECT_EQ(watch.outcome().status, GenericStatus::SUCCESS);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(stepsElsewhere, 0);
  EXPECT_GT(largestTotal, 4096);
}

TEST_F(CloudChannelTest, statusesKeepTheHttpCode) {
  const QString refusedBase = CloudTestServer::refusedBase();
  ASSERT_FALSE(refusedBase.isEmpty());
  QTemporaryDir empty;
  // An empty folder holds no certificate to trust, so the handshake with the same server fails.
  CloudTestProvider untrusting(empty.path());
  struct Case {
    const char* name;
    QString answer;  // planned for /p
    QString base;    // empty: the server
    bool trusting;
    int timeoutMs;
    GenericStatus status;
    QByteArray body;
    int statusCode;
  };
  // An HTTP error keeps its code but hands over no body: a 404 gives NETWORK_ERROR, "" and 404.
  // Where no HTTP answer came at all, as with a refused connection, failed TLS or a time-out, the
  // code is 0.
  const Case cases[] = {
      {"200", "200", "", true, 30000, GenericStatus::SUCCESS, "{}", 200},
      {"400", "400", "", true, 30000, GenericStatus::NETWORK_ERROR, "", 400},
      {"404", "404", "", true, 30000, GenericStatus::NETWORK_ERROR, "", 404},
      {"500", "500", "", true, 30000, GenericStatus::NETWORK_ERROR, "", 500},
      {"refused", "", refusedBase, true, 30000, GenericStatus::NETWORK_ERROR, "", 0},
      {"tls", "", "", false, 30000, GenericStatus::SSL_ERROR, "", 0},
      {"time-out", "never", "", true, 1000, GenericStatus::NETWORK_ERROR, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The refused and TLS rows never get as far as asking for /p, so they plan no answer.
    if (!c.answer.isEmpty()) {
      ASSERT_TRUE(m_server.plan("/p", {c.answer}));
    }
    // Trust and time-out are fixed at construction, so each case needs its own channel.
    CloudChannel channel(c.trusting ? &m_provider : &untrusting, true, c.timeoutMs);
    const Outcome outcome =
        sendAndWait(channel, makeRequest((c.base.isEmpty() ? m_server.webBase() : c.base) + "/p"));
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.body, c.body);
    EXPECT_EQ(outcome.statusCode, c.statusCode);
    EXPECT_EQ(outcome.finishes, 1);
  }
}

TEST_F(CloudChannelTest, aCancelInFlightFinishesCanceledThenSignals) {
  ASSERT_TRUE(m_server.setDefault("/slow", "never"));
  CloudChannel channel(&m_provider, true);
  auto handle = std::make_shared<CloudReplyHandle>();
  Watch watch(handle);
  channel.send(makeRequest(url("/slow")), handle);
  // Makes sure the request is in flight. An earlier cancel would take the other path, tested
  // below, where nothing is sent.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests("/slow").isEmpty(); }, 20000));
  handle->cancel();
  ASSERT_TRUE(watch.wait());
  EXPECT_EQ(watch.outcome().status, GenericStatus::CANCELED);
  EXPECT_EQ(watch.outcome().body, "");
  EXPECT_TRUE(watch.outcome().canceledSignal);
  // False means that the finish was already counted when canceled() arrived.
  EXPECT_FALSE(watch.outcome().canceledBeforeFinish);
  handle->cancel();  // nothing left to stop
  QTest::qWait(30);
  EXPECT_EQ(watch.outcome().finishes, 1);
}

TEST_F(CloudChannelTest, aCancelBeforeTheRequestLeftSendsNothing) {
  struct Case {
    const char* name;
    bool fromWorker;  // queued behind the channel's event loop
  };
  for (const Case& c : {Case{"waiting for its token", false}, Case{"queued", true}}) {
    SCOPED_TRACE(c.name);
    // With HOLD the provider keeps the token callback, so the request stays in the channel. With
    // GIVE the token is no obstacle and only the event loop holds the request back.
    m_provider.mode = c.fromWorker ? CloudTestProvider::Mode::GIVE : CloudTestProvider::Mode::HOLD;
    CloudChannel channel(&m_provider, true);
    auto handle = std::make_shared<CloudReplyHandle>();
    Watch watch(handle);
    if (c.fromWorker) {
      // The main thread is blocked in join() until both calls are made, so the cancel surely
      // precedes the queued send.
      std::thread worker([&] {
        channel.send(makeRequest(url("/cancelled")), handle);
        handle->cancel();
      });
      worker.join();
    } else {
      channel.send(makeRequest(url("/cancelled")), handle);
      handle->cancel();
      // Hands over the token after the cancel, and even then the request must not leave.
      m_provider.release();
    }
    ASSERT_TRUE(watch.wait());
    EXPECT_EQ(watch.outcome().status, GenericStatus::CANCELED);
    // From another thread, canceled() arrives through the event loop.
    EXPECT_EQ(watch.outcome().canceledBeforeFinish, !c.fromWorker);
    EXPECT_TRUE(watch.outcome().canceledSignal);
    EXPECT_EQ(watch.outcome().finishes, 1);
  }
  // Gives a stray request time to reach the server before its log is checked for both rounds.
  QTest::qWait(200);
  EXPECT_TRUE(m_server.requests("/cancelled").isEmpty());
}

// A task's handle is made in its pool thread, whose event loop may have
// ended by the time the context goes.
TEST_F(CloudChannelTest, aDestroyedContextAbortsWithoutTheSignal) {
  ASSERT_TRUE(m_server.setDefault("/slow", "never"));
  for (const bool madeInAnEndedThread : {false, true}) {
    SCOPED_TRACE(madeInAnEndedThread);
    // The server's log still holds the first round's request, so the second round waits for the
    // count to grow, not merely for an entry.
    const int sent = m_server.requests("/slow").size();
    CloudChannel channel(&m_provider, true);
    std::shared_ptr<CloudReplyHandle> handle;
    if (madeInAnEndedThread) {
      // The thread has ended once join() returns, but the handle still belongs to it. A stop
      // queued to the handle would never run.
      std::thread([&] { handle = std::make_shared<CloudReplyHandle>(); }).join();
    } else {
      handle = std::make_shared<CloudReplyHandle>();
    }
    Watch watch(handle);
    auto context = std::make_unique<QObject>();
    CloudReplyHandle::stopWithContext(handle, context.get());
    channel.send(makeRequest(url("/slow")), handle);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_server.requests("/slow").size() > sent; }, 20000));
    context.reset();
    ASSERT_TRUE(watch.wait());
    EXPECT_EQ(watch.outcome().status, GenericStatus::CANCELED);
    // A context's end is not a user's cancel: the call finishes CANCELED, yet canceled() stays
    // silent and no cancel request is recorded.
    EXPECT_FALSE(watch.outcome().canceledSignal);
    EXPECT_FALSE(handle->isCancelRequested());
  }
}

// The context outlives the handles of its calls: their stops go with them.
TEST_F(CloudChannelTest, aContextEndingAfterItsHandlesTouchesNone) {
  ASSERT_TRUE(m_server.setDefault("/ok", "200"));
  auto context = std::make_unique<QObject>();
  {
    CloudChannel channel(&m_provider, true);
    auto handle = std::make_shared<CloudReplyHandle>();
    CloudReplyHandle::stopWithContext(handle, context.get());
    Watch watch(handle);
    channel.send(makeRequest(url("/ok")), handle);
    ASSERT_TRUE(watch.wait());
  }
  // disconnect() returns false when it finds nothing to remove. A leftover connection would pile
  // up with each call on a long-lived context and could reach a handle that is gone.
  EXPECT_FALSE(QObject::disconnect(context.get(), &QObject::destroyed, nullptr, nullptr));
}

TEST_F(CloudChannelTest, aDestroyedChannelFinishesWhatItHeldCanceled) {
  ASSERT_TRUE(m_server.setDefault("/slow", "never"));
  m_provider.mode = CloudTestProvider::Mode::HOLD;
  auto channel = std::make_unique<CloudChannel>(&m_provider, true);
  auto waiting = std::make_shared<CloudReplyHandle>();
  Watch waitingWatch(waiting);
  channel->send(makeRequest(url("/slow")), waiting);
  // The first request stays held under HOLD while the second gets its token at once, so the
  // channel owns one of each kind when it is destroyed.
  m_provider.mode = CloudTestProvider::Mode::GIVE;
  auto inFlight = std::make_shared<CloudReplyHandle>();
  Watch inFlightWatch(inFlight);
  channel->send(makeRequest(url("/slow")), inFlight);
  // The held request cannot leave without its token, so an entry here is the second one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.requests("/slow").isEmpty(); }, 20000));
  channel.reset();
  for (Watch* watch : {&waitingWatch, &inFlightWatch}) {
    ASSERT_TRUE(watch->wait());
    EXPECT_EQ(watch->outcome().status, GenericStatus::CANCELED);
    EXPECT_EQ(watch->outcome().finishes, 1);
  }
  inFlight->cancel();    // its reply is gone: nothing to touch
  m_provider.release();  // the held token callback of a gone channel
  QTest::qWait(50);
  EXPECT_EQ(inFlightWatch.outcome().finishes, 1);
  EXPECT_EQ(waitingWatch.outcome().finishes, 1);
}

// A refused token ends the call before any connection is made, hence code 0 and an empty server
// log.
TEST_F(CloudChannelTest, aRefusedTokenSendsNothing) {
  m_provider.mode = CloudTestProvider::Mode::REFUSE;
  CloudChannel channel(&m_provider, true);
  const Outcome outcome = sendAndWait(channel, makeRequest(url("/p")));
  EXPECT_EQ(outcome.status, GenericStatus::AUTHENTICATION_ERROR);
  EXPECT_EQ(outcome.statusCode, 0);
  EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(CloudChannelTest, onlyHttpsWithAHostLeavesAndNeverBlocks) {
  struct Case {
    QString url;
    unsigned errorLines;
  };
  // The empty and the relative URL fail without an error line, while a wrong scheme logs one.
  // Split at the colons, field 2 of the base is its port, so the plain http case aims at a port
  // where something does listen.
  const Case cases[] = {{"", 0},
                        {"/oauth2/token/", 0},
                        {"http://127.0.0.1:" + m_server.webBase().section(':', 2) + "/p", 1},
                        {"ftp://127.0.0.1/p", 1}};
  CloudChannel channel(&m_provider, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.toStdString());
    const LogCapture log;
    auto handle = std::make_shared<CloudReplyHandle>();
    Watch watch(handle);
    channel.send(makeRequest(c.url), handle);
    // The finish must not come from within send(), so a caller can still set things up after the
    // call. It arrives through the event loop.
    EXPECT_EQ(watch.outcome().finishes, 0);  // after send returned
    ASSERT_TRUE(watch.wait(1000));
    EXPECT_EQ(watch.outcome().status, GenericStatus::NETWORK_ERROR);
    EXPECT_EQ(log.count(LogLevel::ERROR), c.errorLines);
  }
  // The URL is checked before a token is asked for, so a bad one costs no token request.
  EXPECT_EQ(m_provider.tokenRequests, 0);
  EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(CloudChannelTest, theTokenNeverFollowsARedirectToAnotherOrigin) {
  CloudTestServer other;
  ASSERT_TRUE(other.started());
  // Holds the certificates of both servers, so a failure below cannot come from distrust of the
  // second one. The copies get separate names because QFile::copy does not overwrite.
  QTemporaryDir both;
  ASSERT_TRUE(QFile::copy(m_server.certificatePath(), both.filePath("a.pem")));
  ASSERT_TRUE(QFile::copy(other.certificatePath(), both.filePath("b.pem")));
  CloudTestProvider provider(both.path());
  ASSERT_TRUE(m_server.setDefault("/moved", "redirect:" + other.webBase() + "/target"));
  CloudChannel authenticated(&provider, true);
  EXPECT_EQ(sendAndWait(authenticated, makeRequest(url("/moved"))).status,
            GenericStatus::NETWORK_ERROR);
  EXPECT_TRUE(other.requests().isEmpty());
  // The counter-check: without a token the same redirect is followed, so the target is reachable
  // and the failure above is due to the token.
  CloudChannel plain(&provider, false);
  EXPECT_EQ(sendAndWait(plain, makeRequest(url("/moved"))).status, GenericStatus::SUCCESS);
  ASSERT_EQ(other.requests("/target").size(), 1);
  EXPECT_FALSE(other.requests("/target")[0]["headers"].toObject().contains("Authorization"));
}

TEST_F(CloudChannelTest, serverTextsAreLoggedShortAndMasked) {
  // The three secrets stand at the front of the body, so cutting the text short would not remove
  // them and they have to be masked. The 2000 letters after them test the cut.
  const QByteArray echo = R"({"password":"hunter2","client_secret":"s3cr3t","refresh_token":)"
                          R"("rt-77","detail":")" +
                          QByteArray(2000, 'x') + "\"}";
  ASSERT_TRUE(m_server.plan("/p", {CloudTestServer::body(echo, 500)}));
  ASSERT_TRUE(m_server.plan("/oauth2/token/", {CloudTestServer::body(echo, 500)}));
  CloudChannel channel(&m_provider, false);
  for (const QString path : {"/p", "/oauth2/token/"}) {
    SCOPED_TRACE(path.toStdString());
    const LogCapture log;
    EXPECT_EQ(sendAndWait(channel, makeRequest(url(path))).status, GenericStatus::NETWORK_ERROR);
    const auto errors = log.texts(LogLevel::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    for (const char* secret : {"hunter2", "s3cr3t", "rt-77"}) {
      EXPECT_EQ(errors[0].find(secret), std::string::npos) << errors[0];
    }
    EXPECT_LT(errors[0].size(), 800u);
  }
}

// Sends and cancels from four threads at once: every handle finishes once.
TEST_F(CloudChannelTest, sendsAndCancelsFromFourThreads) {
  // Long enough that a request cancelled right after it was sent cannot have
  // been answered first, even when a loaded machine holds its thread back.
  ASSERT_TRUE(m_server.setDefault("/many", "delay:1000:200"));
  CloudChannel channel(&m_provider, true);
  constexpr int kPerThread = 12;
  // Filled before the threads start and not resized afterwards, so the threads can index it
  // without a lock.
  std::vector<std::shared_ptr<CloudReplyHandle>> handles(4 * kPerThread);
  std::vector<std::unique_ptr<Watch>> watches;
  for (auto& handle : handles) {
    handle = std::make_shared<CloudReplyHandle>();
    watches.push_back(std::make_unique<Watch>(handle));
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int n = 0; n < kPerThread; ++n) {
        // Each thread has its own run of 12 slots: thread 2 with n = 3 uses handle 2 * 12 + 3 =
        // 27.
        auto& handle = handles[t * kPerThread + n];
        channel.send(makeRequest(url("/many")), handle);
        if (n % 2 == 1) handle->cancel();
      }
    });
  }
  // Cancels from the main thread meanwhile, of requests in any state.
  for (int n = 0; n < 4 * kPerThread; n += 4) {
    handles[n]->cancel();
    // Also runs the event loop, through which the workers' sends reach the channel while more are
    // being made.
    QTest::qWait(5);
  }
  for (auto& thread : threads) thread.join();
  for (int n = 0; n < 4 * kPerThread; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(watches[n]->wait());
    EXPECT_EQ(watches[n]->outcome().finishes, 1);
    const GenericStatus status = watches[n]->outcome().status;
    EXPECT_TRUE(status == GenericStatus::SUCCESS || status == GenericStatus::CANCELED);
    // 12 is even, so an odd index here is an odd n in its thread, which was cancelled right after
    // its send. The even ones may end either way.
    if (n % 2 == 1) {
      EXPECT_EQ(status, GenericStatus::CANCELED);
    }
  }
}

}  // namespace

namespace {

TEST_F(CloudChannelTest, aLongLivedChannelMovesToFreshAccessManagers) {
  CloudChannel channel(&m_provider, true);
  // Passes the limit of one access manager twice: with K requests each, 2K + 5 need a third one.
  const int count = 2 * CloudChannel::kRequestsPerManager + 5;
  std::vector<std::unique_ptr<Watch>> watches;
  std::vector<std::shared_ptr<CloudReplyHandle>> handles;
  for (int n = 0; n < count; ++n) {
    handles.push_back(std::make_shared<CloudReplyHandle>());
    watches.push_back(std::make_unique<Watch>(handles.back()));
    channel.send(makeRequest(url("/many")), handles.back());
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // Compares with 1 and not with "at least 1", so a handle that finished twice would keep
        // this from becoming true.
        return std::all_of(watches.begin(), watches.end(),
                           [](const auto& watch) { return watch->outcome().finishes == 1; });
      },
      60000));
  for (auto& watch : watches) EXPECT_EQ(watch->outcome().status, GenericStatus::SUCCESS);
  // Carries out pending deleteLater() calls now. Otherwise retired managers could still be counted
  // as children below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The retired managers went with their last replies.
  EXPECT_EQ(channel.findChildren<QNetworkAccessManager*>().size(), 1);
  // An equal count shows that no request was lost or sent again when the channel changed managers.
  EXPECT_EQ(m_server.requests("/many").size(), count);
}

}  // namespace
