#pragma once
// A grid of text cells addressed (column, row) from 0, with fixed heading rows
// and columns, per-row and per-column background colours and one selected cell.
// Cells are stored flat, so a 32,768-row schedule needs no allocation per cell
// beyond the texts themselves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace plenivar::ui {

struct GridRect {
  int left = -1;
  int top = -1;
  int right = -1;
  int bottom = -1;
  bool operator==(const GridRect&) const = default;
};

// Writes the texts of cells a grid holds as something other than text; each
// text is made when the cell is first read.
class CellTextSource {
 public:
  virtual ~CellTextSource() = default;
  virtual void Write(int col, int row, std::string& text) const = 0;
};

class StringGrid : public Control {
 public:
  StringGrid(Form& form, Control* parent, std::string name, int colCount, int rowCount);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetRowCount(int count);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int count);
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);

  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, std::string text);
  // Every cell of rows first to last - 1 takes its text from source until
  // SetCell gives it one; cells of an earlier source outside them are emptied.
  void SetTextSource(std::unique_ptr<const CellTextSource> source, int first, int last);
  // Changes made between BeginUpdate and EndUpdate reach the renderer once.
  void BeginUpdate();
  void EndUpdate();

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int height);
  bool StretchLastColumn() const { return stretchLast_; }
  void SetStretchLastColumn(bool stretch) { stretchLast_ = stretch; }
  bool ShowSelection() const { return showSelection_; }
  void SetShowSelection(bool show) { showSelection_ = show; }

  const GridRect& Selection() const { return selection_; }
  void SetSelection(GridRect selection);
  void SelectCell(int col, int row) { SetSelection({col, row, col, row}); }

  // Background colours of whole columns and rows (Default = none); a row's
  // colour is drawn over its column's.
  Color ColColor(int col) const;
  void SetColColor(int col, Color color);
  Color RowColor(int row) const;
  void SetRowColor(int row, Color color);
  Color SelectedCellColor() const { return selectedCellColor_; }
  void SetSelectedCellColor(Color color);
  Color SelectedFontColor() const { return selectedFontColor_; }
  void SetSelectedFontColor(Color color);

  // A user's click on a cell: selects it, then runs OnClick.
  void UserClickCell(int col, int row);
  // The pointer moved over the grid.
  void UserMouseMove(int x, int y);

  Event OnMouseMove;

 private:
  void CheckCell(int col, int row) const;
  void Resize(int colCount, int rowCount);
  void CellsChanged();

  int colCount_;
  int rowCount_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int rowHeight_ = 24;
  int updating_ = 0;
  bool pendingCells_ = false;
  bool stretchLast_ = false;
  bool showSelection_ = true;
  enum class Origin : std::uint8_t { Own, SourceUnwritten, SourceWritten };

  // Row-major, capacity grows only; a cell source_ has not written yet holds
  // a stale text.
  mutable std::vector<std::string> cells_;
  mutable std::vector<Origin> origins_;
  std::unique_ptr<const CellTextSource> source_;
  std::vector<int> colWidths_;
  std::vector<Color> colColors_;
  std::vector<Color> rowColors_;
  GridRect selection_;
  Color selectedCellColor_ = Color::Default;
  Color selectedFontColor_ = Color::Default;
};

}  // namespace plenivar::ui
