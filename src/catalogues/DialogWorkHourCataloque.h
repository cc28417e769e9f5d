#pragma once

// The schedule catalogue window.
class DialogWorkHourCataloque
{
public:
    virtual ~DialogWorkHourCataloque() = default;
    void OnProfileSelected();
    void OnEdit();
    void OnDelete();
};
