// A panel that paints itself with a banded two-colour gradient and holds other
// controls, like the gradient bar of the Windows control packs.
#pragma once

#include <QColor>
#include <QWidget>

namespace skin {

class GradientBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor StartColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor EndColor READ endColor WRITE setEndColor)
    Q_PROPERTY(Direction Direction READ direction WRITE setDirection)
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(int Max READ max WRITE setMax)
    Q_PROPERTY(bool Border READ border WRITE setBorder)

  public:
    // Where the start colour lies; the gradient runs to the opposite edge.
    enum Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
    Q_ENUM(Direction)

    static constexpr int kBands = 256;

    explicit GradientBar(QWidget* parent = nullptr);

    QColor startColor() const { return start_; }
    void setStartColor(const QColor& colour);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& colour);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    // The filled fraction is Value of Max, counted from the start edge.
    int value() const { return value_; }
    void setValue(int value);
    int max() const { return max_; }
    void setMax(int max);
    bool border() const { return border_; }
    void setBorder(bool border);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor bandColour(int band) const;
    static int bandAt(int position, int length);

    QColor start_ = Qt::white;
    QColor end_ = Qt::white;
    Direction direction_ = LeftToRight;
    int value_ = 100;
    int max_ = 100;
    bool border_ = false;
};

}  // namespace skin
