#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/extensions/MaterialEditorRecord.h"
#include "graphics/extensions/ObjectExtensionProtocol.h"

// The one protocol object of the template material editor: pointed at a template activity, it
// holds the record the extension is handed.
class TemplateMaterialEditorProtocol : public ObjectExtensionProtocol
{
public:
    static TemplateMaterialEditorProtocol& Instance();

    // Rewrites every value of the record from the activity.
    void SetActivity(ProjectActivity<TimeSpan>* activity);
    ProjectActivity<TimeSpan>* GetActivity() const { return activity_; }
    const MaterialEditorRecord& GetRecord() const { return record_; }
    // Nothing of the record is taken back.
    int Invoke(ObjectExtensionEntry entry, ObjectExtensionObjectEntry objectEntry, void* userData) override;

private:
    TemplateMaterialEditorProtocol() = default;

    ProjectActivity<TimeSpan>* activity_ = nullptr; // not owned
    MaterialEditorRecord record_;
};

// The instance, pointed at the activity.
TemplateMaterialEditorProtocol* GetTemplateMaterialEditorProtocol(ProjectActivity<TimeSpan>* activity);
