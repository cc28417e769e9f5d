#pragma once

#include "core/SimpleString.h"
#include "dialogs/DialogAnswerer.h"

// One labelled text field under a caption, holding the value given; 1 on OK, with the value
// then holding the text typed, else 0 with the value unchanged.
using InputDialog = DialogAnswerer<struct InputDialogTag, const char* /*caption*/, const char* /*label*/,
                                   SimpleString& /*value*/>;
int PromptText(const char* caption, const char* label, SimpleString& value);
