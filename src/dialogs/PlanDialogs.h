#pragma once

#include "dialogs/OpenProjectTemplateDialog.h"

// The project and plan dialogs that the document's commands run.

void RunAboutDialog();
