/*
 * Checks the pictures drawn by name: their sizes, their pixels, and the icons made from them.
 * Pictures are compared as images where the look counts and by cache key where it matters that a
 * drawing is reused. An unknown name has to give an empty size, no painted pixels and a null icon.
 */
#include "qt/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace plenivar::testing {
namespace {

// How many pixels of the picture are not transparent.
int PaintedPixels(const QPixmap& pixmap) {
  QImage image = pixmap.toImage();
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return painted;
}

TEST(Pictures, EveryNamedPictureDrawsAndAnUnknownOneDrawsNothing) {
  EXPECT_EQ(qt::PictureSize("program"), QSize(300, 162));
  for (const char* name :
       {"program", "open", "save", "print", "reset", "calculator", "update", "help", "exit"}) {
    const QSize size = qt::PictureSize(name);
    // An empty size would bring the limit below down to zero pixels, so the loop stops here.
    ASSERT_FALSE(size.isEmpty()) << name;
    const int painted = PaintedPixels(qt::PicturePixmap(name, size));
    // At least a tenth of the area has to be painted: more than 4860 of the 48600 pixels of
    // "program".
    EXPECT_GT(painted, size.width() * size.height() / 10) << name << ": a clear glyph, not a speck";
    EXPECT_FALSE(qt::PictureIcon(name).isNull()) << name;
  }
  EXPECT_TRUE(qt::PictureSize("nonesuch").isEmpty());
  EXPECT_EQ(PaintedPixels(qt::PicturePixmap("nonesuch", QSize(16, 16))), 0);
  EXPECT_TRUE(qt::PictureIcon("nonesuch").isNull());
}

TEST(Pictures, EachIsDrawnOncePerSizeAndIconsAtTheSizeShown) {
  const QPixmap first = qt::PicturePixmap("save", QSize(16, 16));
  // Equal cache keys mean that both pixmaps share one drawing, which equal pixels alone would not
  // show.
  EXPECT_EQ(qt::PicturePixmap("save", QSize(16, 16)).cacheKey(), first.cacheKey())
      << "the second ask is the first drawing";
  EXPECT_NE(qt::PicturePixmap("save", QSize(32, 32)).cacheKey(), first.cacheKey());
  EXPECT_EQ(qt::PicturePixmap("save", QSize(32, 32)).size(), QSize(32, 32));

  const QIcon icon = qt::PictureIcon("save");
  for (int side : {16, 20, 48}) {
    // Each side must match a drawing made for that size, not one scaled from another.
    const QPixmap shown = icon.pixmap(QSize(side, side));
    EXPECT_EQ(shown.size(), QSize(side, side));
    EXPECT_EQ(shown.toImage(), qt::PicturePixmap("save", QSize(side, side)).toImage()) << side;
  }
  EXPECT_NE(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(), first.toImage())
      << "a disabled button greys its picture";
}

TEST(Pictures, NoTwoGlyphsLookTheSame) {
  const char* names[] = {"open", "save", "print", "reset", "calculator", "update", "help", "exit"};
  // Starting at i + 1 compares each pair once and no picture with itself: 28 pairs for the eight
  // names.
  for (std::size_t i = 0; i < std::size(names); ++i)
    for (std::size_t j = i + 1; j < std::size(names); ++j)
      EXPECT_NE(qt::PicturePixmap(names[i], QSize(16, 16)).toImage(),
                qt::PicturePixmap(names[j], QSize(16, 16)).toImage())
          << names[i] << " and " << names[j];
}

}  // namespace
}  // namespace plenivar::testing
