#include "modal_guard.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

namespace calc {
namespace {

// Windows that stand for the program on screen: not tool tips, menus or
// other passing windows.
bool IsProgramWindow(const QWidget* w) {
    switch (w->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Drawer:
        case Qt::Tool:
            return true;
        default:
            return false;
    }
}

bool OnScreen(const QWidget* w) {
    return w->isVisible() && !w->isMinimized();
}

// Whether the modal `box` keeps input from the window `w`.
bool Blocks(const QWidget* box, const QWidget* w) {
    if (w == box || w->isModal()) return false;
    if (box->windowModality() == Qt::ApplicationModal) return true;
    // Window-modal: the chain of windows the box was opened from.
    for (const QWidget* p = box->parentWidget(); p; p = p->parentWidget()) {
        if (p->window() == w) return true;
    }
    return false;
}

void BringBack(QWidget* box) {
    box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
    box->raise();
    box->activateWindow();
}

class ModalGuard : public QObject {
  public:
    using QObject::QObject;

    // A box minimised, a window minimised or brought back, shown or
    // activated: whatever the window manager did, a box may now be out of
    // sight of a window it blocks. It comes back at once rather than when the
    // user reaches for that window: on X11 that reaches no widget, as Qt
    // hands a blocked window's activation to its box, which cannot take it
    // while minimised.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::WindowStateChange:
            case QEvent::Show:
            case QEvent::WindowActivate:
                if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                    Schedule();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    // Checks once the events at hand are through: a window manager that
    // minimises a box with its window reports the two one after the other.
    void Schedule() {
        if (scheduled_ || !QApplication::activeModalWidget()) return;
        scheduled_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Check(); }, Qt::QueuedConnection);
    }

    void Check() {
        scheduled_ = false;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* box : windows) {
            if (!box->isModal() || !box->isVisible() || !box->isMinimized()) continue;
            for (const QWidget* w : windows) {
                if (IsProgramWindow(w) && OnScreen(w) && Blocks(box, w)) {
                    BringBack(box);
                    break;
                }
            }
        }
    }

    bool scheduled_ = false;
};

}  // namespace

void InstallModalGuard(QApplication& app) {
    auto* guard = new ModalGuard(&app);
    app.installEventFilter(guard);
}

}  // namespace calc
