#pragma once

// What an open duty-template window does for the document, under the plan instance of its
// template.
class DutyTemplateHandler
{
public:
    virtual ~DutyTemplateHandler() = default;
    // Saves the template when it has unsaved changes; false when that save failed (it said why).
    virtual bool SaveIfModified() = 0;
    // Closes the window, asking first when the template has unsaved changes; 0 when it stays.
    virtual int Close() = 0;
};
