/*
 * Joins its two arguments into one sentence, as in "The template could not be saved.", and shows
 * it.
 */
#include "dialogs/ReportWriteFailure.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/dialogs/MessageBox.h"

#include <string>

void ReportWriteFailure(const char* subject, const char* done)
{
    const std::string text = std::string("The ") + subject + " could not be " + done + ".";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION, 0);
}
