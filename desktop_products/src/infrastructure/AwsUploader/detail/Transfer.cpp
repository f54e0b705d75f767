/*
 * Carries out one upload or removal as a set of HTTPS requests on a single libcurl multi handle,
 * all on the thread that calls run(). upload() sends a small file as one PUT and a larger one as
 * initiate, parts and complete, with an abort if a later step does not succeed. These steps and
 * remove() fill lists of Request and hand them to runAll(), which starts, judges and retries them.
 * libcurl's callbacks get a pointer to their Request, so a Request must stay at its address while
 * it runs; std::list provides that. Byte counts and the wish to cancel pass through the
 * TransferHandle.
 */
#include "infrastructure/AwsUploader/detail/Transfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <list>
#include <thread>
#include <vector>

#include "Common/utils/Log.h"

namespace s3::detail {
namespace {

using quarn::log::LogLevel;
using Clock = std::chrono::steady_clock;

// Retries after the first attempt, so a request is sent at most four times, after pauses of 250,
// 500 and 1000 ms.
constexpr int kRetries = 3;
constexpr std::chrono::milliseconds kFirstRetryPause{250};
// Once a response has reached this size, further data is dropped; the block that crosses the limit
// is still kept whole.
constexpr std::size_t kMaxResponseBytes = 1 << 20;
constexpr std::int64_t kHashChunkBytes = 1 << 20;

// The text between <tag> and </tag>, with XML's five entities decoded.
std::string xmlValue(const std::string& xml, const std::string& tag) {
  const std::string open = "<" + tag + ">";
  const std::size_t begin = xml.find(open);
  if (begin == std::string::npos) return {};
  const std::size_t end = xml.find("</" + tag + ">", begin);
  if (end == std::string::npos) return {};
  std::string value = xml.substr(begin + open.size(), end - begin - open.size());
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  // "&amp;" comes last so that text is decoded only once: "&amp;lt;" becomes "&lt;" and not "<".
  for (const auto& [entity, text] : kEntities) {
    for (std::size_t at = value.find(entity); at != std::string::npos;
         at = value.find(entity, at + 1)) {
      value.replace(at, std::char_traits<char>::length(entity), text);
    }
  }
  return value;
}

// Brings an ETag header, which S3 sends in quotes, into the form of md5Hex: bare lower-case hex
// digits.
std::string unquoted(std::string etag) {
  etag.erase(std::remove(etag.begin(), etag.end(), '"'), etag.end());
  std::transform(etag.begin(), etag.end(), etag.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return etag;
}

// Connection trouble that may pass. The default covers failures that a repeat would not cure, such
// as a certificate that does not verify or a body that readBody() could not read.
bool isTransientCurlError(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return true;
    default:
      return false;
  }
}

// Besides server errors, 408 (timeout) and 429 (too many requests) may pass with time; a 403, for
// example, is final.
bool isTransientStatus(long status) { return status >= 500 || status == 408 || status == 429; }

// One request of the transfer, retried as a whole.
struct Request {
  enum class State { WAITING, RUNNING, DONE };

  std::string method;  // PUT (body from the file), POST (body in memory), DELETE
  std::string url;
  std::string contentType;
  // Where this request's body begins in the file; a part reads length bytes from here.
  std::int64_t fileOffset = 0;
  std::int64_t length = 0;  // of the body
  std::string body;
  // Empty until hashPart() has run, which is how runAll() knows that a PUT still needs hashing.
  // Retries keep the value.
  std::string md5Hex;
  std::string md5Base64;
  bool checkEtag = false;
  // Set for requests that carry file content, so that the initiate and complete requests leave the
  // byte counts alone.
  bool countsAsProgress = false;

  State state = State::WAITING;
  int retriesLeft = kRetries;
  // The default is the clock's epoch, so a new request is due at once; a retry moves it forward.
  Clock::time_point notBefore{};
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::int64_t readPosition = 0;
  // Body bytes of the current attempt as libcurl reports them; prepare() sets it back to 0.
  std::int64_t sent = 0;
  // Borrowed from Impl; run() closes it.
  int fd = -1;
  long status = 0;
  std::string etag;
  std::string response;
};

std::size_t readBody(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  const std::int64_t left = request->length - request->readPosition;
  const std::int64_t wanted = std::min<std::int64_t>(left, static_cast<std::int64_t>(size * count));
  if (wanted <= 0) return 0;
  // pread() leaves the descriptor's own position alone, so parts running side by side can share
  // one descriptor.
  const ssize_t got = ::pread(request->fd, buffer, static_cast<std::size_t>(wanted),
                              request->fileOffset + request->readPosition);
  // Data is still due here, so an end of file means that the file has shrunk. The abort keeps a
  // short body from being sent as complete.
  if (got <= 0) return CURL_READFUNC_ABORT;
  request->readPosition += got;
  return static_cast<std::size_t>(got);
}

// libcurl calls this to rewind when it must send a body again within one attempt, for instance on
// a fresh connection.
int seekBody(void* user, curl_off_t offset, int origin) {
  auto* request = static_cast<Request*>(user);
  if (origin != SEEK_SET || offset < 0 || offset > request->length) return CURL_SEEKFUNC_FAIL;
  request->readPosition = offset;
  return CURL_SEEKFUNC_OK;
}

std::size_t writeResponse(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  const std::size_t bytes = size * count;
  if (request->response.size() < kMaxResponseBytes) request->response.append(data, bytes);
  // Claims the whole block even when it was dropped, as libcurl treats a smaller count as a write
  // error.
  return bytes;
}

std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  const std::size_t bytes = size * count;
  std::string line(data, bytes);
  const std::size_t colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The name was lowered first because header names are case-insensitive, and HTTP/2 sends them
    // in lower case.
    if (name == "etag") {
      std::string value = line.substr(colon + 1);
      const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
      value.erase(value.begin(), std::find_if(value.begin(), value.end(), notBlank));
      value.erase(std::find_if(value.rbegin(), value.rend(), notBlank).base(), value.end());
      request->etag = value;
    }
  }
  return bytes;
}

int sendProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  static_cast<Request*>(user)->sent = uploaded;
  // Any value but 0 could make libcurl abort the request.
  return 0;
}

}  // namespace

// State of one transfer. Its methods run on the transfer's thread; only the handle is shared with
// others.
struct Transfer::Impl {
  enum class Outcome { OK, FAILED, CANCELED };

  TransferJob job;
  std::shared_ptr<TransferHandle> handle;
  CURLM* multi = nullptr;
  int fd = -1;
  std::int64_t fileSize = 0;
  // File bytes of requests that have succeeded. It is kept across runAll() calls, so progress does
  // not fall back when the complete request runs.
  std::int64_t confirmedBytes = 0;
  // Highest fraction passed to `progress`; it starts below 0 so that a first fraction of 0 is
  // reported too.
  float reported = -1.0F;

  // Only logs; the caller must still return or set the FAILED outcome.
  void fail(const std::string& message) {
    QUARN_LOG(LogLevel::ERROR) << "AWSUploader: error while transfering. " << message;
  }

  // Builds a fresh easy handle for each attempt and clears what the last one left in the request.
  // The caller must have released the old handle, and must release this one.
  void prepare(Request& request) {
    CURL* easy = curl_easy_init();
    request.easy = easy;
    request.readPosition = 0;
    request.sent = 0;
    request.status = 0;
    request.etag.clear();
    request.response.clear();
    request.fd = fd;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect is not followed, so the signed request goes to no other host; judge() then counts
    // the 3xx answer as a failure.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which would affect the whole multithreaded
    // process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // CURL_BLOB_COPY makes libcurl keep its own copy of the bundle.
    curl_blob authorities{const_cast<char*>(job.authoritiesPem.data()), job.authoritiesPem.size(),
                          CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authorities);
    // Turns off libcurl's default certificate directory, which could otherwise add authorities to
    // those in the bundle.
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    // For the region eu-central-1 this gives "aws:amz:eu-central-1:s3". Region and service are
    // named outright because the host name of a test endpoint need not contain them.
    const std::string signing = "aws:amz:" + job.region + ":s3";
    curl_easy_setopt(easy, CURLOPT_AWS_SIGV4, signing.c_str());
    curl_easy_setopt(easy, CURLOPT_USERNAME, job.accessKeyId.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, job.secretAccessKey.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
    // Less than 1 byte per second for 60 seconds ends the attempt as a timeout, which is retried.
    // There is no limit on the total time, so a slow but moving part can finish.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);

    curl_slist* headers = nullptr;
    const auto add = [&headers](const std::string& header) {
      headers = curl_slist_append(headers, header.c_str());
    };
    // The signature does not cover the body, which spares a SHA-256 over it; Content-MD5 lets S3
    // check the content instead.
    add("x-amz-content-sha256: UNSIGNED-PAYLOAD");
    if (!job.sessionToken.empty()) add("x-amz-security-token: " + job.sessionToken);
    if (!request.md5Base64.empty()) add("Content-MD5: " + request.md5Base64);
    if (!request.contentType.empty()) add("Content-Type: " + request.contentType);
    // libcurl does not copy the list, so it is stored in the request and freed only after the
    // handle.
    request.headers = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    if (request.method == "PUT") {
      curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.length));
      curl_easy_setopt(easy, CURLOPT_READFUNCTION, readBody);
      curl_easy_setopt(easy, CURLOPT_READDATA, &request);
      curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, seekBody);
      curl_easy_setopt(easy, CURLOPT_SEEKDATA, &request);
    } else if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The body is not copied either and must stay unchanged until the handle is released.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
    } else {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeResponse);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    // libcurl calls the progress function only with this switched off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, sendProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
    // Lets runAll() find the request again from the handle in a completion message.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  }

  // Does nothing for a request without a handle, so runAll() can call it for all requests at its
  // end. The handle leaves the multi handle before it is destroyed, and the headers go last.
  void release(Request& request) {
    if (request.easy == nullptr) return;
    curl_multi_remove_handle(multi, request.easy);
    curl_easy_cleanup(request.easy);
    curl_slist_free_all(request.headers);
    request.easy = nullptr;
    request.headers = nullptr;
  }

  // S3's error code and message of a refusal (never the request it echoes).
  static std::string refusal(const Request& request) {
    std::string text = request.method + " answered HTTP " + std::to_string(request.status);
    const std::string code = xmlValue(request.response, "Code");
    if (!code.empty()) text += " " + code + ": " + xmlValue(request.response, "Message");
    return text;
  }

  // Whether the finished attempt may be tried again; logs why it failed.
  bool judge(Request& request, CURLcode code, std::string& error) {
    // `error` stays empty on success, which is what tells success from a final failure, as both
    // return false.
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &request.status);
    if (code != CURLE_OK) {
      error = request.method + " failed: " + curl_easy_strerror(code);
      return isTransientCurlError(code);
    }
    if (request.status < 200 || request.status > 299) {
      error = refusal(request);
      return isTransientStatus(request.status);
    }
    // S3 may answer a complete with 200 and an error in the body.
    if (request.response.find("<Error>") != std::string::npos) {
      error = refusal(request);
      // The HTTP status is 200 here, so the code in the body has to decide; only "InternalError"
      // is worth another attempt.
      return xmlValue(request.response, "Code") == "InternalError";
    }
    // For the whole file and for parts alike the ETag is expected to be the MD5 of the bytes sent,
    // so a mismatch means other content was stored, and the PUT is repeated.
    if (request.checkEtag && unquoted(request.etag) != request.md5Hex) {
      error = request.method + " stored a different ETag than the content's MD5";
      return true;
    }
    return false;
  }

  void reportProgress(const std::list<Request>& requests) {
    // Avoids a division by zero for an empty file, and for a removal, which has no file at all.
    if (fileSize == 0) return;
    std::int64_t bytes = confirmedBytes;
    for (const Request& request : requests) {
      if (request.countsAsProgress && request.state == Request::State::RUNNING) {
        bytes += std::min(request.sent, request.length);
      }
    }
    handle->setBytes(bytes, fileSize);
    const float fraction =
        static_cast<float>(static_cast<double>(bytes) / static_cast<double>(fileSize));
    // A failed attempt takes its bytes out of the sum again. The callback hears nothing until the
    // old maximum is passed, while the handle's count may drop.
    if (fraction > reported) {
      reported = fraction;
      if (job.progress) job.progress(fraction);
    }
  }

  // Runs the requests, several at once within the byte budget, until all are
  // done, one has failed for good, or (when `cancelable`) a cancel arrives.
  Outcome runAll(std::list<Request>& requests, bool cancelable) {
    Outcome outcome = Outcome::OK;
    for (;;) {
      // Checked once per round; the handle's wake function cuts the poll below short, so a cancel
      // gets here quickly.
      if (cancelable && handle->isCancelRequested()) {
        outcome = Outcome::CANCELED;
        break;
      }
      const Clock::time_point now = Clock::now();
      std::int64_t inFlight = 0;
      bool waiting = false;
      for (const Request& request : requests) {
        if (request.state == Request::State::RUNNING) {
          // A request without a body counts as 1 byte, so that inFlight is 0 only when nothing is
          // running.
          inFlight += std::max<std::int64_t>(1, request.length);
        }
      }
      for (Request& request : requests) {
        if (request.state != Request::State::WAITING) continue;
        waiting = true;
        const std::int64_t cost = std::max<std::int64_t>(1, request.length);
        // With parts of 5,242,880 bytes and a budget of 52,428,800, ten run at once and an
        // eleventh waits. When nothing is in flight a request starts whatever its size, as one
        // above the budget would otherwise wait forever.
        if (request.notBefore > now || (inFlight > 0 && inFlight + cost > job.maxBytesInFlight)) {
          continue;
        }
        // A part's MD5 is needed before its first byte is sent; hashed as it
        // starts, while the parts before it are on the wire.
        if (request.method == "PUT" && request.md5Hex.empty() && !hashPart(request)) {
          fail("cannot read " + job.filePath);
          outcome = Outcome::FAILED;
          // Leaves only the inner loop; the check after it ends the outer one.
          break;
        }
        prepare(request);
        curl_multi_add_handle(multi, request.easy);
        request.state = Request::State::RUNNING;
        inFlight += cost;
      }
      if (outcome != Outcome::OK) break;
      // A request in its retry pause still counts as waiting and keeps the loop alive. An empty
      // list ends here at once with OK.
      if (inFlight == 0 && !waiting) break;

      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      bool failed = false;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        std::string error;
        // Reads the message before release(), because removing the handle from the multi handle
        // makes the message invalid.
        const bool retry = judge(*request, message->data.result, error);
        const bool done = error.empty();
        // The bytes move from the running sum to the confirmed one; the state becomes DONE before
        // reportProgress() runs, so they are not counted twice.
        if (done && request->countsAsProgress) confirmedBytes += request->length;
        release(*request);
        if (done) {
          request->state = Request::State::DONE;
        } else if (retry && request->retriesLeft > 0) {
          // With three retries left the attempt is 0 and the pause 250 ms, then 1 and 500 ms, then
          // 2 and 1000 ms.
          const int attempt = kRetries - request->retriesLeft;
          --request->retriesLeft;
          request->state = Request::State::WAITING;
          request->notBefore = Clock::now() + kFirstRetryPause * (1 << attempt);
          QUARN_LOG(LogLevel::WARNING) << "AWSUploader: retrying after: " << error;
        } else {
          fail(error);
          failed = true;
        }
      }
      if (failed) {
        outcome = Outcome::FAILED;
        break;
      }
      reportProgress(requests);
      // Waits for network activity, a wake-up or 100 ms, whichever comes first. The limit also
      // bounds how late a retry whose pause is over gets started.
      curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // After a failure or a cancel some requests may still be running; this cuts them off before
    // their list goes away.
    for (Request& request : requests) release(request);
    return outcome;
  }

  // Reads the request's range in chunks of up to 1 MiB, five for a full part of 5,242,880 bytes,
  // so that memory use stays small. An empty file skips the loop and gets the MD5 of no data. A
  // file that ends early makes it return false.
  bool hashPart(Request& request) {
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray chunk;
    for (std::int64_t done = 0; done < request.length;) {
      chunk.resize(static_cast<int>(std::min(kHashChunkBytes, request.length - done)));
      const ssize_t got = ::pread(fd, chunk.data(), static_cast<std::size_t>(chunk.size()),
                                  request.fileOffset + done);
      if (got <= 0) return false;
      md5.addData(chunk.constData(), static_cast<int>(got));
      done += got;
    }
    const QByteArray digest = md5.result();
    request.md5Hex = digest.toHex().toStdString();
    request.md5Base64 = digest.toBase64().toStdString();
    return true;
  }

  static std::string encoded(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
  }

  Outcome uploadWhole() {
    std::list<Request> requests(1);
    Request& put = requests.front();
    put.method = "PUT";
    put.url = job.url;
    put.contentType = "text/plain";
    put.length = fileSize;
    put.checkEtag = true;
    put.countsAsProgress = true;
    return runAll(requests, true);
  }

  // Parts are sent only once S3 has given an upload id, and every way out after that which is not
  // OK goes through abort().
  Outcome uploadParts() {
    std::list<Request> initiate(1);
    initiate.front().method = "POST";
    initiate.front().url = job.url + "?uploads=";
    initiate.front().contentType = "text/plain";
    Outcome outcome = runAll(initiate, true);
    if (outcome != Outcome::OK) return outcome;
    // xmlValue() returns an empty string when the tag is missing.
    const std::string uploadId = xmlValue(initiate.front().response, "UploadId");
    if (uploadId.empty()) {
      fail("the multipart upload was not given an id");
      return Outcome::FAILED;
    }
    const std::string uploadQuery = "uploadId=" + encoded(uploadId);

    std::list<Request> parts;
    int number = 1;
    // A file of 12,000,000 bytes gives parts at 0, 5,242,880 and 10,485,760, the last one
    // 1,514,240 bytes long. S3 numbers parts from 1.
    for (std::int64_t offset = 0; offset < fileSize; offset += job.partSizeBytes, ++number) {
      Request& part = parts.emplace_back();
      part.method = "PUT";
      // Query parameters in the order of their names, as they are signed.
      part.url = job.url + "?partNumber=" + std::to_string(number) + "&" + uploadQuery;
      part.fileOffset = offset;
      part.length = std::min(job.partSizeBytes, fileSize - offset);
      part.checkEtag = true;
      part.countsAsProgress = true;
    }
    outcome = runAll(parts, true);
    if (outcome == Outcome::OK) {
      std::string xml = "<CompleteMultipartUpload>";
      int partNumber = 1;
      for (const Request& part : parts) {
        // The MD5 can stand in for the ETag that S3 returned because judge() accepted the part
        // only when both were equal. The list is in the order of the part numbers, as S3 requires.
        xml += "<Part><PartNumber>" + std::to_string(partNumber++) + "</PartNumber><ETag>\"" +
               part.md5Hex + "\"</ETag></Part>";
      }
      xml += "</CompleteMultipartUpload>";
      std::list<Request> complete(1);
      complete.front().method = "POST";
      complete.front().url = job.url + "?" + uploadQuery;
      complete.front().contentType = "application/xml";
      complete.front().body = xml;
      const QByteArray digest =
          QCryptographicHash::hash(QByteArray::fromStdString(xml), QCryptographicHash::Md5);
      complete.front().md5Base64 = digest.toBase64().toStdString();
      // All parts are confirmed by now, so progress may already stand at 1; the object exists only
      // once this request succeeds.
      outcome = runAll(complete, true);
    }
    if (outcome != Outcome::OK) abort(uploadQuery);
    return outcome;
  }

  // Parts already stored would otherwise be kept (and billed) by S3.
  void abort(const std::string& uploadQuery) {
    // Runs by itself with curl_easy_perform(), outside the multi handle, so that it also works
    // after a cancel. For that reason it frees its handle here and not through release().
    Request request;
    request.method = "DELETE";
    request.url = job.url + "?" + uploadQuery;
    prepare(request);
    // Limits the whole request to 10 seconds, since a caller of stopTransfer() may be waiting for
    // this thread and a cancel does not interrupt it.
    curl_easy_setopt(request.easy, CURLOPT_TIMEOUT, 10L);
    const CURLcode code = curl_easy_perform(request.easy);
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &request.status);
    if (code != CURLE_OK || request.status != 204) {
      QUARN_LOG(LogLevel::WARNING)
          << "AWSUploader: the multipart upload could not be aborted: "
          << (code != CURLE_OK ? std::string(curl_easy_strerror(code)) : refusal(request));
    }
    curl_easy_cleanup(request.easy);
    curl_slist_free_all(request.headers);
    request.easy = nullptr;
    request.headers = nullptr;
  }

  // S3 answers a DELETE with 204 also for an object it does not hold.
  Outcome remove() {
    std::list<Request> requests;
    for (const std::string& url : job.removedUrls) {
      Request& request = requests.emplace_back();
      request.method = "DELETE";
      request.url = url;
    }
    // The first deletion that fails for good ends the run, and those still open are cut off.
    // Without any URL the result is OK.
    return runAll(requests, true);
  }

  Outcome upload() {
    if (!job.addressError.empty()) {
      fail(job.addressError);
      return Outcome::FAILED;
    }
    // The descriptor stays open on every way out of here, as run() closes it. O_CLOEXEC keeps it
    // from programs the process starts.
    fd = ::open(job.filePath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      fail("cannot open " + job.filePath);
      return Outcome::FAILED;
    }
    // The size is fixed from here on: part limits, body lengths and progress all derive from it.
    fileSize = info.st_size;
    handle->setBytes(0, fileSize);
    // A file of exactly one part size already goes the multipart way, with a single part; an empty
    // file is one PUT.
    return fileSize < job.partSizeBytes ? uploadWhole() : uploadParts();
  }
};

Transfer::Transfer(TransferJob job, std::shared_ptr<TransferHandle> handle)
    : m_impl(std::make_unique<Impl>()) {
  m_impl->job = std::move(job);
  m_impl->handle = std::move(handle);
}

// Overwrites the job's copies of the secrets before their memory is given back.
Transfer::~Transfer() {
  for (std::string* secret : {&m_impl->job.secretAccessKey, &m_impl->job.sessionToken}) {
    std::fill(secret->begin(), secret->end(), '\0');
    secret->clear();
  }
}

// Meant for one call, as the callbacks are moved out or cleared at its end. The handle gets its
// final status before `finished` is called, so the callback can already read it.
void Transfer::run() {
  Impl& impl = *m_impl;
  const std::shared_ptr<TransferHandle> handle = impl.handle;
  Impl::Outcome outcome = Impl::Outcome::CANCELED;
  // A transfer cancelled before it began makes no request and opens no file, but still reports
  // CANCELED and calls `finished` with false.
  if (!handle->isCancelRequested()) {
    handle->setStatus(TransferStatus::IN_PROGRESS);
    impl.multi = curl_multi_init();
    CURLM* multi = impl.multi;
    handle->setWake([multi] { curl_multi_wakeup(multi); });
    outcome = impl.job.action == TransferJob::Action::REMOVE ? impl.remove() : impl.upload();
    // Must come before the cleanup: once it returns, no cancel() can wake a multi handle that is
    // gone.
    handle->setWake({});
    curl_multi_cleanup(impl.multi);
    impl.multi = nullptr;
    if (impl.fd >= 0) ::close(impl.fd);
    impl.fd = -1;
  }
  // Covers successes where reportProgress() never got to 1, such as an empty file.
  if (outcome == Impl::Outcome::OK && impl.job.progress && impl.reported < 1.0F) {
    impl.job.progress(1.0F);
  }
  handle->setStatus(outcome == Impl::Outcome::OK       ? TransferStatus::COMPLETED
                    : outcome == Impl::Outcome::FAILED ? TransferStatus::FAILED
                                                       : TransferStatus::CANCELED);
  // Moved to a local so that the callback and what it holds are released when run() returns.
  const std::function<void(bool)> finished = std::move(impl.job.finished);
  impl.job.progress = {};
  if (finished) finished(outcome == Impl::Outcome::OK);
}

}  // namespace s3::detail
