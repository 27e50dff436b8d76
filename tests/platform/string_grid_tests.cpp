// A grid whose rows take their texts from a source: each cell is written when
// it is first read, and reads as if it had been set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "finance/errors.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/string_grid.h"
#include "support/scripted_services.h"

namespace plenivar::ui {
namespace {

// Writes "<tag> col,row" and counts its writes.
class TaggedSource : public CellTextSource {
 public:
  // The counter belongs to the fixture, so it keeps its total when the grid drops one source for
  // another.
  TaggedSource(std::string tag, int& writes) : tag_(std::move(tag)), writes_(writes) {}
  void Write(int col, int row, std::string& text) const override {
    // Allowed in a const method because the member is a reference, and constness does not reach
    // the int behind it.
    ++writes_;
    text = tag_ + " " + std::to_string(col) + "," + std::to_string(row);
  }

 private:
  std::string tag_;
  int& writes_;
};

// Counts the renderer's cell changes.
struct CellChanges : FormObserver {
  void ControlChanged(Control&, Property property) override {
    // The comparison adds 1 for a cell change and 0 for any other property.
    count += property == Property::Cells;
  }
  void MenuChanged(MenuItem&) override {}
  void TimerChanged(Timer&) override {}
  void FormClosed() override {}
  int count = 0;
};

class GridSourceTest : public ::testing::Test {
 protected:
  // The grid has 3 columns and 6 rows. The heading is set before the observer is attached, so it
  // does not enter the change count.
  GridSourceTest() : app(services, "/opt/plenivar/plenivar"), form(app, "frmTest") {
    grid = &form.Add<StringGrid>(&form, "grdTest", 3, 6);
    grid->SetCell(0, 0, "heading");
    form.SetObserver(&changes);
  }
  // `first` is included and `last` is not: 1, 5 covers rows 1 to 4 and leaves the heading row and
  // row 5 alone.
  void Source(const std::string& tag, int first, int last) {
    grid->SetTextSource(std::make_unique<TaggedSource>(tag, writes), first, last);
  }

  testing::ScriptedServices services;
  CellChanges changes;  // outlives the form, which tells it of its end
  Application app;
  Form form;
  StringGrid* grid = nullptr;
  int writes = 0;
};

TEST_F(GridSourceTest, CellsAreWrittenOnceWhenFirstRead) {
  Source("a", 1, 5);
  EXPECT_EQ(writes, 0) << "nothing is written until read";
  EXPECT_EQ(grid->Cell(2, 4), "a 2,4");
  EXPECT_EQ(grid->Cell(2, 4), "a 2,4");
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(grid->Cell(0, 0), "heading");
  EXPECT_EQ(grid->Cell(1, 5), "") << "rows outside the source keep their own texts";
  EXPECT_EQ(writes, 1);
}

TEST_F(GridSourceTest, SetCellOverridesTheSource) {
  Source("a", 1, 5);
  grid->SetCell(1, 1, "own");
  EXPECT_EQ(grid->Cell(1, 1), "own");
  // A text equal to the cell's stale storage is still a change.
  grid->SetCell(1, 2, "");
  EXPECT_EQ(grid->Cell(1, 2), "");
  EXPECT_EQ(grid->Cell(1, 3), "a 1,3");
  // The one write is for cell 1,3; the two cells that were set first never asked the source.
  EXPECT_EQ(writes, 1);
}

TEST_F(GridSourceTest, ANewSourceEmptiesTheOldOnesCellsOutsideItsRows) {
  Source("a", 1, 5);
  // Reading one cell of row 4 leaves that row with both a written and two unwritten cells, and the
  // new source must empty both kinds.
  EXPECT_EQ(grid->Cell(0, 4), "a 0,4");
  grid->SetCell(0, 5, "own");
  Source("b", 1, 3);
  for (int col = 0; col < 3; ++col) {
    EXPECT_EQ(grid->Cell(col, 2), "b " + std::to_string(col) + ",2");
    EXPECT_EQ(grid->Cell(col, 3), "") << "read before or not, the old source's cells go";
    EXPECT_EQ(grid->Cell(col, 4), "");
  }
  EXPECT_EQ(grid->Cell(0, 5), "own");
}

TEST_F(GridSourceTest, RowsKeepTheirSourceThroughResizes) {
  // An end equal to the row count is the largest allowed; 7 is refused in the last test.
  Source("a", 1, 6);
  grid->SetRowCount(3);
  EXPECT_THROW(grid->Cell(0, 4), ListError);
  grid->SetRowCount(6);
  EXPECT_EQ(grid->Cell(0, 5), "a 0,5");
  // The read that threw wrote nothing, and the regrown row 5 was written at its first read.
  EXPECT_EQ(writes, 1);
}

TEST_F(GridSourceTest, ASourceIsOneChangeAndMustFitTheRows) {
  // The source and the set cell fall inside one update, so the observer hears of them once, at the
  // end.
  grid->BeginUpdate();
  Source("a", 1, 6);
  grid->SetCell(0, 1, "own");
  grid->EndUpdate();
  EXPECT_EQ(changes.count, 1);
  // Refused in turn: an end past the six rows, an end before the start, and no source at all.
  EXPECT_THROW(Source("b", 1, 7), ListError);
  EXPECT_THROW(Source("b", 3, 2), ListError);
  EXPECT_THROW(grid->SetTextSource(nullptr, 1, 2), ListError);
}

}  // namespace
}  // namespace plenivar::ui
