/*
 * Exchanges a plan activity's materials with an editor extension through one shared record.
 * Prepare flattens stored and unsaved materials into plain records whose texts live in texts_.
 * Invoke lets the first entry edit, turns its output into a new list, replaces the activity's
 * materials by a command and calls the second entry. Prepare must run before each Invoke, since
 * Invoke empties the input, and it discards what an earlier Prepare left.
 */
#include "graphics/extensions/PlanMaterialEditorProtocol.h"

#include "commands/activities/ReplaceActivityMaterialsCommand.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/projects/MaterialStorage.h"
#include "graphics/extensions/MaterialEditorTitle.h"

#include <memory>

namespace
{
const char* Text(const char* text)
{
    return text ? text : "";
}
} // namespace

PlanMaterialEditorProtocol& PlanMaterialEditorProtocol::Instance()
{
    static PlanMaterialEditorProtocol instance;
    return instance;
}

void PlanMaterialEditorProtocol::Prepare(ProjectActivity<Time>* activity)
{
    ReleaseInput();
    activity_ = activity;
    record_ = MaterialEditorRecord{};
    record_.projectId = activity->GetProject()->GetId();
    record_.activityId = activity->GetId();
    record_.start = activity->Start().ToMinutes();
    record_.end = activity->End().ToMinutes();
    record_.title = MaterialEditorTitle(*activity);

    // The extension gets the complete list: the stored rows (unless a replacement not yet saved
    // stands in for them) and the ones waiting for the next save.
    MaterialList stored;
    // Id 0 skips the lookup, leaving only the activity's own list.
    if (activity->GetId() != 0 && !activity->IsMaterialsReplaced())
        stored = StoredActivityMaterials(activity->GetId());
    std::vector<const MaterialRecord*> materials;
    for (const MaterialList* list : {&stored, &activity->MaterialsRef()})
        for (const auto& material : *list)
            materials.push_back(material.get());
    // Without the reserve a growing vector would move its strings and break the c_str pointers
    // already taken; three materials need 12 places. The texts are copied because stored goes away
    // when Prepare returns.
    texts_.reserve(materials.size() * 4);
    for (const MaterialRecord* material : materials) {
        ExtensionMaterialRecord record;
        record.provider = material->provider;
        auto copy = [this](const SimpleString& text) {
            texts_.emplace_back(Text(text.Chars()));
            return texts_.back().c_str();
        };
        record.externalId = copy(material->externalId);
        record.title = copy(material->title);
        record.unit = copy(material->unit);
        record.amount = copy(material->amount);
        record.offset = material->offset;
        record.state = material->state;
        record.delivery = material->delivery.ToMinutes();
        record.deliveryTimeSpan = material->leadTime;
        input_.push_back(record);
    }
    // Taken only after the loop, as each push_back could have moved the array.
    record_.inputMaterials = input_.empty() ? nullptr : input_.data();
    record_.inputCount = static_cast<std::int32_t>(input_.size());
}

void PlanMaterialEditorProtocol::ReleaseInput()
{
    input_.clear();
    texts_.clear();
    record_.inputMaterials = nullptr;
    record_.inputCount = 0;
}

int PlanMaterialEditorProtocol::Invoke(ObjectExtensionEntry entry, ObjectExtensionObjectEntry objectEntry,
                                       void* userData)
{
    if (!activity_) return 0;
    record_.outputMaterials = nullptr;
    record_.outputCount = 0;
    if (entry) entry(userData, &record_);
    // The input lives only for the first entry: output must not point into it, and the second
    // entry finds it null with count 0.
    ReleaseInput();

    MaterialList materials;
    for (std::int32_t i = 0; record_.outputMaterials && i < record_.outputCount; ++i) {
        const ExtensionMaterialRecord& out = record_.outputMaterials[i];
        auto material = std::make_unique<MaterialRecord>();
        material->provider = out.provider;
        material->externalId = SimpleString(Text(out.externalId));
        material->title = SimpleString(Text(out.title));
        material->unit = SimpleString(Text(out.unit));
        material->amount = SimpleString(Text(out.amount));
        material->offset = out.offset;
        material->state = out.state;
        // The day of the given minute, at midnight.
        const int day = out.delivery / 1440 - (out.delivery % 1440 < 0 ? 1 : 0);
        // Minute 1500 gives day 1 and so 1440; minute -1 divides to 0 with a negative remainder,
        // so the day becomes -1 and the result -1440.
        material->delivery = Time::FromMinutes(day * 1440);
        material->leadTime = out.deliveryTimeSpan;
        materials.push_back(std::move(material));
    }
    // A null or empty output still runs the command, with an empty list.
    DoCommand(new ReplaceActivityMaterialsCommand(activity_, std::move(materials)));

    // Comes last because this entry may free the output read above.
    return objectEntry ? objectEntry(userData, &record_) : 0;
}
