#pragma once
// One real view on the offscreen platform with a private settings store,
// for the benchmarks that drive the view as a player would.
class CGlobeView;

// The view the benchmarks drive; set while they run.
extern CGlobeView* g_pView;

// Makes the view, runs every registered benchmark on it, and returns the
// exit status (1 when no view could be made, with szName's reason printed).
int RunViewBenchmarks(int argc, char** argv, const char* szName);
