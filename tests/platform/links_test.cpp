#include "platform/links.h"

#include <gtest/gtest.h>

#include <vector>

namespace pikarin::platform {
namespace {

TEST(OpenLinkTest, HandsOnlyWebAndMailAddressesToTheDesktop) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/music/", true},
      {"http://example.com", true},
      {"mailto:someone@example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"tou.wav", false},   // relative: not an address at all
      {"https://", false},  // no host
      {"mailto:", false},   // no recipient
      {"", false},
  };
  for (const Case& c : cases) {
    std::vector<QUrl> requests;
    ScopedLinkOpener opener([&](const QUrl& url) { requests.push_back(url); });
    const QUrl url(QString::fromUtf8(c.url));
    EXPECT_EQ(OpenLink(url), c.opened) << c.url;
    if (c.opened) {
      ASSERT_EQ(requests.size(), 1u) << c.url;
      EXPECT_EQ(requests.front(), url);
    } else {
      EXPECT_TRUE(requests.empty()) << c.url;
    }
  }
}

}  // namespace
}  // namespace pikarin::platform
