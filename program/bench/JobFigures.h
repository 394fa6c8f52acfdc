#pragma once
// The figures of the job benchmark (JobBench.cpp), for the table the
// labelling benchmark prints at its end.
#include <map>
#include <string>

std::map<std::string, double>& JobFigures();
// Registers the job's measurements (TW_BENCH_SMOKE: a small catalogue).
void RegisterJobBenchmarks();
