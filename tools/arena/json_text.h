#pragma once

#include <string>
#include <string_view>

namespace pikarin {

// `text` as a JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string JsonString(std::string_view text);

}  // namespace pikarin
