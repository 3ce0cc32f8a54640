#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pikarin {

// Each command reads its arguments (after the command word) and returns the exit status:
// 0 on success, 2 on bad input or usage, with a one-line message on `err`.
int RunEval(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);
int RunMatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pikarin
