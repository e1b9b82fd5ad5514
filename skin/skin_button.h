// A push button that draws itself: a picture at the left, a caption centred in
// the space beside it, an XP-style, a flat raised or a bevelled face, and an
// outline whose left and right edges may slant. The outline is also the
// clickable area. A double-click clicks once.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QPolygon>

namespace skin {

class SkinButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(Shape Shape READ shape WRITE setShape)
    Q_PROPERTY(Look Look READ look WRITE setLook)

  public:
    // Which edges slant. A slanted edge leans like a backslash and spans a
    // horizontal distance equal to the button's height.
    enum Shape { Straight, SlantLeft, SlantRight, SlantBoth };
    Q_ENUM(Shape)
    // XpTheme: the Windows XP push button. FlatRaised: a flat face in a
    // one-pixel light and dark frame, with an embossed caption. Bevelled: a
    // raised face in light and dark bands with cut corners, whose face is the
    // button face less 15 at rest, plus 1 under the pointer and plus 24
    // pressed.
    enum Look { XpTheme, FlatRaised, Bevelled };
    Q_ENUM(Look)

    static constexpr int kPictureSize = 24;

    explicit SkinButton(QWidget* parent = nullptr);

    // Drawn kPictureSize square; the colour of its top-left pixel is see-through.
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    Look look() const { return look_; }
    void setLook(Look look);

    QSize sizeHint() const override;

    // The face colour of the bevelled look in its present state.
    QColor bevelledFace() const;

  protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QPolygon corners(int inset) const;
    QPolygon outline(int inset = 0) const;
    QRegion area(int inset = 0) const;
    void setHovered(bool hovered);
    void paintXpFace(QPainter& painter, const QRegion& whole, const QRegion& inside) const;
    void paintFlatFace(QPainter& painter, const QRegion& whole, const QRegion& inside) const;
    void paintBevelledFace(QPainter& painter, const QRegion& whole) const;
    void paintContent(QPainter& painter) const;

    QPixmap picture_;
    QPixmap keyed_;  // picture_ with its top-left colour made transparent
    Shape shape_ = Straight;
    Look look_ = XpTheme;
    bool hovered_ = false;
};

}  // namespace skin
