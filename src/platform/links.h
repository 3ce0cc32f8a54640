#pragma once

#include <QUrl>
#include <functional>

namespace pikarin::platform {

// Opens one of the game's own web or mail addresses, or one of the pages shipped with it, with
// the desktop's default handler. `url` is built by the caller from the game's constants; only
// http, https and mailto addresses and file URLs of an existing file inside the game's asset
// folder (AssetSearchDirs) are opened. Returns whether the request was handed on; a failure of
// the desktop (no browser, no handler) is silent, as the game shows nothing either way.
bool OpenLink(const QUrl& url);

// For tests: while alive, accepted requests go to `opener` instead of the desktop.
class ScopedLinkOpener {
 public:
  explicit ScopedLinkOpener(std::function<void(const QUrl&)> opener);
  ~ScopedLinkOpener();
  ScopedLinkOpener(const ScopedLinkOpener&) = delete;
  ScopedLinkOpener& operator=(const ScopedLinkOpener&) = delete;

 private:
  friend bool OpenLink(const QUrl& url);
  std::function<void(const QUrl&)> opener_;
  ScopedLinkOpener* outer_;
};

}  // namespace pikarin::platform
