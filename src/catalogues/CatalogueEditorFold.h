#pragma once

#include <initializer_list>
#include <vector>

class CWnd;

// The editor half of a catalogue window, right of a vertical line, which folds away to leave the
// list: the window's two sizes and whether it is unfolded. Folding and unfolding resize the window,
// stretch its footer line and move the buttons at the line's right end by the change in width.
class CatalogueEditorFold
{
public:
    CatalogueEditorFold(int footerLineId, std::initializer_list<int> footerButtonIds);

    // Measures the window as laid out, unfolded, with the editor right of the line.
    void Measure(CWnd& window, int editorLineId);
    // True where the window changed.
    bool Unfold(CWnd& window);
    bool Fold(CWnd& window);
    int IsExpanded() const { return expanded_; }

private:
    void Resize(CWnd& window, int width, int widthChange) const;

    int footerLineId_;
    std::vector<int> footerButtonIds_;
    int expanded_ = 1;
    int fullWidth_ = 0;
    int height_ = 0;
    int foldedWidth_ = 0;
};
