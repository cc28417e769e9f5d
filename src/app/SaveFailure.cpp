/*
 * Builds the texts for a failed or partly failed save and shows each in one message box.
 */
#include "app/SaveFailure.h"

#include "platform/win/dialogs/MessageBox.h"

void ReportSaveFailure(const char* what, const std::string& message)
{
    const std::string text = std::string("The ") + what + " could not be saved.\n" + message;
    // An OK button alone is the kind 0.
    MessageBox(nullptr, text.c_str(), "Oribast", MB_ICONEXCLAMATION);
}

void ReportUnsavedChanges(const char* what, const std::vector<std::string>& unsaved)
{
    // With nothing left unsaved, no box appears.
    if (unsaved.empty()) return;
    std::string text = std::string("The ") + what + " was saved, but these changes were not:\n";
    // The heading already ends in a newline, so a blank line separates it from the first entry.
    for (const std::string& line : unsaved)
        text += "\n" + line + ".";
    MessageBox(nullptr, text.c_str(), "Oribast", MB_ICONEXCLAMATION);
}
