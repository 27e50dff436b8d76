// The grid's view reads the kit's cells where they are; its colours, layout,
// clicks and hints follow the kit.
#include "qt/grid_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <functional>
#include <string>

#include "support/paint_counter.h"
#include "test_window.h"

namespace plenivar::testing {
namespace {

// Fixture that looks up the Qt table drawn for grdSchedule anew for each test. Tests change the
// kit's grid, then compare what the table's model, palette and geometry answer with what the grid
// was told.
class GridView : public TestWindow {
 protected:
  // The event list is emptied after the window is shown and the page chosen, so a test finds just
  // the events of its own actions. A failed cast ends SetUp before the null view is used, and
  // GoogleTest then skips the test body.
  void SetUp() override {
    ShowWindow();
    nbk->SetActivePage("pgTable");
    events.clear();
    view = qobject_cast<QTableView*>(Widget(*grdSchedule));
    ASSERT_NE(view, nullptr);
    model = view->model();
  }
  // Takes the column first, as the kit's Cell() does, and swaps the pair for Qt's index(row,
  // column).
  QVariant Data(int col, int row, int role = Qt::DisplayRole) const {
    return model->data(model->index(row, col), role);
  }
  // A cell without a colour gives an invalid QColor here, because value() on an empty variant
  // returns a default one. Tests for "no colour" therefore look at the variant from Data() itself.
  QColor Background(int col, int row) const {
    return Data(col, row, Qt::BackgroundRole).value<QColor>();
  }
  QColor Palette(QPalette::ColorRole role) const {
    return view->palette().color(QPalette::Active, role);
  }

  QTableView* view = nullptr;
  QAbstractItemModel* model = nullptr;
};

TEST_F(GridView, ShowsEveryRowOfTheKitWithoutAnItemPerCell) {
  EXPECT_EQ(model->rowCount(), kGridRows);
  EXPECT_EQ(model->columnCount(), kGridCols);
  // The first cell, one in the middle and the last one, so an index that is off by one at either
  // end shows up.
  for (auto [col, row] : {std::pair{0, 0}, {3, 100}, {kGridCols - 1, kGridRows - 1}})
    EXPECT_EQ(Data(col, row).toString().toStdString(), grdSchedule->Cell(col, row))
        << col << "," << row;
  EXPECT_EQ(Data(2, 5, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  // With the grid as the window sets it up, the headings are drawn as cells, so both Qt headers
  // are hidden. The next test, which drops the fixed columns, gets a visible horizontal header.
  EXPECT_TRUE(view->horizontalHeader()->isHidden());
  EXPECT_TRUE(view->verticalHeader()->isHidden());
}

TEST_F(GridView, CellChangesReachTheViewOnceATurn) {
  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  for (int row = 1; row <= 100; ++row) grdSchedule->SetCell(1, row, "changed");
  // The hundred changes are still pending here: the signal is sent from the event loop, which
  // merges them into one.
  EXPECT_EQ(changed.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(Data(1, 50).toString(), "changed");
}

TEST_F(GridView, EveryChangeIsPaintedOnceAndTheHeadingsOnlyWhenTheyChange) {
  // A long list with one heading row: its headings stand in the view's header.
  grdSchedule->SetFixedCols(0);
  grdSchedule->SetRowCount(400);
  // Paints caused by the new layout must be over before the counters and spies are set up, or they
  // would count towards the first case.
  SettlePaints();
  QHeaderView* header = view->horizontalHeader();
  ASSERT_TRUE(header->isVisible());
  PaintCounter cells(view->viewport());
  PaintCounter headings(header->viewport());
  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);
  QSignalSpy headerChanged(model, &QAbstractItemModel::headerDataChanged);

  struct Case {
    const char* change;
    std::function<void()> apply;
    bool headings;  // the header is to be repainted
  };
  // Goes into each new text, length or row, so every case is a real change. In order it becomes 1
  // to 5: the rebuild gets 304 rows and the selection moves to row 10.
  int round = 0;
  const Case cases[] = {
      {"one cell", [&] { grdSchedule->SetCell(2, 3, "one " + std::to_string(++round)); }, false},
      {"every cell below the headings",
       [&] {
         ++round;
         // Row 0 is the heading row and is left alone. With round at 2, column 3 of row 10 becomes
         // "23".
         for (int row = 1; row < 400; ++row)
           for (int col = 0; col < kGridCols; ++col)
             grdSchedule->SetCell(col, row, std::to_string(round * row + col));
       },
       false},
      {"a heading", [&] { grdSchedule->SetCell(1, 0, "Heading " + std::to_string(++round)); },
       true},
      {"a rebuild to another length",
       [&] {
         ++round;
         grdSchedule->SetRowCount(300 + round);
         for (int row = 1; row < grdSchedule->RowCount(); ++row)
           grdSchedule->SetCell(0, row, std::to_string(round + row));
       },
       true},
      {"the selection", [&] { grdSchedule->SelectCell(3, 5 + ++round); }, false},
  };
  for (const Case& c : cases) {
    cells.paints = headings.paints = 0;
    changed.clear();
    reset.clear();
    headerChanged.clear();
    c.apply();
    SettlePaints();
    EXPECT_EQ(cells.paints, 1) << c.change;
    // A change may arrive as changed data or as a model reset, but not as both and not twice.
    EXPECT_EQ(changed.count() + reset.count(), 1) << c.change << ": one signal for the cells";
    EXPECT_EQ(headings.paints, c.headings ? 1 : 0) << c.change;
    // For the heading cases the number of header signals is left open, and just the single repaint
    // is required.
    if (!c.headings) {
      EXPECT_EQ(headerChanged.count(), 0) << c.change;
    }
  }
  EXPECT_EQ(header->model()->headerData(1, Qt::Horizontal).toString().toStdString(),
            grdSchedule->Cell(1, 0));
}

// Checks the order of precedence: a heading's colour, then the selection, the row's colour, the
// column's colour, and last no colour at all. Cell 2,6 lies in a yellow column and a gray row and
// must come out gray.
TEST_F(GridView, CellColoursFollowTheKit) {
  grdSchedule->SetColColor(2, ui::Color::Yellow);
  grdSchedule->SetRowColor(6, ui::Color::Gray);
  grdSchedule->SetSelectedCellColor(ui::Color::Navy);
  grdSchedule->SetSelectedFontColor(ui::Color::White);
  grdSchedule->SelectCell(4, 9);
  struct Case {
    int col, row;
    QColor back;
    const char* why;
  };
  const Case cases[] = {
      {0, 5, Palette(QPalette::Button), "a fixed column is a heading"},
      {3, 0, Palette(QPalette::Button), "a fixed row is a heading"},
      {2, 5, QColor(Qt::yellow), "the column's colour"},
      {2, 6, QColor(128, 128, 128), "the row's colour over the column's"},
      {3, 6, QColor(128, 128, 128), "the row's colour alone"},
      {4, 9, QColor(0, 0, 128), "the selected cell"},
  };
  for (const Case& c : cases) EXPECT_EQ(Background(c.col, c.row), c.back) << c.why;
  EXPECT_FALSE(Data(3, 5, Qt::BackgroundRole).isValid()) << "no colour: the view's own";
  EXPECT_EQ(Data(4, 9, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

  grdSchedule->SetShowSelection(false);
  grdSchedule->Repaint();
  // Column 4 and row 9 have no colour of their own, so nothing is left once the selection is
  // hidden.
  EXPECT_FALSE(Data(4, 9, Qt::BackgroundRole).isValid());
}

TEST_F(GridView, LayoutChangesResizeTheView) {
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);
  grdSchedule->SetRowCount(10);
  // A new row count resets the model within the call, unlike cell texts, which wait for the event
  // loop.
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model->rowCount(), 10);
  grdSchedule->SetColWidth(1, 120);
  grdSchedule->SetDefaultRowHeight(18);
  EXPECT_EQ(view->columnWidth(1), 120);
  EXPECT_EQ(view->rowHeight(3), 18);
  EXPECT_EQ(reset.count(), 1) << "widths and heights need no reset";
}

TEST_F(GridView, AClickSelectsTheCellInTheKitAndRunsItsClick) {
  grdSchedule->SetTabStop(true);
  grdSchedule->OnClick = [this](ui::Component&) { Record("click:grdSchedule"); };
  const QModelIndex cell = model->index(3, 2);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
  // The model index was row 3, column 2, while the kit's rectangle names the column first: 2,3 to
  // 2,3.
  EXPECT_EQ(grdSchedule->Selection(), (ui::GridRect{2, 3, 2, 3}));
  EXPECT_EQ(events, std::vector<std::string>{"click:grdSchedule"});
  EXPECT_EQ(Background(2, 3), Palette(QPalette::Highlight)) << "default selection colours";
  EXPECT_EQ(form.ActiveControl(), grdSchedule);
}

TEST_F(GridView, AMouseMoveShowsTheHintTheGridSetsForIt) {
  grdSchedule->OnMouseMove = [this](ui::Component&) { grdSchedule->SetHint("Payment row"); };
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 40),
                   view->viewport()->mapToGlobal(QPointF(30, 40)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // sendEvent() delivers the move before it returns, so the hint set by the handler must already
  // be the application's current one.
  QApplication::sendEvent(view->viewport(), &move);
  EXPECT_EQ(app.CurrentHint(), "Payment row");
}

}  // namespace
}  // namespace plenivar::testing
