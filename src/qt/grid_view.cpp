#include "qt/grid_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <algorithm>

#include "qt/palette_colors.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

CellColors CellColorsOf(const ui::StringGrid& grid, int col, int row) {
  CellColors colors;
  if (row < grid.FixedRows() || col < grid.FixedCols()) {
    colors.back = ui::Color::BtnFace;
    colors.fixed = true;
    return colors;
  }
  const ui::GridRect& s = grid.Selection();
  if (grid.ShowSelection() && col >= s.left && col <= s.right && row >= s.top && row <= s.bottom) {
    colors.back = grid.SelectedCellColor() != ui::Color::Default ? grid.SelectedCellColor()
                                                                 : ui::Color::ActiveCaption;
    colors.text = grid.SelectedFontColor() != ui::Color::Default ? grid.SelectedFontColor()
                                                                 : ui::Color::CaptionText;
    return colors;
  }
  colors.back = grid.RowColor(row) != ui::Color::Default ? grid.RowColor(row) : grid.ColColor(col);
  colors.text = grid.FontColor();
  return colors;
}

GridModel::GridModel(ui::StringGrid& grid, QWidget* paletteSource, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      paletteSource_(paletteSource),
      rows_(grid.RowCount()),
      cols_(grid.ColCount()),
      fixedRows_(grid.FixedRows()),
      fixedCols_(grid.FixedCols()) {}

int GridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}
int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const int col = index.column();
  const int row = index.row();
  // The view may ask between a resize in the kit and the model's reset.
  if (!index.isValid() || col >= grid_.ColCount() || row >= grid_.RowCount()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(grid_.Cell(col, row));
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::BackgroundRole: {
      QColor color = ResolveColor(CellColorsOf(grid_, col, row).back, paletteSource_->palette());
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
      CellColors colors = CellColorsOf(grid_, col, row);
      if (colors.fixed) return paletteSource_->palette().color(QPalette::ButtonText);
      QColor color = ResolveColor(colors.text, paletteSource_->palette());
      return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || grid_.RowCount() < 1 ||
      section >= grid_.ColCount())
    return QAbstractTableModel::headerData(section, orientation, role);
  return ToQString(grid_.Cell(section, 0));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridModel::ScheduleRefresh() {
  cellsChanged_ = true;
  if (turnQueued_) return;
  turnQueued_ = true;
  QMetaObject::invokeMethod(
      this, [this] { EndOfTurn(); }, Qt::QueuedConnection);
}

void GridModel::EndOfTurn() {
  turnQueued_ = false;
  const bool reset = resetThisTurn_;
  resetThisTurn_ = false;
  if (cellsChanged_ && !reset) Refresh();
  cellsChanged_ = false;
  if (reset) TakeHeadings();
}

void GridModel::Refresh() {
  cellsChanged_ = false;
  SignalHeadings();
  if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridModel::SignalHeadings() {
  if (!headingsInHeader_ || rows_ < 1 || grid_.RowCount() < 1) return;
  headings_.resize(cols_);
  int first = cols_;
  int last = -1;
  for (int c = 0; c < cols_ && c < grid_.ColCount(); ++c) {
    const std::string& heading = grid_.Cell(c, 0);
    if (headings_[c] == heading) continue;
    headings_[c] = heading;
    first = std::min(first, c);
    last = c;
  }
  if (last >= 0) emit headingsChanged(first, last);
}

void GridModel::TakeHeadings() {
  headings_.clear();
  if (!headingsInHeader_ || rows_ < 1 || grid_.RowCount() < 1) return;
  for (int c = 0; c < cols_ && c < grid_.ColCount(); ++c) headings_.push_back(grid_.Cell(c, 0));
}

void GridModel::SetHeadingsInHeader(bool inHeader) {
  if (inHeader == headingsInHeader_) return;
  headingsInHeader_ = inHeader;
  TakeHeadings();
}

void GridModel::ResetIfResized() {
  if (rows_ == grid_.RowCount() && cols_ == grid_.ColCount() && fixedRows_ == grid_.FixedRows() &&
      fixedCols_ == grid_.FixedCols())
    return;
  beginResetModel();
  rows_ = grid_.RowCount();
  cols_ = grid_.ColCount();
  fixedRows_ = grid_.FixedRows();
  fixedCols_ = grid_.FixedCols();
  endResetModel();
  // The reset shows every cell as it is now and as it becomes in this turn.
  resetThisTurn_ = true;
  ScheduleRefresh();
}

GridView::GridView(ui::StringGrid& grid, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this, this)) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setMinimumSectionSize(1);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setModel(model_);
  // A grid the focus cannot reach keeps no current cell: a screen reader would
  // hear that cell as focused while the focus is in another control.
  QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& current) {
                     if (current.isValid() && focusPolicy() == Qt::NoFocus)
                       selectionModel()->clearCurrentIndex();
                   });
  // The header's sections keep their sizes: a changed heading needs only its
  // repaint, where a headerDataChanged would lay the whole view out again.
  QObject::connect(model_, &GridModel::headingsChanged, this, [this](int first, int last) {
    QHeaderView* header = horizontalHeader();
    if (!header->isVisible()) return;
    int left = header->sectionViewportPosition(first);
    int right = header->sectionViewportPosition(last) + header->sectionSize(last);
    header->viewport()->update(QRect(left, 0, right - left, header->height()));
  });
  ApplyLayout();
}

void GridView::ApplyLayout() {
  model_->ResetIfResized();
  // Only what differs is set, and the view learns of new section sizes here
  // rather than from the headers' signals, on which it would repaint the
  // sections once more after the paint already due.
  bool resized = false;
  {
    QSignalBlocker rows(verticalHeader());
    QSignalBlocker columns(horizontalHeader());
    if (verticalHeader()->defaultSectionSize() != grid_.DefaultRowHeight()) {
      verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
      resized = true;
    }
    for (int c = 0; c < grid_.ColCount(); ++c)
      if (columnWidth(c) != grid_.ColWidth(c)) {
        setColumnWidth(c, grid_.ColWidth(c));
        resized = true;
      }
    // A long list with one heading row keeps its headings in view while it scrolls.
    const bool frozenHeadings =
        grid_.FixedRows() == 1 && grid_.FixedCols() == 0 && grid_.RowCount() > 1;
    if (isRowHidden(0) != frozenHeadings) {
      setRowHidden(0, frozenHeadings);
      resized = true;
    }
    model_->SetHeadingsInHeader(frozenHeadings);
    if (horizontalHeader()->isHidden() == frozenHeadings)
      horizontalHeader()->setVisible(frozenHeadings);
  }
  horizontalHeader()->setStretchLastSection(grid_.StretchLastColumn());
  horizontalHeader()->setSectionsClickable(false);
  if (horizontalHeader()->height() != grid_.DefaultRowHeight())
    horizontalHeader()->setFixedHeight(grid_.DefaultRowHeight());
  // Laid out now, not after the first paint. Each header lays its sections
  // out only when first asked about them, in that paint otherwise: a section
  // resized there (a stretched last column narrowed by a new scroll bar) tells
  // the view on a timer, which paints the whole view once more. So they are
  // asked here, with their signals held, and the view learns of it at once.
  const QRect viewportBefore = viewport()->geometry();
  bool widthChanged = false;
  {
    QSignalBlocker rows(verticalHeader());
    QSignalBlocker columns(horizontalHeader());
    const int widthBefore = horizontalHeader()->length();
    verticalHeader()->count();
    if (resized) updateGeometries();
    executeDelayedItemsLayout();
    widthChanged = horizontalHeader()->length() != widthBefore;
  }
  if (resized || widthChanged || viewport()->geometry() != viewportBefore) {
    updateGeometries();
    viewport()->update();
  }
}

}  // namespace plenivar::qt
