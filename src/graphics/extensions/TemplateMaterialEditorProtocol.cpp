/*
 * Describes a template activity to an editor extension through one shared record.
 * GetTemplateMaterialEditorProtocol fills the record and returns the instance, and Invoke passes
 * that same record to both entries. A later call for another activity overwrites what an earlier
 * caller sees.
 */
#include "graphics/extensions/TemplateMaterialEditorProtocol.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/extensions/MaterialEditorTitle.h"

TemplateMaterialEditorProtocol& TemplateMaterialEditorProtocol::Instance()
{
    static TemplateMaterialEditorProtocol instance;
    return instance;
}

void TemplateMaterialEditorProtocol::SetActivity(ProjectActivity<TimeSpan>* activity)
{
    activity_ = activity;
    record_.projectId = activity->GetProject()->GetId();
    record_.activityId = activity->GetId();
    record_.start = activity->Start().GetMinutes();
    record_.end = activity->End().GetMinutes();
    record_.title = MaterialEditorTitle(*activity);
}

int TemplateMaterialEditorProtocol::Invoke(ObjectExtensionEntry entry, ObjectExtensionObjectEntry objectEntry,
                                           void* userData)
{
    // What the first entry writes into the record is what the second one finds there.
    if (entry) entry(userData, &record_);
    return objectEntry ? objectEntry(userData, &record_) : 0;
}

TemplateMaterialEditorProtocol* GetTemplateMaterialEditorProtocol(ProjectActivity<TimeSpan>* activity)
{
    TemplateMaterialEditorProtocol& protocol = TemplateMaterialEditorProtocol::Instance();
    protocol.SetActivity(activity);
    return &protocol;
}
