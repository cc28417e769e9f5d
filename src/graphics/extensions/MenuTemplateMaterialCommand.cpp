/*
 * Publishes an event that carries the template material protocol, already pointed at the activity,
 * for the extension to run on.
 */
#include "graphics/extensions/MenuTemplateMaterialCommand.h"

#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/extensions/ObjectExtensionCommandEvent.h"
#include "graphics/extensions/TemplateMaterialEditorProtocol.h"

MenuTemplateMaterialCommand::MenuTemplateMaterialCommand(int kind, ProjectActivity<TimeSpan>* activity,
                                                         int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Materials..."), kind_(kind), activity_(activity)
{
}

void MenuTemplateMaterialCommand::Execute()
{
    // The protocol argument refills the shared record, so it is current before the event is
    // published.
    PublishEvent(new ObjectExtensionCommandEvent(kind_, activity_->GetId(),
                                                 GetTemplateMaterialEditorProtocol(activity_)));
}
