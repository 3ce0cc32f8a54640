// The pauses tests: the game's windows on an X server of their own, read pixel by pixel.
#include "on_screen.h"

int main(int argc, char** argv) {
  return pikarin::RunOnScreenTests(argc, argv, {.tests = "on-screen tests"});
}
