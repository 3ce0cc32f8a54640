// asset_probe <name>...
//
// Prints the folders the game would search for its assets, in order, one line each:
//   dir TAB <folder>
// then looks up each name the way the game does and prints one line per name:
//   <name> TAB <path found, or -> TAB <view box of the picture as WxH, or ->
// A name "pictures/<file>" is a picture (an SVG one is also read, as a window would); any other
// name is a file of the asset folder. The install test runs a copy of this program from the
// installed bin/ folder, so the lookup starts from where the installed game sits.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "screens/picture.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  for (const auto& dir : pikarin::platform::AssetSearchDirs()) {
    std::printf("dir\t%s\n", dir.c_str());
  }
  constexpr std::string_view kPictures = "pictures/";
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    std::string found = "-";
    std::string view_box = "-";
    if (name.starts_with(kPictures)) {
      const std::string file(name.substr(kPictures.size()));
      if (const auto path = pikarin::platform::FindPicture(file)) found = path->string();
      if (file.ends_with(".svg")) {
        const QSize size = pikarin::Picture(file).NaturalSize();
        if (!size.isEmpty()) {
          view_box = std::to_string(size.width()) + "x" + std::to_string(size.height());
        }
      }
    } else if (const auto path = pikarin::platform::FindAsset(name)) {
      found = path->string();
    }
    std::printf("%s\t%s\t%s\n", argv[i], found.c_str(), view_box.c_str());
  }
  return 0;
}
