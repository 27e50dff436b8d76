/*
 * Wraps a style's standard icon in an icon engine that fetches the real icon on first use. The
 * engine's questions and drawing calls go through Icon(), which loads once and keeps the result.
 */
#include "qt/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace plenivar::qt {

namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)) {}

  // A copy made after loading carries the icon along; one made before loads its own when needed.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
  QString key() const override { return QStringLiteral("plenivar-deferred"); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  // Even this question loads the icon, so code that must stay cheap should not ask it.
  bool isNull() override { return Icon().isNull(); }

 private:
  DeferredIconEngine(const DeferredIconEngine&) = default;

  const QIcon& Icon() {
    // A null icon from a destroyed style is kept as well, so the style is not asked again.
    if (!icon_) icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_) : QIcon();
    return *icon_;
  }

  // These pointers turn null when the style or the widget is destroyed before the first use.
  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                           const QWidget* widget) {
  // The QIcon takes ownership of the engine.
  return QIcon(new DeferredIconEngine(style, which, widget));
}

}  // namespace plenivar::qt
