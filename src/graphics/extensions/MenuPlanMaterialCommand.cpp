/*
 * Hands the activity to the shared plan material protocol, then publishes an event that carries
 * the protocol to the extension.
 */
#include "graphics/extensions/MenuPlanMaterialCommand.h"

#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/extensions/ObjectExtensionCommandEvent.h"
#include "graphics/extensions/PlanMaterialEditorProtocol.h"

MenuPlanMaterialCommand::MenuPlanMaterialCommand(int kind, ProjectActivity<Time>* activity, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Materials..."), kind_(kind), activity_(activity)
{
}

void MenuPlanMaterialCommand::Execute()
{
    PlanMaterialEditorProtocol& protocol = PlanMaterialEditorProtocol::Instance();
    // Must come before the event, which carries the protocol only as a pointer.
    protocol.Prepare(activity_);
    PublishEvent(new ObjectExtensionCommandEvent(kind_, activity_->GetId(), &protocol));
}
