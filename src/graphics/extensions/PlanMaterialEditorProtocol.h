#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/extensions/ExtensionMaterialRecord.h"
#include "graphics/extensions/MaterialEditorRecord.h"
#include "graphics/extensions/ObjectExtensionProtocol.h"

#include <string>
#include <vector>

// The one protocol object of the plan material editor: prepared for a plan activity, it hands
// the extension the activity's materials and takes back the complete new list.
class PlanMaterialEditorProtocol : public ObjectExtensionProtocol
{
public:
    static PlanMaterialEditorProtocol& Instance();

    // Keeps the activity and fills the record from it, with copies of its materials.
    void Prepare(ProjectActivity<Time>* activity);
    ProjectActivity<Time>* GetActivity() const { return activity_; }
    const MaterialEditorRecord& GetRecord() const { return record_; }

    // The extension's output replaces the activity's materials as one undoable step.
    int Invoke(ObjectExtensionEntry entry, ObjectExtensionObjectEntry objectEntry, void* userData) override;

private:
    PlanMaterialEditorProtocol() = default;
    void ReleaseInput();

    ProjectActivity<Time>* activity_ = nullptr; // not owned
    MaterialEditorRecord record_;
    std::vector<ExtensionMaterialRecord> input_;
    // The input records' texts, four per record; reserved up front so the pointers stay put.
    std::vector<std::string> texts_;
};
