/*
 * Builds a yes-or-no question around a title, which must not be null, and reports the answer.
 */
#include "dialogs/ConfirmDeletion.h"

#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <string>

bool ConfirmDeletion(const char* title)
{
    const std::string question = std::string("Is ") + title + " to be deleted";
    return AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
}
