#pragma once

struct DutyTemplateID;

// One row of the generate dialog: a covering duty template and whether it is used.
struct TemplateChecked {
    explicit TemplateChecked(DutyTemplateID* template_) : record(template_) {}

    DutyTemplateID* record; // not owned
    int checked = 1;
};
