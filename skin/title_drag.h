// Moving a borderless window by a part of it that stands for its caption.
// A press arms the drag; the first movement past the drag distance starts
// the window system's move (or, where no window manager takes it, the
// window follows the pointer by hand); a release without such a movement is
// a click. Starting the move on the press itself would let a window manager
// swallow the release, and with it the click.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "pointer_state.h"

namespace skin {

class TitleDrag : public QObject {
    Q_OBJECT

  public:
    explicit TitleDrag(QWidget* window);

    // Feeding the left-button events of the caption part by hand.
    void press(QPoint globalPos);
    bool move(QPoint globalPos);  // true while a drag is under way
    bool release();               // true when press and release made a click
    // Idle, WaitingToMove or Moving.
    PointerState state() const { return state_; }

    // Or let it watch widgets that stand for the caption: their presses (of
    // any button), moves and releases are taken, and a click raises clicked().
    void watch(QWidget* handle);

  signals:
    void clicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    PointerState state_ = PointerState::Idle;
    bool byHand_ = false;  // the window follows the pointer itself
    QPoint pressPos_;      // global pointer position at the press
    QPoint offset_;        // pointer minus window position at the press
};

}  // namespace skin
