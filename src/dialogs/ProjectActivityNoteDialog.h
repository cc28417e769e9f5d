#pragma once

#include "dialogs/DialogAnswerer.h"

#include <string>

// The notes of a project activity: edits the text under the caption; 1 on OK.
using ProjectActivityNoteDialog = DialogAnswerer<struct ProjectActivityNoteDialogTag, std::string& /*text*/,
                                                 const std::string& /*caption*/>;
int RunProjectActivityNoteDialog(std::string& text, const std::string& caption);
