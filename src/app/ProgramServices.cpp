/*
 * Wires up the program's services at start-up by calling their installers in turn, then gives duty
 * generation a way to show its warnings.
 */
#include "app/ProgramServices.h"

#include "allocation/DutyGenerationHooks.h"
#include "allocation/GenerateFromTemplates.h"
#include "app/PlanServices.h"
#include "commands/structure/InstallSchemaCommands.h"
#include "db/catalogues/DatabaseSpecialDateStorage.h"
#include "db/templates/OnAddTemplateProject.h"
#include "platform/win/dialogs/MessageBox.h"

void InstallProgramServices()
{
    InstallSchemaCommands();
    InstallPlanServices();
    InstallDutyGenerationHooks();
    InstallSpecialDateStorage();
    // The call is made for its effect alone, so the result is dropped.
    static_cast<void>(GetOnAddTemplateProject());
    // An OK button alone is the kind 0.
    GetGenerateFromTemplatesUi().warn = [](const char* text) {
        MessageBox(nullptr, text, "Oribast", MB_ICONEXCLAMATION);
    };
}
