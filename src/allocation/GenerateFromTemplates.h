#pragma once

#include <functional>
#include <vector>

struct DutyTemplateID;

// What duty generation needs of the user interface; the window layer installs it. Without a
// dialog every covering template is used; without a warning the refusal is silent.
struct GenerateFromTemplatesUi {
    // Shows the text with an OK button and the exclamation icon.
    std::function<void(const char* text)> warn;
    // The generate dialog: leaves only the checked records in the list, in their order, and
    // answers 1; Cancel answers 0 and leaves the list as it was.
    std::function<int(std::vector<DutyTemplateID*>& covering)> dialog;
};

GenerateFromTemplatesUi& GetGenerateFromTemplatesUi();

// 1 at once when the setting ShowGenerateDialog is off; otherwise the generate dialog's answer.
int RunGenerateDialog(std::vector<DutyTemplateID*>& covering);

// Generates the open plan's duties from the stored duty templates whose validity overlaps the
// plan period, as one command; the user may first leave some of them out.
void GenerateFromTemplates();
