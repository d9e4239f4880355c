// screenshotcheck A.png B.png: exits 0 when both pictures show something (more than one colour) and
// differ from each other; otherwise prints why and exits 1. The screenshot step of scripts/test.sh
// uses it on the menu's and a level's first frames.

#include <cstdio>

#include "app/screenshot/Screenshot.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshotcheck A.png B.png\n");
    return 2;
  }
  app::Screenshot pictures[2];
  for (int i = 0; i < 2; ++i) {
    std::string error;
    if (!pictures[i].loadPng(argv[i + 1], error)) {
      std::fprintf(stderr, "screenshotcheck: %s\n", error.c_str());
      return 1;
    }
    if (pictures[i].isOneColour()) {
      std::fprintf(stderr, "screenshotcheck: '%s' is blank (one colour)\n", argv[i + 1]);
      return 1;
    }
  }
  if (pictures[0] == pictures[1]) {
    std::fprintf(stderr, "screenshotcheck: '%s' and '%s' are the same picture\n", argv[1], argv[2]);
    return 1;
  }
  std::printf("screenshotcheck: %s (%d colours or more), %s (%d colours or more): ok\n", argv[1],
              pictures[0].colourCount(64), argv[2], pictures[1].colourCount(64));
  return 0;
}
