#pragma once

#include "dialogs/DialogAnswerer.h"

#include <string>

// The modeless competence requirements of an activity, under the caption.
using ActivityRequirementsDialog =
    DialogAnswerer<struct ActivityRequirementsDialogTag, const std::string& /*caption*/>;
void OpenActivityRequirementsDialog(const std::string& caption);
