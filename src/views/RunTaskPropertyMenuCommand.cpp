#include "views/RunTaskPropertyMenuCommand.h"

#include "catalogues/DialogWorkTeam.h"
#include "core/Task.h"

void RunTaskPropertyMenuCommand::Execute()
{
    DialogWorkTeam::Show(window_, task_->GetTaskType());
}
