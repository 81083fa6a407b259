// The main of the game's test programs: each test finds the game's world, and the framework's and the
// platform's below it, as a new process does, so a program passes run whole, shuffled or repeated, as well as
// one test a process. A program whose tests need what no reset can take back says so in a file of its own,
// and then runs each test in a child process (one_process_a_test.h).
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

#include "tests/app/support/app_world.h"
#include "tests/app/support/one_process_a_test.h"

extern char** environ;

namespace Testing {
namespace {

/// Set in the children, which run their one test as any program does.
constexpr char kChildVariable[] = "BRINELUCK_ONE_TEST";

bool g_isOneProcessATest = false;

/// Starts this program with these arguments; what it writes to its standard output goes to `output`, if any.
pid_t Spawn(const std::vector<std::string>& arguments, int output = -1) {
  std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

/// Whether the child ran and passed.
bool Passed(pid_t child) {
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The tests that the arguments choose, in gtest's listing: a "Suite." line, then its tests indented. Null
/// when the program could not list them.
std::optional<std::vector<std::string>> ChosenTests(std::vector<std::string> arguments) {
  arguments.emplace_back("--gtest_list_tests");
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = Spawn(arguments, pipe[1]);
  close(pipe[1]);
  std::string listing;
  char buffer[4096];
  for (ssize_t size; (size = read(pipe[0], buffer, sizeof buffer)) > 0;) listing.append(buffer, size);
  close(pipe[0]);
  if (!Passed(child)) return std::nullopt;
  std::vector<std::string> tests;
  std::istringstream lines(listing);
  std::string suite;
  for (std::string line; std::getline(lines, line);) {
    const std::string name = line.substr(0, line.find("  #"));
    if (name.starts_with("  ")) {
      tests.push_back(suite + name.substr(2));
    } else if (name.ends_with(".")) {
      suite = name;
    }
  }
  return tests;
}

int RunEachTestInAChild(const std::vector<std::string>& arguments) {
  setenv(kChildVariable, "1", 1);
  std::optional<std::vector<std::string>> chosen = ChosenTests(arguments);
  if (!chosen) {
    std::fprintf(stderr, "The tests could not be listed\n");
    return EXIT_FAILURE;
  }
  std::vector<std::string>& tests = *chosen;
  const int seed = GTEST_FLAG_GET(random_seed);
  std::mt19937 shuffler(seed != 0 ? static_cast<unsigned>(seed) : std::random_device()());
  const int repeat = GTEST_FLAG_GET(repeat);
  std::vector<std::string> failed;
  int runs = 0;
  for (int round = 0; repeat < 0 || round < repeat; ++round) {
    if (GTEST_FLAG_GET(shuffle)) std::ranges::shuffle(tests, shuffler);
    for (const std::string& test : tests) {
      std::vector<std::string> child = arguments;
      child.push_back("--gtest_filter=" + test);
      child.emplace_back("--gtest_repeat=1");
      ++runs;
      if (!Passed(Spawn(child))) failed.push_back(test);
    }
  }
  std::printf("[==========] %d tests ran, each in a process of its own.\n[  PASSED  ] %d tests.\n", runs,
              runs - static_cast<int>(failed.size()));
  for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
  return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

void RunEachTestInAProcessOfItsOwn() { g_isOneProcessATest = true; }

}  // namespace Testing

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (Testing::g_isOneProcessATest && !GTEST_FLAG_GET(list_tests) && !std::getenv(Testing::kChildVariable))
    return Testing::RunEachTestInAChild(arguments);
  Testing::ResetAfterEachTest(Testing::AppWorldReset());
  return RUN_ALL_TESTS();
}
