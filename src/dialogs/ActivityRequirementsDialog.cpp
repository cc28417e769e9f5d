/*
 * Runs the dialog under the given caption and drops its result.
 */
#include "dialogs/ActivityRequirementsDialog.h"

void OpenActivityRequirementsDialog(const std::string& caption)
{
    static_cast<void>(ActivityRequirementsDialog::Run(caption));
}
