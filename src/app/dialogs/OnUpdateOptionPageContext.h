#pragma once

// What an options page tells the dialog around it: the user changed one of its values.
class OnUpdateOptionPageContext
{
public:
    virtual ~OnUpdateOptionPageContext() = default;
    virtual void OptionChanged() = 0;
};
