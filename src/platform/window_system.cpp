#include "platform/window_system.h"

#include <cstdlib>

namespace pikarin::platform {
namespace {

bool g_chosen = false;

bool Announced(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

void ChooseWindowSystem() {
  if (Announced("QT_QPA_PLATFORM")) return;
  // Qt takes the first of a list that starts: should XWayland not answer, Wayland itself.
  const char* choice = Announced("DISPLAY")           ? "xcb;wayland"
                       : Announced("WAYLAND_DISPLAY") ? "wayland"
                                                      : nullptr;
  if (choice == nullptr) return;
  setenv("QT_QPA_PLATFORM", choice, 1);
  g_chosen = true;
}

void ForgetWindowSystemChoice() {
  if (!g_chosen) return;
  unsetenv("QT_QPA_PLATFORM");
  g_chosen = false;
}

}  // namespace pikarin::platform
