// The image-state button of the drawn title strip: a picture for its state
// (resting, pointer over it, pressed; each for a false and a true value), a
// value that every mouse release toggles, and an optional caption. A screen
// reader meets it as a push button whose press action clicks it.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace skin {

class XPOption : public QWidget {
    Q_OBJECT
    // Named as the forms store them; "Enabled" stands beside QWidget's own "enabled".
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setControlEnabled)
    Q_PROPERTY(bool Value READ value WRITE setValue)
    Q_PROPERTY(QFont Font READ captionFont WRITE setCaptionFont)

  public:
    enum class Look { Resting, Over, Pressed };

    // The six state pictures, all of one size.
    struct Pictures {
        QPixmap none, over, down;                   // value false
        QPixmap checked, checkedOver, checkedDown;  // value true
    };

    explicit XPOption(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);
    void setControlEnabled(bool enabled);
    bool value() const { return value_; }
    // Shows the resting picture for the new value; raises no ValueChanged.
    void setValue(bool value);
    QFont captionFont() const;
    void setCaptionFont(const QFont& font);

    // What a click does: toggles the value and raises ValueChanged (the
    // handler may close or delete the window holding the control).
    void click();

    void setPictures(const Pictures& pictures);
    Look look() const { return look_; }
    bool isPressed() const { return pressed_; }

    // Where the pointer is, in screen pixels; QCursor::pos() unless replaced
    // (tests move a pointer of their own). An empty function restores it.
    using PointerReader = std::function<QPoint()>;
    static void setPointerReader(PointerReader reader);

    QSize sizeHint() const override;

  signals:
    // After each release: the new value. A handler may close or delete the
    // window holding the control.
    void ValueChanged(bool value);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void showLook(Look look);
    void fitCaption();
    void tick();

    QLabel* imgCheckBox_;
    QLabel* label1_;
    QTimer* timer1_;
    Pictures pictures_;
    bool value_ = false;
    bool pressed_ = false;
    QPoint hoverPoint_;
    Look look_ = Look::Resting;
};

}  // namespace skin
