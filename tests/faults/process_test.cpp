// The real game program, started as a child process in an unfriendly environment, must stay up,
// keep its event loop turning and print nothing of its own. What is process-wide (the audio
// device, the current folder, a second copy of the game) is tested here, the whole program
// at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/poll_until.h"

namespace pikarin::faults {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

const fs::path kGame{PIKARIN_GAME_EXECUTABLE};
// How long a copy may take to start, or to show that its event loop turns. Far more than it
// needs: a loaded machine only makes the wait longer, and a hung copy fails at the end of it.
constexpr std::chrono::seconds kDeadline{20};
// How long each copy is left running once it has started, before it is looked at again. A set
// time: what is tested is that nothing goes wrong during it.
constexpr std::chrono::seconds kRunTime{3};

class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    std::random_device random;
    do {
      path_ = fs::temp_directory_path() / (prefix + std::to_string(random()));
    } while (!fs::create_directory(path_));
    fs::permissions(path_, fs::perms::owner_all);
  }
  ~TempDir() {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_directory(error)) fs::permissions(it->path(), fs::perms::owner_all, error);
    }
    fs::permissions(path_, fs::perms::owner_all, error);
    fs::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += "  | " + line + "\n";
  return text;
}

using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// One running copy of the game, its standard output and error going to a file.
class GameProcess {
 public:
  GameProcess(const fs::path& log, const fs::path& current_dir, const Environment& environment)
      : log_(log) {
    pid_ = ::fork();
    if (pid_ == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(out, STDERR_FILENO) < 0 ||
          ::chdir(current_dir.c_str()) != 0) {
        ::_exit(127);
      }
      for (const auto& [name, value] : environment) {
        if (value) {
          ::setenv(name.c_str(), value->c_str(), 1);
        } else {
          ::unsetenv(name.c_str());
        }
      }
      ::execl(kGame.c_str(), "pikarin", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~GameProcess() { Kill(); }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // Still running: not ended, not a zombie, not stopped.
  bool Alive() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      status_ = status;
      return false;
    }
    const std::string stat = ReadText("/proc/" + std::to_string(pid_) + "/stat");
    const auto close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() &&
           std::string("ZTXx").find(stat[close + 2]) == std::string::npos;
  }

  // How it ended, for the failure message.
  std::string Ending() const {
    if (!exited_) return "still running";
    if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
    if (WIFSIGNALED(status_)) return "killed by signal " + std::to_string(WTERMSIG(status_));
    return "ended";
  }

  // The main thread comes back to wait for window events: the event loop turns. A hung thread
  // (a deadlock, an endless loop, a blocking read) never does. Looked at until the deadline,
  // since a busy thread is only seen waiting between its work.
  bool WaitsForEvents() const {
    return PollUntil(kDeadline, [this] { return WaitingForEvents(); });
  }

  // SDL plays on a thread of its own, named after the device, from when the device opens.
  bool HasAudioThread() const {
    std::error_code error;
    const fs::path tasks = "/proc/" + std::to_string(pid_) + "/task";
    for (auto it = fs::directory_iterator(tasks, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
      if (ReadText(it->path() / "comm").starts_with("SDLAudio")) return true;
    }
    return false;
  }

  // Waits until the copy is up: its event loop turns, so its windows are shown, and, when
  // `with_audio`, its audio device is open. Fails at once if the copy ends on the way.
  ::testing::AssertionResult Starts(bool with_audio) {
    bool alive = true;
    const bool started = PollUntil(kDeadline, [&] {
      alive = Alive();
      return !alive || (WaitingForEvents() && (!with_audio || HasAudioThread()));
    });
    if (!alive) {
      return ::testing::AssertionFailure() << "the game " << Ending() << " while starting:\n"
                                           << Joined(KillAndTakeOutput());
    }
    if (!started) {
      return ::testing::AssertionFailure()
             << "the game did not start within " << kDeadline.count() << " s: "
             << (WaitingForEvents() ? "it has no audio device" : "its event loop does not turn");
    }
    return ::testing::AssertionSuccess();
  }

  // Ends it (it cannot be asked to; the game has no such command) and returns the lines it
  // printed that are ours: Qt's notes about the headless platform and its runtime folder are
  // left out.
  std::vector<std::string> KillAndTakeOutput() {
    Kill();
    std::vector<std::string> lines;
    std::istringstream text(ReadText(log_));
    for (std::string line; std::getline(text, line);) {
      if (line.empty() || line.starts_with("QStandardPaths:") ||
          line.find("This plugin does not support") != std::string::npos) {
        continue;
      }
      lines.push_back(line);
    }
    return lines;
  }

 private:
  // The main thread is, at this moment, waiting for window events.
  bool WaitingForEvents() const {
    const std::string proc = "/proc/" + std::to_string(pid_);
    std::istringstream syscall(ReadText(proc + "/syscall"));
    long number = -1;
    syscall >> number;
    const std::string wchan = ReadText(proc + "/wchan");
    // poll and ppoll on x86-64; the kernel's wait channel says the same where readable.
    return number == 7 || number == 271 || wchan.find("poll") != std::string::npos;
  }

  void Kill() {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      exited_ = true;
    }
  }

  fs::path log_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
};

// The headless platform and a private runtime folder for every copy; then the case's own.
Environment Headless(const TempDir& temp, Environment more) {
  const fs::path runtime = temp.path() / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  Environment environment = {{"QT_QPA_PLATFORM", "offscreen"},
                             {"SDL_AUDIODRIVER", "dummy"},
                             {"XDG_RUNTIME_DIR", runtime.string()}};
  environment.insert(environment.end(), more.begin(), more.end());
  return environment;
}

std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadText(entry.path());
  }
  return files;
}

struct ProcessCase {
  const char* name;
  // Variables with "<t>" standing for a fresh temporary folder.
  Environment environment;
  bool decoy_current_dir = false;
};

// Failure messages name the case.
void PrintTo(const ProcessCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<ProcessCase> kProcessCases = {
    {"plain", {}},
    {"no audio device", {{"SDL_AUDIODRIVER", "nonexistent"}}},
    {"no sound server",
     {{"SDL_AUDIODRIVER", std::nullopt},
      {"PULSE_SERVER", "unix:<t>/no-pulse"},
      {"PIPEWIRE_REMOTE", "<t>/no-pipewire"},
      {"JACK_NO_START_SERVER", "1"},
      {"ALSA_CONFIG_PATH", "<t>/empty.conf"}}},
    {"soundfont missing", {{"SDL_SOUNDFONTS", "<t>/no-such-soundfont.sf2"}}},
    {"read-only current folder of decoys", {}, true},
};

class GameProgram : public ::testing::TestWithParam<ProcessCase> {};

TEST_P(GameProgram, StaysUpRespondingAndQuiet) {
  ASSERT_TRUE(fs::is_regular_file(kGame)) << kGame;
  TempDir temp("pikarin-process-");
  std::ofstream(temp.path() / "empty.conf").flush();
  Environment environment = GetParam().environment;
  for (auto& [name, value] : environment) {
    if (!value) continue;
    for (std::size_t at; (at = value->find("<t>")) != std::string::npos;) {
      value->replace(at, 3, temp.path().string());
    }
  }
  fs::path current = temp.path();
  std::map<std::string, std::string> before;
  if (GetParam().decoy_current_dir) {
    // Loud and bogus files under the game's own asset names, in a folder it cannot write.
    current = temp.path() / "decoys";
    fs::create_directories(current / "pictures");
    std::ofstream(current / "tou.wav") << "RIFF\x24\x00\x00\x00WAVEnot really a wave"s;
    std::ofstream(current / "msensei.mid") << "MThd garbage";
    std::ofstream(current / "board.svg") << "<svg><rect width='9' height='9'/>";
    std::ofstream(current / "pictures/title_screen.svg") << "not a picture";
    fs::permissions(current / "pictures", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(current, fs::perms::owner_read | fs::perms::owner_exec);
    before = Snapshot(current);
  }

  GameProcess game(temp.path() / "output.txt", current, Headless(temp, environment));
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.Starts(false));
  std::this_thread::sleep_for(kRunTime);
  ASSERT_TRUE(game.Alive()) << "the game " << game.Ending() << ":\n"
                            << Joined(game.KillAndTakeOutput());
  EXPECT_TRUE(game.WaitsForEvents()) << "the game's event loop does not turn";
  const auto lines = game.KillAndTakeOutput();
  EXPECT_TRUE(lines.empty()) << "printed:\n" << Joined(lines);
  if (GetParam().decoy_current_dir) {
    EXPECT_EQ(Snapshot(current), before) << "the current folder was changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Environments, GameProgram, ::testing::ValuesIn(kProcessCases),
                         [](const ::testing::TestParamInfo<ProcessCase>& param) {
                           std::string name = param.param.name;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(SecondCopy, BothCopiesStayUpRespondingAndQuiet) {
  ASSERT_TRUE(fs::is_regular_file(kGame)) << kGame;
  TempDir temp("pikarin-two-copies-");
  const Environment environment = Headless(temp, {});
  GameProcess first(temp.path() / "first.txt", temp.path(), environment);
  ASSERT_TRUE(first.started());
  // The second starts once the first has its windows and its audio device.
  ASSERT_TRUE(first.Starts(true));
  GameProcess second(temp.path() / "second.txt", temp.path(), environment);
  ASSERT_TRUE(second.started());
  ASSERT_TRUE(second.Starts(true));
  std::this_thread::sleep_for(kRunTime);

  for (auto* game : {&first, &second}) {
    SCOPED_TRACE(game == &first ? "first copy" : "second copy");
    ASSERT_TRUE(game->Alive()) << "the game " << game->Ending() << ":\n"
                               << Joined(game->KillAndTakeOutput());
    EXPECT_TRUE(game->WaitsForEvents()) << "the game's event loop does not turn";
  }
  for (auto* game : {&first, &second}) {
    const auto lines = game->KillAndTakeOutput();
    EXPECT_TRUE(lines.empty()) << "printed:\n" << Joined(lines);
  }
}

}  // namespace
}  // namespace pikarin::faults
