#pragma once

#include "dialogs/OpenProjectTemplateDialog.h"

class FloatingDialogServerBase;
struct FloatingDialogRequest;

// The project and plan dialogs that the document's commands run. The windows come later; until
// then each changes nothing and answers as if it had been cancelled.

void RunAboutDialog();
// The floating project list; 1 when its window was created.
int CreateProjectListDialog(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
