#pragma once

#include <utility>
#include <vector>

class PlanInstance;

// The part of a template window that the registry asks to save the template it shows.
class TemplateWindowHandler
{
public:
    virtual ~TemplateWindowHandler() = default;
    virtual void SaveTemplate() = 0;
};

// The open template windows of one kind: each window's template with its handler, owning
// neither. The windows enter themselves when they open and leave when they end.
class TemplateWindowRegistry
{
public:
    void Add(PlanInstance* plan, TemplateWindowHandler* handler);
    void Remove(PlanInstance* plan);
    int GetCount() const { return static_cast<int>(entries_.size()); }
    // True at the first template with unsaved changes.
    bool AnyDirty() const;
    // Every window saves its template, in the order they opened.
    void SaveAll() const;

private:
    std::vector<std::pair<PlanInstance*, TemplateWindowHandler*>> entries_;
};

// The project-template windows and the duty-template windows.
TemplateWindowRegistry& GetTemplateWindowRegistry();
TemplateWindowRegistry& GetDutyTemplateWindowRegistry();

bool AnyTemplateWindowDirty();
void SaveAllTemplateWindows();
bool AnyDutyTemplateWindowDirty();
void SaveAllDutyTemplateWindows();
bool NoDutyTemplateWindowOpen();
