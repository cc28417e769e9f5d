#pragma once

#include "example/ExampleBuilder.h"

#include <string>

// Writes the example as an embedded database file. It is written into a fresh file beside it,
// which takes the file's place only once everything was written, so an interrupted or failed
// write leaves no half example behind. The data source is closed afterwards. False with the
// reason when nothing was written.
bool WriteExampleDatabase(const std::string& file, const ExampleParameters& parameters, std::string& failure);
