#pragma once

#include "core/time/Time.h"
#include "example/ExampleScale.h"

#include <cstdint>
#include <functional>
#include <string>

// What one example is made of: the same parameters make the same database.
struct ExampleParameters {
    std::uint64_t seed = 1;
    ExampleScale scale = ExampleScale::SmallFirm();
    // The plan's first day (its date is taken); the plan runs for the scale's months from it.
    Time start;
    // Told the name of each step as it begins; the steps' own progress goes to the status bar.
    std::function<void(const char* step)> step;
};

// Writes the example into the open data source, which must be new: the catalogues, the project
// and duty templates and the plan, all through the program's own storage, with its duty
// generation and automatic allocation; the program's services must be installed. The catalogue
// lists and special days are emptied before and after, and no plan is open afterwards. False
// with the reason when something could not be written.
bool BuildExample(const ExampleParameters& parameters, std::string& failure);
