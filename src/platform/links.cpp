#include "platform/links.h"

#include <QDesktopServices>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/assets.h"

namespace pikarin::platform {
namespace {

ScopedLinkOpener* g_opener = nullptr;

// Whether `path` names, after every link and ".." is resolved, a regular file inside `dir`.
bool IsFileInside(const std::filesystem::path& path, const std::filesystem::path& dir) {
  std::error_code error;
  const auto file = std::filesystem::canonical(path, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return false;
  const auto root = std::filesystem::canonical(dir, error);
  if (error) return false;
  const auto [root_end, file_at] = std::ranges::mismatch(root, file);
  return root_end == root.end() && file_at != file.end();
}

// A page shipped with the game: a local file of its asset folder, nothing else on the disk.
bool IsGamePage(const QUrl& url) {
  if (!url.isLocalFile() || !url.host().isEmpty()) return false;
  const QString local = url.toLocalFile();
  if (local.isEmpty()) return false;
  const std::filesystem::path path(QFile::encodeName(local).toStdString());
  const auto dirs = AssetSearchDirs();
  return std::ranges::any_of(
      dirs, [&](const std::filesystem::path& dir) { return IsFileInside(path, dir); });
}

bool IsGameLink(const QUrl& url) {
  if (!url.isValid() || url.isRelative()) return false;
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
  if (scheme == QLatin1String("file")) return IsGamePage(url);
  return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

}  // namespace

ScopedLinkOpener::ScopedLinkOpener(std::function<void(const QUrl&)> opener)
    : opener_(std::move(opener)), outer_(g_opener) {
  g_opener = this;
}

ScopedLinkOpener::~ScopedLinkOpener() {
  g_opener = outer_;
}

bool OpenLink(const QUrl& url) {
  if (!IsGameLink(url)) return false;
  if (g_opener != nullptr) {
    g_opener->opener_(url);
    return true;
  }
  // Its result is not shown: the game goes on whether or not a browser came up.
  QDesktopServices::openUrl(url);
  return true;
}

}  // namespace pikarin::platform
