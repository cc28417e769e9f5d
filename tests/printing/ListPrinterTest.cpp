/*
 * Prints lists whose rows are their own heights and checks on which page, and how far down, each
 * header, row and footer lands. HeightList supplies the pieces, ListPrinterServer drives the lists
 * over a RecordingPage, and Placed turns the recorded texts into short strings to compare. A
 * HeightList can be printed only once, because its row counter never goes back.
 */
#include "RecordingPage.h"

#include "printing/ListPrinterServer.h"
#include "printing/PageManipulators.h"
#include "printing/TListPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A table whose rows are their own heights: the header writes "H", each row its height, the footer
// "F", each at the top-left of its rectangle.
class HeightList : public TListPrinter<int>
{
public:
    HeightList(int header, int footer, std::vector<int> rows)
        : header_(header), footer_(footer), rows_(std::move(rows))
    {
    }
    int HeaderHeight() override { return header_; }
    int FooterHeight() override { return footer_; }
    void PrintHeader() override { Write("H"); }
    void PrintFooter() override { Write("F"); }
    void PrintRow(int* row) override { Write(std::to_string(*row)); }
    // Hands out pointers into rows_, which stay valid because the vector is not changed after
    // construction; null ends the list.
    int* NextRow() override { return next_ < rows_.size() ? &rows_[next_++] : nullptr; }
    int RowHeight(int* row) override { return *row; }

private:
    void Write(const std::string& text)
    {
        // The position is relative to the current region, so the recorded top shows where the list
        // printer put this piece.
        MoveTo(0, 0);
        *this << text;
    }
    int header_;
    int footer_;
    std::vector<int> rows_;
    std::size_t next_ = 0;
};

// "p<page>:<text>@<top>" of every text, in order.
std::vector<std::string> Placed(const RecordingPage& page)
{
    std::vector<std::string> result;
    for (const RecordingPage::Text& t : page.texts)
        result.push_back("p" + std::to_string(t.page) + ":" + t.text + "@" + std::to_string(t.box.top));
    return result;
}

// Returns everything the page has recorded so far, not just this call's texts. The lists still
// belong to the caller and must live until PrintAll returns.
std::vector<std::string> Print(RecordingPage& page, std::vector<ListPrinter*> lists)
{
    ListPrinterServer server(&page, std::move(lists));
    server.PrintAll();
    return Placed(page);
}

struct PaginationCase {
    const char* name;
    int header;
    int footer;
    std::vector<int> rows;
    std::vector<std::string> placed;
};

// Pages 1000 high; the header 100 and the footer 50 high unless the case says otherwise.
TEST(ListPrinterTest, RowsBreakToANewPageBeforeTheFooterWithHeaderAndFooterRepeated)
{
    // Rows may reach down to 1000 - 50 = 950. After the header and a 400 row the next starts at
    // 500: 450 ends at exactly 950 and stays, 451 would end at 951 and moves on. A piece too tall
    // for any page gets one break and is then placed anyway, so breaking cannot go on forever.
    const std::vector<PaginationCase> cases = {
        {"no rows: the footer right below the header", 100, 50, {}, {"p1:H@0", "p1:F@100"}},
        {"a row exactly as tall as the room above the footer stays",
         100,
         50,
         {400, 450},
         {"p1:H@0", "p1:400@100", "p1:450@500", "p1:F@950"}},
        {"one unit taller goes to the next page after the footer, under a new header",
         100,
         50,
         {400, 451},
         {"p1:H@0", "p1:400@100", "p1:F@500", "p2:H@0", "p2:451@100", "p2:F@551"}},
        {"a header taller than the page still starts at the top of a new one",
         1200,
         0,
         {},
         {"p2:H@0", "p2:F@1200"}},
        {"a row taller than a page is placed on the fresh page all the same",
         100,
         50,
         {2000},
         {"p1:H@0", "p1:F@100", "p2:H@0", "p2:2000@100", "p2:F@2100"}},
    };
    for (const PaginationCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPage page(40, RECT{0, 0, 2000, 1000});
        HeightList list(c.header, c.footer, c.rows);
        EXPECT_EQ(Print(page, {&list}), c.placed);
    }
}

// A page break moves only the top: the list keeps the left, right and bottom edges it started with.
TEST(ListPrinterTest, APageBreakKeepsTheEdgesTheListStartedWith)
{
    RecordingPage page(40, RECT{0, 0, 2000, 1000});
    // The first row ends at 600 and the second would end at 1100, past 950, which forces the one
    // break this test needs.
    HeightList list(100, 50, {500, 500});
    Print(page, {&list});
    ASSERT_EQ(page.pages, 2);
    for (const RecordingPage::Text& text : page.texts) {
        EXPECT_EQ(text.box.left, 0);
        EXPECT_EQ(text.box.right, 2000 - 2 * 5) << "left-aligned boxes span the region less the insets";
    }
}

TEST(ListPrinterTest, EachListAfterTheFirstStartsOnANewPageAndNoListRecordsNothing)
{
    RecordingPage page(40, RECT{0, 0, 2000, 1000});
    HeightList first(100, 50, {200});
    HeightList second(100, 50, {});
    // The second list starts page 2 although the first ended at 350 on page 1, and without rows it
    // still prints its header and footer.
    EXPECT_EQ(Print(page, {&first, &second}),
              (std::vector<std::string>{"p1:H@0", "p1:200@100", "p1:F@300", "p2:H@0", "p2:F@100"}));

    // With no lists at all the page count stays at 1 and neither text nor lines are recorded.
    RecordingPage empty;
    EXPECT_TRUE(Print(empty, {}).empty());
    EXPECT_EQ(empty.pages, 1);
    EXPECT_TRUE(empty.lines.empty());
}
} // namespace
