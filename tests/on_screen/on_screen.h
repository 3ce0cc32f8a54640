#pragma once

#include <string>

namespace pikarin {

// The display of the X server that the on-screen test program started.
const std::string& TestDisplay();
void SetTestDisplay(std::string display);

}  // namespace pikarin
