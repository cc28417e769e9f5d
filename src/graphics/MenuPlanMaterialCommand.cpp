/*
 * Menu entry that asks for the materials extension by event, naming its kind, the activity's id
 * and the shared plan protocol.
 */
#include "graphics/MenuPlanMaterialCommand.h"

#include "core/EventBus.h"
#include "core/ProjectActivity.h"
#include "graphics/ObjectExtensionCommandEvent.h"
#include "graphics/PlanMaterialEditorProtocol.h"

MenuPlanMaterialCommand::MenuPlanMaterialCommand(int kind, ProjectActivity<Time>* activity, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Materials..."), kind_(kind), activity_(activity)
{
}

void MenuPlanMaterialCommand::Execute()
{
    PlanMaterialEditorProtocol& protocol = PlanMaterialEditorProtocol::Instance();
    // The protocol is one shared object, so it must be set to this activity before the event
    // carries it out.
    protocol.Prepare(activity_);
    PublishEvent(new ObjectExtensionCommandEvent(kind_, activity_->GetId(), &protocol));
}
