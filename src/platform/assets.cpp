/*
 * Finds game assets. The search folders come from this process's executable path plus the
 * configured install folder, unless a ScopedAssetDir is alive. Then only the newest one's folder
 * is searched. The overrides nest through g_override and outer_, so they must end in the reverse
 * of the order they were made. A name is checked before any folder is probed.
 */
#include "platform/assets.h"

#include <system_error>
#include <utility>

namespace pikarin::platform {
namespace {

// The newest live override, or null when there is none.
ScopedAssetDir* g_override = nullptr;

std::filesystem::path OwnExecutable() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  // On a failed read the path is empty, and only the install folder is searched.
  return error ? std::filesystem::path{} : path;
}

}  // namespace

ScopedAssetDir::ScopedAssetDir(std::filesystem::path dir)
    : dir_(std::move(dir)), outer_(g_override) {
  g_override = this;
}

ScopedAssetDir::~ScopedAssetDir() {
  g_override = outer_;
}

std::vector<std::filesystem::path> AssetSearchDirsFor(const std::filesystem::path& executable) {
  std::vector<std::filesystem::path> dirs;
  if (!executable.empty()) {
    dirs.push_back((executable.parent_path() / ".." / "share" / "pikarin").lexically_normal());
  }
  const std::filesystem::path installed{PIKARIN_INSTALLED_ASSET_DIR};
  // An executable at /usr/bin/pikarin yields /usr/share/pikarin; if that is the install folder
  // too, it is not listed twice.
  if (dirs.empty() || dirs.front() != installed.lexically_normal()) {
    dirs.push_back(installed.lexically_normal());
  }
  return dirs;
}

std::vector<std::filesystem::path> AssetSearchDirs() {
  if (g_override != nullptr) return {g_override->dir_};
  // Built once per process; an override skips this cache.
  static const std::vector<std::filesystem::path> dirs = AssetSearchDirsFor(OwnExecutable());
  return dirs;
}

bool IsAssetName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  // The view's length of 3 keeps the NUL byte in the set of banned characters.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> FindAsset(std::string_view name) {
  return FindAssetIn(AssetSearchDirs(), name);
}

std::optional<std::filesystem::path> FindPicture(std::string_view name) {
  std::vector<std::filesystem::path> dirs = AssetSearchDirs();
  for (auto& dir : dirs) dir /= "pictures";
  return FindAssetIn(dirs, name);
}

std::optional<std::filesystem::path> FindAssetIn(const std::vector<std::filesystem::path>& dirs,
                                                 std::string_view name) {
  if (!IsAssetName(name)) return std::nullopt;
  for (const auto& dir : dirs) {
    auto candidate = dir / std::filesystem::path(std::string(name));
    std::error_code error;
    // With the error_code form, a folder that cannot be read counts as not having the file.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace pikarin::platform
