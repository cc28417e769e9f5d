#pragma once

// What an open project-template window answers about itself, under the plan instance of its
// template: the template graphics ask it for the window's modes, the document has it save.
class TemplateProjectHandler
{
public:
    virtual ~TemplateProjectHandler() = default;
    virtual int IsEditable() = 0;
    virtual int IsPertMode() = 0;
    virtual int IsPenMode() = 0;
    // Saves the template when it has unsaved changes; false when that save failed (it said why).
    virtual bool SaveIfModified() = 0;
    // Closes the window, asking first when the template has unsaved changes; 0 when it stays.
    virtual int Close() = 0;
};
