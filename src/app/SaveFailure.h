#pragma once

#include <string>
#include <vector>

// Tells the user once that a save was rolled back: "The <what> could not be saved.\n" and the
// driver's message.
void ReportSaveFailure(const char* what, const std::string& message);

// Tells the user once that a save was written but for the changes named, one a line: "The <what>
// was saved, but these changes were not:\n" and the rows.
void ReportUnsavedChanges(const char* what, const std::vector<std::string>& unsaved);
