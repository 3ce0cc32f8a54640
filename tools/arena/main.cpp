/*
 * Entry point of the arena tool: it hands the arguments after the command word to `eval` or
 * `match`.
 */
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"

namespace {

constexpr const char* kUsage =
    "usage: arena eval [--colour 1|2] < position\n"
    "       arena match [--players LIST] [--openings N] [--plies N] [--seed N]\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Usage with no arguments is an error (stderr, status 2); asked for with --help or -h, it goes
  // to stdout with status 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? std::cerr : std::cout) << kUsage;
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  // The command word is removed, so each command sees only its own arguments.
  args.erase(args.begin());
  if (command == "eval") return pikarin::RunEval(args, std::cin, std::cout, std::cerr);
  if (command == "match") return pikarin::RunMatch(args, std::cout, std::cerr);
  std::cerr << "arena: unknown command '" << command << "'\n" << kUsage;
  return 2;
}
