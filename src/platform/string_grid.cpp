/*
 * Holds a grid's texts, widths, colours and selection, and reports through Changed which kind of
 * property altered. Two parallel arrays carry the cells: cells_ has the texts and origins_ tells
 * where each came from. A source's text is written at the first read, so Cell alters both arrays
 * although it is const. Text changes go through CellsChanged, which BeginUpdate and EndUpdate hold
 * back and merge into one report; the other changes are reported at once.
 */
#include "platform/string_grid.h"

#include <algorithm>

#include "finance/errors.h"
#include "platform/form.h"

namespace plenivar::ui {

StringGrid::StringGrid(Form& form, Control* parent, std::string name, int colCount, int rowCount)
    : Control(form, parent, std::move(name), ControlKind::StringGrid), colCount_(0), rowCount_(0) {
  Resize(colCount, rowCount);
}

void StringGrid::Resize(int colCount, int rowCount) {
  if (colCount < 0 || rowCount < 0) throw ListError("Grid size out of range");
  // Widened before the multiplication, so that a large grid does not overflow int.
  const std::size_t size = static_cast<std::size_t>(colCount) * rowCount;
  if (colCount != colCount_) {
    std::vector<std::string> cells(size);
    std::vector<Origin> origins(size);
    for (int r = 0; r < std::min(rowCount, rowCount_); ++r)
      for (int c = 0; c < std::min(colCount, colCount_); ++c) {
        // A new column count shifts the flat indexes: going from 3 columns to 4, column 1 of row 2
        // moves from 2 * 3 + 1 = 7 to 2 * 4 + 1 = 9. The origin must move with its text.
        const std::size_t from = static_cast<std::size_t>(r) * colCount_ + c;
        const std::size_t to = static_cast<std::size_t>(r) * colCount + c;
        cells[to] = std::move(cells_[from]);
        origins[to] = origins_[from];
      }
    cells_ = std::move(cells);
    origins_ = std::move(origins);
    colWidths_.resize(colCount, 64);
    colColors_.resize(colCount, Color::Default);
  } else if (size > cells_.size()) {
    cells_.resize(size);
    origins_.resize(size);
  }
  colCount_ = colCount;
  rowCount_ = rowCount;
  // Unlike the cells, row colours are cut with the count, so a row that comes back starts at
  // Default.
  rowColors_.resize(rowCount, Color::Default);
}

void StringGrid::SetRowCount(int count) {
  if (count == rowCount_) return;
  // Rows past the count keep their storage, so refilling a long grid reuses it.
  Resize(colCount_, count);
  Changed(Property::Layout);
}

void StringGrid::SetFixedRows(int count) {
  fixedRows_ = count;
  Changed(Property::Layout);
}

void StringGrid::SetFixedCols(int count) {
  fixedCols_ = count;
  Changed(Property::Layout);
}

void StringGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_)
    throw ListError("Grid index out of range");
}

const std::string& StringGrid::Cell(int col, int row) const {
  CheckCell(col, row);
  const std::size_t index = static_cast<std::size_t>(row) * colCount_ + col;
  // source_ is set whenever a cell is SourceUnwritten, because SetTextSource takes a null source
  // only with an empty range.
  if (origins_[index] == Origin::SourceUnwritten) {
    source_->Write(col, row, cells_[index]);
    // Marked only after Write returns, so a source that throws is asked again at the next read.
    origins_[index] = Origin::SourceWritten;
  }
  return cells_[index];
}

void StringGrid::SetCell(int col, int row, std::string text) {
  CheckCell(col, row);
  // The stale text of a SourceUnwritten cell says nothing about what the cell shows, so it must
  // not be compared with the new one.
  const std::size_t index = static_cast<std::size_t>(row) * colCount_ + col;
  std::string& cell = cells_[index];
  // Once a change is pending, telling an unchanged text from a new one gains nothing.
  if (!pendingCells_ && origins_[index] != Origin::SourceUnwritten && cell == text) return;
  cell = std::move(text);
  origins_[index] = Origin::Own;
  CellsChanged();
}

void StringGrid::SetTextSource(std::unique_ptr<const CellTextSource> source, int first, int last) {
  if (first < 0 || first > last || last > rowCount_ || (!source && first < last))
    throw ListError("Grid index out of range");
  // The range is half open: with 4 columns, first 1 and last 3 cover indexes 4 to 11.
  const std::size_t begin = static_cast<std::size_t>(first) * colCount_;
  const std::size_t end = static_cast<std::size_t>(last) * colCount_;
  // Runs over the whole storage, including rows past rowCount_, so that no cell outside the range
  // still refers to the source about to be replaced when the grid grows again.
  for (std::size_t i = 0; i < origins_.size(); ++i)
    if (origins_[i] != Origin::Own && (i < begin || i >= end)) {
      cells_[i].clear();
      origins_[i] = Origin::Own;
    }
  std::fill(origins_.begin() + static_cast<std::ptrdiff_t>(begin),
            origins_.begin() + static_cast<std::ptrdiff_t>(end), Origin::SourceUnwritten);
  source_ = std::move(source);
  CellsChanged();
}

void StringGrid::CellsChanged() {
  if (updating_ > 0)
    pendingCells_ = true;
  else
    Changed(Property::Cells);
}

void StringGrid::BeginUpdate() {
  ++updating_;
}

void StringGrid::EndUpdate() {
  // Calls nest, and only the outermost one reports; a surplus EndUpdate does nothing.
  if (updating_ > 0 && --updating_ == 0 && pendingCells_) {
    pendingCells_ = false;
    Changed(Property::Cells);
  }
}

int StringGrid::ColWidth(int col) const {
  if (col < 0 || col >= colCount_) throw ListError("Grid index out of range");
  return colWidths_[col];
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) throw ListError("Grid index out of range");
  if (colWidths_[col] == width) return;
  colWidths_[col] = width;
  Changed(Property::Layout);
}

void StringGrid::SetDefaultRowHeight(int height) {
  rowHeight_ = height;
  Changed(Property::Layout);
}

void StringGrid::SetSelection(GridRect selection) {
  if (selection_ == selection) return;
  selection_ = selection;
  Changed(Property::Selection);
}

// Colours outside the grid read as Default and are ignored when set, whereas ColWidth and
// SetColWidth throw.
Color StringGrid::ColColor(int col) const {
  return col >= 0 && col < colCount_ ? colColors_[col] : Color::Default;
}

void StringGrid::SetColColor(int col, Color color) {
  if (col < 0 || col >= colCount_ || colColors_[col] == color) return;
  colColors_[col] = color;
  Changed(Property::Color);
}

Color StringGrid::RowColor(int row) const {
  return row >= 0 && row < rowCount_ ? rowColors_[row] : Color::Default;
}

void StringGrid::SetRowColor(int row, Color color) {
  if (row < 0 || row >= rowCount_ || rowColors_[row] == color) return;
  rowColors_[row] = color;
  Changed(Property::Color);
}

void StringGrid::SetSelectedCellColor(Color color) {
  if (selectedCellColor_ == color) return;
  selectedCellColor_ = color;
  Changed(Property::Color);
}

void StringGrid::SetSelectedFontColor(Color color) {
  if (selectedFontColor_ == color) return;
  selectedFontColor_ = color;
  Changed(Property::Color);
}

void StringGrid::UserClickCell(int col, int row) {
  if (!CanFocus()) return;
  if (TakesFocus() && TabStop()) OwnerForm().SetFocus(*this);
  // A click on a heading leaves the selection alone but still runs OnClick: with one fixed column,
  // column 0 selects nothing. The selection is set first, so the handler sees the new one.
  if (col >= fixedCols_ && col < colCount_ && row >= fixedRows_ && row < rowCount_)
    SelectCell(col, row);
  if (OnClick) OnClick(*this);
}

void StringGrid::UserMouseMove(int x, int y) {
  (void)x;
  (void)y;
  if (OnMouseMove) OnMouseMove(*this);
}

}  // namespace plenivar::ui
