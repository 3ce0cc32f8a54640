// The installed game, as `cmake --install` lays it out under a prefix of its own (the test
// fixture installs it there first): what a desktop and a package manager see, and whether the
// program finds its assets there when started from an unrelated folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppId = "io.github.pikarin_team.Pikarin";
constexpr std::array kIconSides{16, 32, 48, 64, 128, 256};

const fs::path kPrefix{PIKARIN_TEST_PREFIX};
// bin unless the build was configured with another CMAKE_INSTALL_BINDIR (the package's games).
const fs::path kProgramDir = kPrefix / PIKARIN_INSTALL_BINDIR;
const fs::path kBuildAssets{PIKARIN_BUILD_ASSET_DIR};
const fs::path kInstalledAssets = kPrefix / "share" / "pikarin";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file below `root`, relative to it.
std::set<fs::path> FilesBelow(const fs::path& root) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root));
  }
  return files;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitList(const std::string& value) {
  std::vector<std::string> items;
  std::stringstream in(value);
  for (std::string item; std::getline(in, item, ';');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// The keys of a desktop entry's main group. Lines that are neither a group header, a comment,
// blank, nor "Key=Value" are reported in `problems`, as are repeated keys.
struct DesktopEntry {
  std::map<std::string, std::string> keys;
  std::vector<std::string> problems;
};

DesktopEntry ReadDesktopEntry(const fs::path& path) {
  DesktopEntry entry;
  std::ifstream in(path);
  std::string group;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    if (trimmed.front() == '[') {
      group = trimmed;
      continue;
    }
    const auto equals = trimmed.find('=');
    if (equals == std::string::npos || equals == 0 || group.empty()) {
      entry.problems.push_back("line " + std::to_string(number) + ": " + line);
      continue;
    }
    if (group != "[Desktop Entry]") continue;
    const std::string key = Trim(trimmed.substr(0, equals));
    if (!entry.keys.emplace(key, Trim(trimmed.substr(equals + 1))).second) {
      entry.problems.push_back("repeated key " + key);
    }
  }
  if (number == 0) entry.problems.push_back("empty or unreadable");
  return entry;
}

struct ProbeResult {
  int status = -1;
  std::string output;
};

// Runs `program` with `args` in the folder `cwd` and collects its standard output.
ProbeResult RunIn(const fs::path& cwd, const fs::path& program,
                  const std::vector<std::string>& args) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    dup2(pipe_ends[1], STDOUT_FILENO);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipe_ends[1]);
  ProbeResult result;
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;) {
    result.output.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  const auto relative = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
  return !relative.empty() && *relative.begin() != "..";
}

TEST(InstalledTree, ProgramIsInItsFolderAndExecutable) {
  const fs::path program = kProgramDir / "pikarin";
  ASSERT_TRUE(fs::is_regular_file(program)) << program;
  EXPECT_EQ(access(program.c_str(), X_OK), 0) << program << " is not executable";
}

TEST(InstalledTree, EveryAssetOfTheBuildIsInstalledUnchanged) {
  const std::set<fs::path> built = FilesBelow(kBuildAssets);
  // Guards against an empty or misplaced build folder making the comparison vacuous.
  for (const char* expected :
       {"pictures/title_screen.svg", "tou.wav", "msensei.mid", "msensei.ogg"}) {
    ASSERT_TRUE(built.contains(expected)) << expected << " missing from the build's assets";
  }
  const std::set<fs::path> installed = FilesBelow(kInstalledAssets);
  std::vector<fs::path> missing;
  std::ranges::set_difference(built, installed, std::back_inserter(missing));
  EXPECT_TRUE(missing.empty()) << missing.size() << " not installed, first: " << missing.front();
  for (const auto& file : built) {
    if (!installed.contains(file)) continue;
    EXPECT_TRUE(ReadFile(kBuildAssets / file) == ReadFile(kInstalledAssets / file))
        << file << " differs from the build's copy";
  }
}

TEST(InstalledTree, DesktopEntryStartsTheInstalledGame) {
  const fs::path path = kPrefix / "share" / "applications" / (std::string(kAppId) + ".desktop");
  ASSERT_TRUE(fs::is_regular_file(path)) << path;
  const DesktopEntry entry = ReadDesktopEntry(path);
  EXPECT_TRUE(entry.problems.empty()) << entry.problems.front();

  const std::vector<std::pair<std::string, std::string>> expected{
      {"Type", "Application"}, {"Name", "ぴかりん大冒険"}, {"Exec", "pikarin"},
      {"Icon", kAppId},        {"Terminal", "false"},
  };
  for (const auto& [key, value] : expected) {
    const auto it = entry.keys.find(key);
    ASSERT_NE(it, entry.keys.end()) << "no " << key;
    EXPECT_EQ(it->second, value) << key;
  }
  const auto comment = entry.keys.find("Comment");
  EXPECT_TRUE(comment != entry.keys.end() && !comment->second.empty()) << "no Comment";
  ASSERT_TRUE(entry.keys.contains("Categories"));
  const auto categories = SplitList(entry.keys.at("Categories"));
  for (const char* category : {"Game", "BoardGame"}) {
    EXPECT_NE(std::ranges::find(categories, category), categories.end()) << category;
  }
  // Exec is looked up on PATH, so it has to be the name of the installed program.
  EXPECT_TRUE(fs::is_regular_file(kProgramDir / entry.keys.at("Exec")));
}

TEST(InstalledTree, IconIsInTheThemeAtEverySizeAndScalable) {
  const fs::path hicolor = kPrefix / "share" / "icons" / "hicolor";
  for (const int side : kIconSides) {
    SCOPED_TRACE(side);
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const fs::path png = hicolor / size / "apps" / (std::string(kAppId) + ".png");
    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull()) << "cannot read " << png;
    EXPECT_EQ(image.width(), side);
    EXPECT_EQ(image.height(), side);
    // The icon is a rounded tile: its corner shows the desktop through, its middle is drawn.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner not transparent";
    EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255) << "middle not drawn";
  }
  const fs::path svg = hicolor / "scalable" / "apps" / (std::string(kAppId) + ".svg");
  ASSERT_TRUE(fs::is_regular_file(svg)) << svg;
  EXPECT_EQ(ReadFile(svg), ReadFile(kBuildAssets / "pictures" / "app_icon.svg"));
}

TEST(InstalledTree, MetainfoDescribesTheDesktopEntryAndThisVersion) {
  const fs::path path = kPrefix / "share" / "metainfo" / (std::string(kAppId) + ".metainfo.xml");
  QFile file(QString::fromStdString(path.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  QXmlStreamReader xml(&file);
  const std::set<std::string> leaves{"id", "name", "summary", "project_license", "binary"};
  std::map<std::string, std::string> untranslated;  // leaf element → its first untranslated text
  std::string component_type;
  std::string first_release;
  std::string launchable_type;
  std::string launchable;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const std::string name = xml.name().toString().toStdString();
    const auto attribute = [&](const char* key) {
      return xml.attributes().value(key).toString().toStdString();
    };
    if (name == "component") {
      component_type = attribute("type");
    } else if (name == "release" && first_release.empty()) {
      first_release = attribute("version");
    } else if (name == "launchable") {
      launchable_type = attribute("type");
      launchable = xml.readElementText().trimmed().toStdString();
    } else if (leaves.contains(name) && !xml.attributes().hasAttribute("xml:lang")) {
      untranslated.emplace(name, xml.readElementText().trimmed().toStdString());
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  EXPECT_EQ(component_type, "desktop-application");
  EXPECT_EQ(untranslated["id"], kAppId);
  EXPECT_EQ(untranslated["name"], "ぴかりん大冒険");
  // Our own work is MIT; the music recordings carry the soundfont's samples and its GPL 2.
  EXPECT_EQ(untranslated["project_license"], "MIT AND GPL-2.0-only");
  EXPECT_FALSE(untranslated["summary"].empty());
  EXPECT_EQ(untranslated["binary"], "pikarin");
  // Software centres find the program's entry through this name.
  EXPECT_EQ(launchable_type, "desktop-id");
  EXPECT_EQ(launchable, std::string(kAppId) + ".desktop");
  EXPECT_TRUE(fs::is_regular_file(kPrefix / "share" / "applications" / launchable));
  // The newest release comes first; a version bump without a release entry is caught here.
  EXPECT_EQ(first_release, PIKARIN_VERSION);
}

TEST(InstalledTree, LicencesAreInTheDocumentFolder) {
  const fs::path doc = kPrefix / "share" / "doc" / "pikarin";
  const fs::path source{PIKARIN_SOURCE_DIR};
  for (const char* name : {"LICENSE", "THIRD_PARTY_NOTICES.md"}) {
    EXPECT_EQ(ReadFile(doc / name), ReadFile(source / name)) << name;
  }
  EXPECT_FALSE(ReadFile(source / "LICENSE").empty());
  EXPECT_NE(ReadFile(doc / "copyright").find("License: MIT"), std::string::npos);
  EXPECT_NE(ReadFile(doc / "copyright").find("usr/share/pikarin/spain.ogg"), std::string::npos);
}

// The Debian changelog and the manual page, as a package needs them: compressed by gzip at its
// best and without a time (so the same sources give the same bytes), the changelog's newest
// entry for this version, the manual page filled in by the build.
TEST(InstalledTree, ChangelogAndManualPageAreCompressedAsDebianWantsThem) {
  struct Case {
    fs::path file;
    std::string begins;                 // the decompressed text's start, if it matters
    std::vector<std::string> contains;  // and what it holds further on
  };
  const std::string version = PIKARIN_VERSION;
  const Case cases[] = {
      {kPrefix / "share" / "doc" / "pikarin" / "changelog.gz",
       "pikarin (" + version + ") ",
       {"\n -- The Pikarin team <"}},
      {kPrefix / "share" / "man" / "man6" / "pikarin.6.gz",
       "",
       {"\n.TH PIKARIN 6 ", "\"pikarin " + version + "\"", "\npikarin \\- ", "/share/pikarin/\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    const std::string bytes = ReadFile(c.file);
    ASSERT_GE(bytes.size(), 18u) << "missing or not gzip";
    EXPECT_EQ(bytes.substr(0, 3), "\x1f\x8b\x08") << "not gzip";
    EXPECT_EQ(bytes[3] & 0x08, 0) << "carries the file's name (gzip -n)";
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\0')) << "carries a time (gzip -n)";
    EXPECT_EQ(bytes[8], 2) << "not compressed at gzip's best (-9)";

    const ProbeResult text = RunIn(kPrefix, PIKARIN_GZIP, {"-dc", c.file.string()});
    ASSERT_EQ(text.status, 0);
    EXPECT_TRUE(text.output.starts_with(c.begins)) << text.output.substr(0, 80);
    for (const auto& part : c.contains) {
      EXPECT_NE(text.output.find(part), std::string::npos) << part;
    }
    std::smatch unfilled;
    EXPECT_FALSE(std::regex_search(text.output, unfilled, std::regex("@[A-Z_]+@")))
        << unfilled.str() << " left unfilled";
  }
}

// The installed program looks for its assets from where it sits, not from the current folder:
// a copy of the probe beside the installed program, started from an unrelated folder that holds
// decoy files of the same names, has to find every installed asset and none of the decoys.
TEST(InstalledGame, FindsItsAssetsFromAnUnrelatedFolder) {
  const fs::path probe = kProgramDir / "asset_probe";
  fs::copy_file(PIKARIN_ASSET_PROBE, probe, fs::copy_options::overwrite_existing);

  std::string cwd_template = (fs::temp_directory_path() / "pikarin-cwd-XXXXXX").string();
  ASSERT_NE(mkdtemp(cwd_template.data()), nullptr);
  const fs::path cwd = cwd_template;
  fs::create_directories(cwd / "pictures");
  std::ofstream(cwd / "tou.wav") << "decoy";
  std::ofstream(cwd / "pictures" / "title_screen.svg") << "decoy";

  std::vector<std::string> names;
  std::map<std::string, fs::path> expected;
  for (const auto& file : FilesBelow(kInstalledAssets)) {
    const auto parts = std::distance(file.begin(), file.end());
    // Top-level files are looked up by name, pictures by their name in pictures/; other folders
    // (the manual) are reached through the asset folder itself, checked below.
    if (parts == 1 || (parts == 2 && *file.begin() == "pictures")) {
      names.push_back(file.string());
      expected[file.string()] = kInstalledAssets / file;
    }
  }
  ASSERT_TRUE(expected.contains("pictures/title_screen.svg"));
  ASSERT_TRUE(expected.contains("tou.wav"));

  const ProbeResult result = RunIn(cwd, probe, names);
  fs::remove_all(cwd);
  ASSERT_EQ(result.status, 0) << result.output;

  std::vector<fs::path> dirs;
  std::map<std::string, std::pair<std::string, std::string>> found;
  std::stringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    std::stringstream fields(line);
    std::string first, second, third;
    std::getline(fields, first, '\t');
    std::getline(fields, second, '\t');
    std::getline(fields, third, '\t');
    if (first == "dir") {
      dirs.emplace_back(second);
    } else {
      found[first] = {second, third};
    }
  }
  ASSERT_FALSE(dirs.empty());
  EXPECT_EQ(fs::weakly_canonical(dirs.front()), fs::weakly_canonical(kInstalledAssets));

  for (const auto& [name, path] : expected) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(found.contains(name));
    const auto& [where, view_box] = found.at(name);
    ASSERT_NE(where, "-") << "not found";
    EXPECT_TRUE(IsInside(where, kPrefix)) << where;
    EXPECT_EQ(fs::weakly_canonical(where), fs::weakly_canonical(path));
    if (name.starts_with("pictures/") && name.ends_with(".svg")) {
      EXPECT_NE(view_box, "-") << "the installed picture cannot be read";
    }
  }
  EXPECT_EQ(found.at("pictures/title_screen.svg").second, "500x400");
}

}  // namespace
