#pragma once
// A kit StringGrid shown by a QTableView over a model that reads the grid's
// cells where they are: no widget or item per cell, so a 32,768-row schedule
// shows at once. The fixed heading rows and columns are ordinary cells drawn
// in the button colour; the selection is the kit's, not Qt's.
#include <QAbstractTableModel>
#include <QTableView>
#include <string>
#include <vector>

#include "platform/string_grid.h"

namespace plenivar::qt {

// The colours a cell is drawn in, as kit colours (Default = the view's own).
struct CellColors {
  ui::Color back = ui::Color::Default;
  ui::Color text = ui::Color::Default;
  bool fixed = false;
};
CellColors CellColorsOf(const ui::StringGrid& grid, int col, int row);

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  GridModel(ui::StringGrid& grid, QWidget* paletteSource, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // A lone heading row is also offered as the column headers, so it can stay put.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Cell texts changed: one signal on the next turn of the event loop, however
  // many cells changed in this one, and none after a reset in this turn.
  void ScheduleRefresh();
  // Colours or selection changed: signal now.
  void Refresh();
  // The row or column count or the fixed cells changed: one reset.
  void ResetIfResized();
  // Whether the heading row stands in the view's header, which then repaints
  // only when a heading changed.
  void SetHeadingsInHeader(bool inHeader);

 signals:
  // Headings from `first` to `last` shown in the header changed.
  void headingsChanged(int first, int last);

 private:
  ui::StringGrid& grid_;
  QWidget* paletteSource_;
  int rows_;
  int cols_;
  int fixedRows_;
  int fixedCols_;
  void SignalHeadings();
  void TakeHeadings();
  void EndOfTurn();

  bool turnQueued_ = false;
  bool cellsChanged_ = false;
  bool resetThisTurn_ = false;
  bool headingsInHeader_ = false;
  std::vector<std::string> headings_;  // as the header shows them
};

class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(ui::StringGrid& grid, QWidget* parent);
  ui::StringGrid& Grid() const { return grid_; }
  GridModel& Model() const { return *model_; }
  // Column widths, row height and the stretch of the last column from the kit.
  void ApplyLayout();

 private:
  ui::StringGrid& grid_;
  GridModel* model_;
};

}  // namespace plenivar::qt
