#pragma once

// What a background job's work reports through and sees cancels by: its
// fraction done and a cancel flag, both safe from any thread. Made by the
// job for its work; the work may also be given one of its own (a test, a
// caller that runs the work inline), or be a step of another's work
// (reportInto).

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

class ProgressService;

namespace jobs {

class BarFeedback;
struct JobOptions;
namespace detail {
class JobCore;
}

class JobFeedback {
 public:
  JobFeedback() = default;
  JobFeedback(const JobFeedback&) = delete;
  JobFeedback& operator=(const JobFeedback&) = delete;

  // The fraction done, 0 to 1: clamped; a lower or non-finite value is
  // ignored. It reaches the job's progress bar while the bar is the job's
  // and the job is not cancelled.
  void setProgress(float fraction);
  float progress() const { return m_progress; }
  // Adds `share` to the fraction done, for work made of steps that each
  // know their share but not where they start; steps may run in parallel.
  void advance(float share);
  // The bar's message from now on, for work made of named steps; reaches
  // the bar as the progress does.
  void setMessage(const QString& message);

  // Makes this feedback a step of `whole`'s work covering `share` of it:
  // from now on each rise of this one's fraction done adds the rise times
  // `share` to `whole`, which its bar reads. Leaving a whole (for another,
  // or null) first adds to it what is left of the share, so that a step
  // that ends early still fills it. The cancel stays this feedback's own.
  // Any thread, also while the step reports: once it returns, no report
  // reaches the whole left. `whole` outlives the link.
  void reportInto(JobFeedback* whole, float share);

  // Asks the work to stop; it sees it at its next check.
  void cancel() { m_cancelled = true; }
  bool isCancelled() const { return m_cancelled; }
  // Throws quarn::utils::CanceledException once cancelled, which a job
  // takes as a cancel, not a failure.
  void throwIfCancelled() const;

  // Shows the bar the job's options keep until asked (barWhenAsked); once,
  // from the work. Nothing for any other feedback.
  void showBar();

  // The work ends without its result though it returns normally (a
  // failure told by its value): the job's bar stops instead of completing.
  void markFailed() { m_failed = true; }
  bool isMarkedFailed() const { return m_failed; }

  // For the progress callbacks of the libraries: reports `from` + fraction
  // * (`to` - `from`) and answers false ("stop") once cancelled. Valid while
  // this feedback lives, which for a job's own is the work's run.
  std::function<bool(float)> progressCallback(float from = 0.0F, float to = 1.0F);
  // The same for the next `share` of the work, from where its progress
  // stands now.
  std::function<bool(float)> stepCallback(float share) {
    const float from = progress();
    return progressCallback(from, from + share);
  }

 private:
  friend class BarFeedback;
  friend class detail::JobCore;
  // The bar's session, for its owner: opened on the options' bar when they
  // have a message; closed as completed when `finished` and not marked
  // failed, stopped otherwise (nothing once a later start took the bar).
  // A step of someone else's session takes that one and, when `finished`,
  // fills its share of it.
  void openBar(const JobOptions& options);
  void closeBar(bool finished);
  // While the bar's progressCancelled is emitted: whether it cancels this
  // session or, with `orLater` or as a step of the session, also one
  // started since.
  bool isCancelOfBar(bool orLater = false) const;
  // Shows the rise of the fraction done from `from` to `to` on the bar.
  void reportRise(float from, float to);
  // Has a bar shown, or a share of one.
  bool showsBar() const;

  std::atomic<float> m_progress{0.0F};
  std::atomic<bool> m_cancelled{false};
  std::atomic<bool> m_failed{false};
  ProgressService* m_bar = nullptr;  // null: no bar; set before the work starts
  std::atomic<quint64> m_barSession{0};  // 0: not shown yet (a step's: no start ever)
  std::function<quint64()> m_showBar;  // opens a bar kept until asked; the work's
  std::optional<float> m_barShare;  // set: a step of someone else's session

  // The link to the work this is a step of, guarded against reports in flight.
  std::mutex m_linkMutex;
  std::atomic<JobFeedback*> m_whole{nullptr};
  float m_wholeShare = 0.0F;  // of m_whole
  float m_forwarded = 0.0F;   // of this one's fraction, reported to m_whole so far
};

}  // namespace jobs
