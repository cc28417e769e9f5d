/*
 * Menu entry that asks for the materials extension of a template activity by event. Unlike its
 * plan counterpart, it prepares no shared object itself: the protocol comes from a function that
 * is given the activity, while the event carries the activity's id.
 */
#include "graphics/MenuTemplateMaterialCommand.h"

#include "core/EventBus.h"
#include "core/ProjectActivity.h"
#include "graphics/ObjectExtensionCommandEvent.h"
#include "graphics/TemplateMaterialEditorProtocol.h"

MenuTemplateMaterialCommand::MenuTemplateMaterialCommand(int kind, ProjectActivity<TimeSpan>* activity,
                                                         int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Materials..."), kind_(kind), activity_(activity)
{
}

void MenuTemplateMaterialCommand::Execute()
{
    PublishEvent(new ObjectExtensionCommandEvent(kind_, activity_->GetId(),
                                                 GetTemplateMaterialEditorProtocol(activity_)));
}
