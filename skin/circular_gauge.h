// A round gauge: a disc with a sector that grows clockwise from 12 o'clock
// with the value, graded in colour degree by degree, a needle at the value
// and the value written in the middle with a shadow. The control's size
// decides the centre and radius (automatic sizing), in whole pixels.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace skin {

class CircularGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(QColor StartColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor MiddleColor READ middleColor WRITE setMiddleColor)
    Q_PROPERTY(QColor EndColor READ endColor WRITE setEndColor)
    Q_PROPERTY(bool ThreeColor READ threeColor WRITE setThreeColor)
    Q_PROPERTY(QColor CircleColor READ circleColor WRITE setCircleColor)
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor NeedleColor READ needleColor WRITE setNeedleColor)
    Q_PROPERTY(bool ShowNeedle READ showNeedle WRITE setShowNeedle)
    Q_PROPERTY(QColor TextColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(bool ShowValue READ showValue WRITE setShowValue)
    Q_PROPERTY(bool ShowShadow READ showShadow WRITE setShowShadow)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QPoint Center READ center WRITE setCenter)
    Q_PROPERTY(int Radius READ radius WRITE setRadius)
    // A value whose inputs have changed since: the sector and needle greyed.
    Q_PROPERTY(bool OutOfDate READ outOfDate WRITE setOutOfDate)
    Q_PROPERTY(bool NeedsCheck READ needsCheck WRITE setNeedsCheck)

  public:
    explicit CircularGauge(QWidget* parent = nullptr);

    // Stored within Min..Max; every setting repaints at once.
    int value() const { return value_; }
    void setValue(int value);
    int minimum() const { return min_; }
    void setMinimum(int minimum);
    int maximum() const { return max_; }
    void setMaximum(int maximum);

    // The sector's colours: from the start colour at 12 o'clock through the
    // middle colour (three-colour mode) to the end colour after a full turn.
    QColor startColor() const { return start_; }
    void setStartColor(const QColor& colour);
    QColor middleColor() const { return middle_; }
    void setMiddleColor(const QColor& colour);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& colour);
    bool threeColor() const { return threeColor_; }
    void setThreeColor(bool on);
    // The colour of the sector's line at t (0 at 12 o'clock, 1 after a full turn).
    QColor sectorColour(double t) const;

    QColor circleColor() const { return circle_; }
    void setCircleColor(const QColor& colour);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& colour);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    // Invalid: the palette's button text colour.
    QColor needleColor() const { return needle_; }
    void setNeedleColor(const QColor& colour);
    bool showNeedle() const { return showNeedle_; }
    void setShowNeedle(bool on);
    QColor textColor() const { return text_; }
    void setTextColor(const QColor& colour);
    QColor shadowColor() const { return shadow_; }
    void setShadowColor(const QColor& colour);
    bool showValue() const { return showValue_; }
    void setShowValue(bool on);
    bool showShadow() const { return showShadow_; }
    void setShowShadow(bool on);
    // Invalid: the palette's button face colour.
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& colour);

    // With automatic sizing on, the centre lies in the middle of the control
    // and the circle is as large as it fits, whatever Center and Radius say.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    QPoint center() const;
    void setCenter(const QPoint& centre);
    int radius() const;
    void setRadius(int pixels);
    bool outOfDate() const { return outOfDate_; }
    void setOutOfDate(bool on);
    // A value computed from inputs that need checking: its text stands on
    // the light amber of the inputs' cautions.
    bool needsCheck() const { return needsCheck_; }
    void setNeedsCheck(bool on);

    // The length of the sector's lines and of the needle.
    int sectorRadius() const;
    // The width of the sector's lines and of the needle.
    int strokeWidth() const;
    // The pixel at `distance` from the centre, `degrees` clockwise from 12 o'clock.
    QPoint pointAt(double distance, double degrees) const;
    // The angle of the value, in whole degrees (halves to even).
    int valueDegrees() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintRing(QPainter& painter) const;
    void paintDisc(QPainter& painter) const;
    void paintLine(QPainter& painter, double degrees, const QColor& colour) const;
    void paintValue(QPainter& painter) const;
    QColor shownColour(const QColor& colour) const;

    int value_ = 0;
    int min_ = 0;
    int max_ = 100;
    QColor start_{0xC0, 0xFF, 0xC0};
    QColor middle_{0xFF, 0xFF, 0x00};
    QColor end_{0xFF, 0x00, 0x00};
    bool threeColor_ = true;
    QColor circle_{Qt::white};
    QColor border_{0x40, 0x40, 0x40};
    int borderWidth_ = 1;
    QColor needle_;
    bool showNeedle_ = true;
    QColor text_{Qt::white};
    QColor shadow_{0x80, 0x80, 0x80};
    bool showValue_ = true;
    bool showShadow_ = true;
    QColor back_;
    bool autoSize_ = true;
    QPoint center_;
    int radius_ = 0;
    bool outOfDate_ = false;
    bool needsCheck_ = false;
};

}  // namespace skin
