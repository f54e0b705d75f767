#include "tests/fuzz/harness/FuzzHarness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>
#include <typeinfo>

#include "tests/fuzz/harness/Mutator.h"

namespace quarn::fuzz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20240611;
constexpr const char* kFullStacksOption = "--full-stacks";
constexpr int kUndocumentedError = 70;
constexpr int kLeak = 71;
// Without a sanitizer, which reserves far more address space than it uses, a child may map
// this much: an input that makes a reader take more is a fault as well.
constexpr rlim_t kAddressSpaceBytes = rlim_t{4} << 30;

long environmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  const long value = std::strtol(text, nullptr, 10);
  return value > 0 ? value : fallback;
}

void writeInput(const fs::path& folder, const Input& input) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const File& file : input) {
    std::ofstream(folder / file.name, std::ios::binary) << file.bytes;
  }
}

Input readInput(const fs::path& folder) {
  Input input;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream stream(entry.path(), std::ios::binary);
    File file{entry.path().filename().string(),
              std::string(std::istreambuf_iterator<char>(stream), {})};
    // The file the reader gets comes first.
    if (file.name.rfind("main.", 0) == 0) {
      input.insert(input.begin(), std::move(file));
    } else {
      input.push_back(std::move(file));
    }
  }
  return input;
}

Input mutant(const Target& target, long index) {
  Mutator mutator(kSeed + static_cast<std::uint64_t>(index) * 0x9E3779B97F4A7C15ull);
  Input input = target.seeds[mutator.next() % target.seeds.size()];
  // The file the reader opens takes most mutations; its companions take the rest.
  const std::size_t member =
      input.size() > 1 && mutator.next() % 4 == 0 ? 1 + mutator.next() % (input.size() - 1) : 0;
  input[member].bytes = mutator.mutate(input[member].bytes, target.focusBytes, !target.text);
  return input;
}

[[noreturn]] void readInChild(const Target& target, const fs::path& folder,
                              const std::string& mainName) {
  const int output = ::open((folder / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (output >= 0) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::close(output);
  }
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  const rlimit limit{kAddressSpaceBytes, kAddressSpaceBytes};
  ::setrlimit(RLIMIT_AS, &limit);
#endif
  const std::string path = (folder / mainName).string();
  try {
    target.read(path);
  } catch (const std::exception& error) {
    if (!target.isDocumented(error, path)) {
      std::cerr << "undocumented exception " << typeid(error).name() << ": " << error.what()
                << std::endl;
      ::_exit(kUndocumentedError);
    }
  } catch (...) {
    std::cerr << "exception of an unknown type" << std::endl;
    ::_exit(kUndocumentedError);
  }
#if defined(__SANITIZE_ADDRESS__)
  // Children end with _exit, which skips the leak check at exit.
  if (__lsan_do_recoverable_leak_check() != 0) ::_exit(kLeak);
#endif
  std::cout.flush();
  ::_exit(0);
}

struct Job {
  pid_t pid = -1;
  fs::path folder;
  std::string label;
  Input input;
  Clock::time_point deadline;
  // Reading the input again, in a process that unwinds every allocation in full.
  bool fullStacks = false;
};

// Starts a new process of this program that reads the input in `folder` as a child does, its
// allocations unwound in full; its pid.
pid_t startFullStackReading(const fs::path& folder, const std::string& mainName) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::string options = "fast_unwind_on_malloc=0";
  if (const char* set = std::getenv("ASAN_OPTIONS"); set != nullptr && *set != '\0') {
    options = std::string(set) + ":" + options;
  }
  ::setenv("ASAN_OPTIONS", options.c_str(), 1);
  // The new process makes its target's temporary folders and ends with _exit, which removes
  // none of them: they go into the work folder, which the run removes.
  ::setenv("TMPDIR", folder.parent_path().c_str(), 1);
  std::string program = "fuzz";
  std::string option = kFullStacksOption;
  std::string folderText = folder.string();
  std::string file = mainName;
  char* arguments[] = {program.data(), option.data(), folderText.data(), file.data(), nullptr};
  ::execv("/proc/self/exe", arguments);
  ::_exit(127);
}

std::string fault(int status, bool timedOut, long timeoutSeconds) {
  if (timedOut) return "no answer within " + std::to_string(timeoutSeconds) + " s";
  if (WIFSIGNALED(status)) return std::string("crash: ") + ::strsignal(WTERMSIG(status));
  const int code = WEXITSTATUS(status);
  if (code == 0) return {};
  if (code == kUndocumentedError) return "an exception the reader does not document";
  if (code == kLeak) return "a leak";
  return "exit code " + std::to_string(code) + " (a sanitizer report)";
}

// ThreadSanitizer slows every child down many times over and has little to find in readers
// that run on one thread, so its builds read fewer mutants by default.
long defaultIterations(const Target& target) {
#if defined(__SANITIZE_THREAD__)
  return std::max(target.defaultIterations / 5, 1);
#else
  return target.defaultIterations;
#endif
}

std::string tail(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(stream), {});
  constexpr std::size_t kShown = 4000;
  return text.size() > kShown ? "..." + text.substr(text.size() - kShown) : text;
}

}  // namespace

bool namesFile(const std::exception& error, const std::string& path) {
  return std::string(error.what()).find(path) != std::string::npos;
}

int run(int argc, char** argv, const std::string& reader, const std::string& regressions,
        const std::function<Target()>& makeTarget, bool fullStacksOnLeak) {
  if (argc == 4 && std::string(argv[1]) == kFullStacksOption) {
    readInChild(makeTarget(), argv[2], argv[3]);
  }
  const Target target = makeTarget();
  if (target.seeds.empty()) {
    std::cerr << reader << ": no seeds" << std::endl;
    return 1;
  }
  const long iterations = environmentNumber("FUZZ_ITERATIONS", defaultIterations(target));
  const long jobs = environmentNumber("FUZZ_JOBS", 1);
  const long timeoutSeconds = environmentNumber("FUZZ_TIMEOUT_SECONDS", 10);
  // Mutants are numbered, each its own seed: a deeper run can go on where an earlier one ended.
  const long firstMutant = environmentNumber("FUZZ_FIRST_MUTANT", 0);

  std::vector<fs::path> regressionInputs;
  if (fs::is_directory(regressions)) {
    for (const auto& entry : fs::directory_iterator(regressions)) {
      if (entry.is_directory()) regressionInputs.push_back(entry.path());
    }
    std::sort(regressionInputs.begin(), regressionInputs.end());
  }
  // Readers that write side files sync them to the disk; memory is quicker.
  std::error_code noMemoryFolder;
  const fs::path temporary =
      fs::is_directory("/dev/shm", noMemoryFolder) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string work = (temporary / ("quarn_fuzz_" + reader + ".XXXXXX")).string();
  if (::mkdtemp(work.data()) == nullptr) {
    std::cerr << reader << ": cannot make a work folder" << std::endl;
    return 1;
  }
  const fs::path failures = fs::absolute("fuzz-failures") / reader;

  const long total = static_cast<long>(regressionInputs.size()) + iterations;
  const auto start = Clock::now();
  std::vector<Job> running;
  std::vector<fs::path> freeFolders;
  for (long j = 0; j < jobs; ++j) freeFolders.push_back(fs::path(work) / ("job" + std::to_string(j)));
  long next = 0;
  long faults = 0;
  while (next < total || !running.empty()) {
    while (next < total && !freeFolders.empty()) {
      Job job;
      job.folder = freeFolders.back();
      freeFolders.pop_back();
      const auto regressionCount = static_cast<long>(regressionInputs.size());
      if (next < regressionCount) {
        job.label = "regression " + regressionInputs[next].filename().string();
        job.input = readInput(regressionInputs[next]);
      } else {
        const long index = firstMutant + next - regressionCount;
        job.label = "mutant-" + std::to_string(index);
        job.input = mutant(target, index);
      }
      ++next;
      writeInput(job.folder, job.input);
      std::cout.flush();
      std::cerr.flush();
      job.pid = ::fork();
      if (job.pid == 0) readInChild(target, job.folder, job.input.front().name);
      job.deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
      running.push_back(std::move(job));
    }
    bool finished = false;
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      const bool timedOut = Clock::now() > it->deadline;
      if (timedOut) ::kill(it->pid, SIGKILL);
      if (::waitpid(it->pid, &status, timedOut ? 0 : WNOHANG) != it->pid) {
        ++it;
        continue;
      }
      finished = true;
      if (fullStacksOnLeak && !it->fullStacks && !timedOut && WIFEXITED(status) &&
          WEXITSTATUS(status) == kLeak) {
        // The reading may have changed its folder (an import moves files): from the start.
        writeInput(it->folder, it->input);
        it->pid = startFullStackReading(it->folder, it->input.front().name);
        it->fullStacks = true;
        it->deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
        ++it;
        continue;
      }
      const std::string what = fault(status, timedOut, timeoutSeconds);
      if (!what.empty()) {
        ++faults;
        const std::string name = it->label.rfind("regression ", 0) == 0
                                     ? it->label.substr(11)
                                     : it->label;
        const fs::path kept = failures / name;
        writeInput(kept, it->input);
        std::error_code noOutput;
        fs::copy_file(it->folder / "output.txt", kept / "output.txt",
                      fs::copy_options::overwrite_existing, noOutput);
        std::cerr << reader << ": " << it->label << ": " << what << "; input kept in " << kept
                  << "\n"
                  << tail(it->folder / "output.txt") << std::endl;
      }
      freeFolders.push_back(it->folder);
      it = running.erase(it);
    }
    if (!finished) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::cout << reader << ": " << regressionInputs.size() << " regression inputs and " << iterations
            << " mutants read (from mutant-" << firstMutant << "), " << faults << " faults, "
            << seconds << " s" << std::endl;
  return faults == 0 ? 0 : 1;
}

}  // namespace quarn::fuzz
