// The drawn frame of a borderless window: a caption bar with the window's
// icon, its title and the close / maximise / minimise buttons, three nested
// outlines, a shadow under the bar, resize strips and a plain body. The skin
// covers the whole client area of its window, keeps itself at the window's
// size and holds the window's other controls at their designed places.
//
// Its parts: the caption buttons (caption_button.h), the system menu
// (system_menu.h), where everything lies (skin_geometry.h) and how it looks
// (skin_paint.h). This class follows the window and takes the pointer.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "caption_button.h"
#include "pointer_state.h"
#include "skin_geometry.h"

class QMenu;
class QMouseEvent;

namespace skin {

class SystemMenu;
class TitleDrag;

class FormSkin : public QWidget {
    Q_OBJECT
    // Named as a Designer form stores them.
    Q_PROPERTY(int style READ skinStyle WRITE setStyle)
    Q_PROPERTY(bool closebutton READ closebutton WRITE setClosebutton)
    Q_PROPERTY(bool maxbutton READ maxbutton WRITE setMaxbutton)
    Q_PROPERTY(bool minbutton READ minbutton WRITE setMinbutton)
    Q_PROPERTY(QColor colorfrom READ colorfrom WRITE setColorfrom)
    Q_PROPERTY(QColor custombackcolor READ custombackcolor WRITE setCustombackcolor)

  public:
    // The pair every part of the frame is drawn with (the blue scheme).
    static const QColor kDark;
    static const QColor kLight;

    explicit FormSkin(QWidget* parent = nullptr);
    ~FormSkin() override;

    // Only the look of style 2 is drawn; other values keep it.
    int skinStyle() const { return style_; }
    void setStyle(int style) { style_ = style; }
    using QWidget::setStyle;
    bool closebutton() const { return shown_.close; }
    void setClosebutton(bool on);
    bool maxbutton() const { return shown_.maximise; }
    void setMaxbutton(bool on);
    bool minbutton() const { return shown_.minimise; }
    void setMinbutton(bool on);
    // The custom dark colour and custom body colour take effect only in the
    // skin's custom-theme and custom-body modes, which are not built: a form
    // may set them, and reads back what it set, without a visible effect.
    QColor colorfrom() const { return colorFrom_; }
    void setColorfrom(const QColor& color) { colorFrom_ = color; }
    QColor custombackcolor() const { return customBackColor_; }
    void setCustombackcolor(const QColor& color) { customBackColor_ = color; }

    int titleBarHeight() const { return barHeight_; }  // h
    QMenu* systemMenu() const;
    // A caption button, shown while it is on.
    CaptionButton* captionButton(CaptionKind kind) const;
    // Where a caption button lies in the skin; empty while it is off.
    QRect buttonRect(CaptionKind kind) const;
    // The space the caption may fill, and the caption as drawn there.
    QRect captionRect() const;
    QString shownCaption() const { return shownCaption_; }
    PointerState pointerState() const;

  signals:
    void clicked();  // a left click on the skin's own surface

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void watchWindow();
    void fitToHolder();
    void followWindow(QEvent* event);
    void measureBar();
    void shortenCaption();
    void updateBar();
    void placeParts();
    void raiseParts();
    void followWindowState();
    bool stripsActive() const;
    void showStrips();
    bool stripEvent(QWidget* strip, QEvent* event);
    bool forwardToPart(QMouseEvent* event);
    void cancelPress();
    void pressCaptionButton(CaptionKind kind);

    int style_ = 2;
    ShownButtons shown_;
    QColor colorFrom_;
    QColor customBackColor_;

    int barHeight_ = kLeastBarHeight;  // measured from the font (measureBar)
    QFont barFont_;                    // the window's font in bold
    QString shownCaption_;
    QPixmap icon_;  // the window's icon at 16 x 16, made on first paint
    bool iconStale_ = true;
    bool stripsShown_ = false;  // set by the first movement of the pointer

    // The presses of the skin's own: on the body (Pressed) or a strip
    // (Resizing). A press on the bar is the caption drag's (drag_), which
    // keeps its state.
    PointerState pointer_ = PointerState::Idle;
    SkinPart grabbed_ = SkinPart::Body;  // the strip being dragged
    // A part that a press sent to the skin itself was passed on to.
    QPointer<QWidget> forwardedTo_;

    std::array<CaptionButton*, 3> buttons_{};  // in kButtonOrder
    QWidget* rightStrip_ = nullptr;
    QWidget* bottomStrip_ = nullptr;
    QPointer<QWidget> watchedHolder_;
    QPointer<QWidget> watchedWindow_;
    QPointer<TitleDrag> drag_;
    SystemMenu* menu_ = nullptr;
};

}  // namespace skin
