// A close, maximise or minimise button on the form skin's bar: a real button,
// so hover, tooltips, clicks and screen readers come from Qt, drawn as the
// skin draws it. It never takes the keyboard focus, so the tab order of the
// window's own controls stays as designed.
#pragma once

#include <QAbstractButton>

#include "skin_geometry.h"

namespace skin {

class CaptionButton : public QAbstractButton {
    Q_OBJECT

  public:
    CaptionButton(CaptionKind kind, QWidget* parent);

    CaptionKind kind() const { return kind_; }
    bool isHovered() const { return hovered_; }
    // Follows the window's state: the maximise button's glyph and tooltip
    // change while the window is maximised. The tooltip is also the button's
    // name for a screen reader.
    void followWindowState();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void setHovered(bool hovered);

    CaptionKind kind_;
    bool hovered_ = false;
};

}  // namespace skin
