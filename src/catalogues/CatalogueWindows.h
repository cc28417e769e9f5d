#pragma once

#include "catalogues/duties/OpenDutyTemplateDialog.h"

class FloatingDialogServerBase;
struct FloatingDialogRequest;

// The resource catalogue windows and dialogs that the document opens. The windows come later;
// until then none is created (the answer is 0) and the dialogs change nothing and answer Cancel.
int CreateDutyTypeCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
int CreateCompetenceCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
// The schedule catalogue; 1 when its window was created.
int CreateWorkHourCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
// The work-team catalogue; 1 when its window was created.
int CreateTaskTypeCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request);
int CreatePersonCataloque(FloatingDialogServerBase& server, const FloatingDialogRequest& request);

// "Duty Templates"; its Open hands the chosen template to the opener.
void RunOpenDutyTemplateDialog(const DutyTemplateOpener& opener);
// 1 when the vacancy register ended with OK.
int RunVacanciesDialog();
