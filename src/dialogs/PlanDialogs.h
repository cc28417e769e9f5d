#pragma once

#include "dialogs/OpenProjectTemplateDialog.h"

class FloatingDialogServerBase;
struct FloatingDialogRequest;

// The project and plan dialogs that the document's commands run.

void RunAboutDialog();
// The floating project list; 1 when its window was created. It comes later: until then none is
// created.
int CreateProjectListDialog(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
