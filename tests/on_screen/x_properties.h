// Reads window properties from an X server over a connection of its own: what the window
// manager and the taskbar read of our windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace pikarin {

class XProperties {
 public:
  // A window's inside on the screen, in root-window pixels.
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  explicit XProperties(const std::string& display);
  ~XProperties();
  XProperties(const XProperties&) = delete;
  XProperties& operator=(const XProperties&) = delete;

  bool connected() const;
  std::uint32_t root() const { return root_; }

  // The property's values as 32-bit items (CARDINAL, ATOM, WINDOW lists); nothing when the
  // window does not have it.
  std::optional<std::vector<std::uint32_t>> Values(std::uint32_t window,
                                                   const std::string& property) const;
  // A text property (UTF8_STRING or STRING) as UTF-8.
  std::optional<std::string> Text(std::uint32_t window, const std::string& property) const;
  // An ATOM list property as the atoms' names.
  std::vector<std::string> AtomNames(std::uint32_t window, const std::string& property) const;
  // Where the window's inside is now, whoever its parent (a window manager's frame); nothing
  // when it is not shown.
  std::optional<Area> ShownArea(std::uint32_t window) const;

 private:
  std::uint32_t Atom(const std::string& name) const;
  std::string AtomName(std::uint32_t atom) const;

  xcb_connection_t* connection_;
  std::uint32_t root_ = 0;
};

}  // namespace pikarin
