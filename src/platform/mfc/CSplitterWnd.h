#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/windows/WinStyles.h"

#include <vector>

struct CCreateContext;

// A static splitter: a fixed grid of panes, each a view made by class, with bars between them that the
// user drags to resize the rows and columns. Each row and column has an ideal size and a minimum; the
// last row and column take what is left, and one smaller than its minimum is not shown.
class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd() = default;

    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // The pane's initial size becomes its row's and column's ideal size.
    virtual BOOL CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE initialSize,
                            CCreateContext* context);
    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    // The size the row or column has now, and its minimum.
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    CWnd* GetPane(int row, int column) const;
    int IdFromRowCol(int row, int column) const;
    virtual void RecalcLayout();

    int m_cxSplitter = 7;
    int m_cySplitter = 7;

protected:
    void OnSize(UINT type, int width, int height);
    void OnPaint();
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Info {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    static void Layout(std::vector<Info>& infos, int total, int bar);
    // The row bar (below row n) or column bar (right of column n) under the point; -1 for none.
    int RowBarAt(POINT point) const;
    int ColumnBarAt(POINT point) const;

    std::vector<Info> rows_;
    std::vector<Info> columns_;
    int draggingRow_ = -1;
    int draggingColumn_ = -1;
    POINT dragStart_{};
    int dragStartSize_ = 0;
};
