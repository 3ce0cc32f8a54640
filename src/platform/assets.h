#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace pikarin::platform {

// The game's pictures, wave files and MIDI files live in its own asset folder, never in the
// current directory. Programs sit in <root>/bin and assets in <root>/share/pikarin, both in the
// build tree and once installed; so the folder beside the executable comes first, then the
// folder of the configured install prefix.
std::vector<std::filesystem::path> AssetSearchDirs();

// The same rule for an executable at `executable` (what AssetSearchDirs uses with this
// process's own executable).
std::vector<std::filesystem::path> AssetSearchDirsFor(const std::filesystem::path& executable);

// A plain file name of the game ("tou.wav", "sd(1).dat"): not empty, no folder, no "..".
bool IsAssetName(std::string_view name);

// The full path of the asset `name`, exactly as spelt, from the first folder that has it;
// nothing when the name is not a plain file name or no folder has the file.
std::optional<std::filesystem::path> FindAsset(std::string_view name);

// The picture `name` ("board.svg") from the pictures folder inside the asset folder.
std::optional<std::filesystem::path> FindPicture(std::string_view name);

// FindAsset over the folders `dirs`, in order.
std::optional<std::filesystem::path> FindAssetIn(const std::vector<std::filesystem::path>& dirs,
                                                 std::string_view name);

// For tests: while alive, FindAsset looks in `dir` only.
class ScopedAssetDir {
 public:
  explicit ScopedAssetDir(std::filesystem::path dir);
  ~ScopedAssetDir();
  ScopedAssetDir(const ScopedAssetDir&) = delete;
  ScopedAssetDir& operator=(const ScopedAssetDir&) = delete;

 private:
  friend std::vector<std::filesystem::path> AssetSearchDirs();
  std::filesystem::path dir_;
  ScopedAssetDir* outer_;
};

}  // namespace pikarin::platform
