#pragma once

#include <string>

// Tells the user once that a save was rolled back: "The <what> could not be saved.\n" and the
// driver's message.
void ReportSaveFailure(const char* what, const std::string& message);
