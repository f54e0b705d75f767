#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <vector>

// A harness for one reader per program: the reader gets its regression inputs, then mutants of
// its seeds, each in a forked child with a time limit. A child that crashes, hangs, leaks (in
// the address sanitizer build), makes a sanitizer report or lets an exception out that the
// reader does not document is a fault: the input is saved under fuzz-failures/<reader>/ in the
// working folder and the program fails.
//
// The seed of the mutations is fixed. The environment may set
//   FUZZ_ITERATIONS       mutants to read (the program's default otherwise),
//   FUZZ_JOBS             children at once (1),
//   FUZZ_TIMEOUT_SECONDS  the time limit of a child (10),
//   FUZZ_FIRST_MUTANT     the number of the first mutant (0), to go on where a run ended.
namespace quarn::fuzz {

// One file of an input, written into a fresh folder under its name.
struct File {
  std::string name;
  std::string bytes;
};

// The files a reader reads at once (a shapefile and its companions, say); the first is the one
// whose path the reader gets.
using Input = std::vector<File>;

struct Target {
  std::vector<Input> seeds;
  // Reads the input at `path` as the product does. The harness calls it in a child only.
  std::function<void(const std::string& path)> read;
  // Whether `error`, thrown by `read` for the input at `path`, is one the reader documents.
  std::function<bool(const std::exception& error, const std::string& path)> isDocumented;
  // Mutations touch only the first `focusBytes` of each file (0: all of it): the metadata at
  // the front of an image, say, rather than its scan data.
  std::size_t focusBytes = 0;
  // Text formats take replaced numbers of any length; in binary files they keep their length.
  bool text = false;
  int defaultIterations = 300;
};

// Whether the message of `error` names `path`.
bool namesFile(const std::exception& error, const std::string& path);

// Runs the target made by `makeTarget` (called once, before any child is forked, so it may
// set libraries up and prepare seeds) on the regression inputs in `regressions` (one folder per
// input, holding its files; the file named "main.*" is the one the reader gets) and the
// mutants; returns the program's exit code.
//
// With `fullStacksOnLeak` (address sanitizer builds), a child that leaks is not yet a fault: its
// input is read again in a new process of the program (started with the arguments
// `--full-stacks <folder> <file>`), which unwinds every allocation in full, and that reading
// decides. The children's cheaper frame-pointer stacks end at the first library built without
// frame pointers (Qt), where no suppression can tell a leak inside the library from one of the
// reader's that passes through it.
int run(int argc, char** argv, const std::string& reader, const std::string& regressions,
        const std::function<Target()>& makeTarget, bool fullStacksOnLeak);

}  // namespace quarn::fuzz
