// The parts of the benchmark. Each prints its figures, and is given a process and a saved full shop of its own.
#pragma once

#include <string>

namespace market::bench {

struct Setting {
  std::string dataFolder;
  std::string shotsFolder;  // if not empty, gets a picture of each scene that is measured
  double loadingTime = 0;   // what the system took to load the program and its libraries
  double emptyWindowMiB = 0;
  int periods = 100;
};

// The resident memory of a process that has only shown an empty window.
double MeasureEmptyWindow();

void MeasureScenes(const Setting& setting);
void MeasurePanels(const Setting& setting);
void MeasureRealRun(const Setting& setting);
// Starts from no saved game at all.
void MeasureStory(const Setting& setting);
void MeasureEndurance(const Setting& setting);

}  // namespace market::bench
