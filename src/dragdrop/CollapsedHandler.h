#pragma once

// Whether a row shows its items collapsed, and its height in lines when expanded.
class CollapsedHandler
{
public:
    bool IsCollapsed() const { return collapsed_; }
    void SetCollapsed(bool collapsed) { collapsed_ = collapsed; }
    int GetLineCount() const { return lineCount_; }
    void SetLineCount(int count) { lineCount_ = count < 1 ? 1 : count; }

private:
    bool collapsed_ = true;
    int lineCount_ = 1;
};
