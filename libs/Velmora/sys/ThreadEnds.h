#pragma once

// Threads that nothing joins (Qt's pool threads among them: QThread::wait
// returns before the thread's thread_local destructors run) may still be
// tearing down what a library keeps per thread, such as GDAL's PROJ context,
// while the main thread's exit destroys the library's statics that this
// teardown uses. A thread that calls awaitThisThreadsEnd() is counted until
// after its thread_local destructors; once the threads have been told to end
// (the application object destroyed, which ends Qt's pool), the main thread
// waits for them with waitForAwaitedThreads before it exits.

#include <chrono>

namespace velmora::sys {

// Counts the calling thread until it has ended; a second call, or one from
// the main thread, does nothing.
void awaitThisThreadsEnd();

// Waits up to `timeout` for every counted thread to end; whatever those
// threads did comes before what the caller does next. False when some are
// still running then.
bool waitForAwaitedThreads(std::chrono::milliseconds timeout);

}  // namespace velmora::sys
