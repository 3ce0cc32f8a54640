#include "platform/links.h"

#include <QDesktopServices>
#include <utility>

namespace pikarin::platform {
namespace {

ScopedLinkOpener* g_opener = nullptr;

bool IsGameLink(const QUrl& url) {
  if (!url.isValid() || url.isRelative()) return false;
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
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
