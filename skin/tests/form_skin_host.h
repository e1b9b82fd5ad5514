// What the tests of the form skin and its parts share: a borderless window
// covered by the skin, and ways to look at it.
#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "form_skin.h"

namespace skin::test {

// The system menu's entries and the caption buttons' tooltips.
inline constexpr char kRestoreText[] = "还原";
inline constexpr char kMinimiseText[] = "最小化";
inline constexpr char kMaximiseText[] = "最大化";
inline constexpr char kCloseEntryText[] = "关闭            Alt+F4";
inline constexpr char kStayOnTopText[] = "窗体置顶";
inline constexpr char kCloseTip[] = "关闭";
inline constexpr char kEllipsis[] = "...";

inline const QColor kIconColour(0xFF, 0x80, 0x00);

inline QColor Halved(const QColor& c) {
    return QColor(c.red() / 2, c.green() / 2, c.blue() / 2);
}

// A borderless window of the size of the calculators' main window, covered by
// the skin, which holds a frame with a push button in it and a label.
struct Host {
    std::unique_ptr<QWidget> window;
    FormSkin* skin = nullptr;
    QGroupBox* frame = nullptr;
    QPushButton* held = nullptr;
    QLabel* label = nullptr;
};

inline Host MakeHost(bool maxbutton = false) {
    Host host;
    host.window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QWidget* window = host.window.get();
    window->setObjectName(QStringLiteral("Demo"));
    window->setWindowTitle(QStringLiteral("Calcium"));
    QPixmap icon(16, 16);
    icon.fill(kIconColour);
    window->setWindowIcon(QIcon(icon));
    window->move(40, 30);
    window->resize(497, 298);

    host.skin = new FormSkin(window);
    host.skin->setObjectName(QStringLiteral("SkinFrame"));
    host.skin->setMaxbutton(maxbutton);
    host.frame = new QGroupBox(QStringLiteral("Frame"), host.skin);
    host.frame->setGeometry(16, 48, 461, 117);
    host.held = new QPushButton(QStringLiteral("x"), host.frame);
    host.held->setGeometry(96, 40, 57, 25);
    host.label = new QLabel(QStringLiteral("A label"), host.skin);
    host.label->setGeometry(16, 200, 120, 20);
    return host;
}

[[nodiscard]] inline bool Show(const Host& host) {
    host.window->show();
    host.window->activateWindow();
    return QTest::qWaitForWindowActive(host.window.get());
}

// The pointer shown over a point of the skin: that of the part or held
// control there, or the skin's own.
inline Qt::CursorShape CursorAt(const Host& host, QPoint at) {
    const QWidget* under = host.skin->childAt(at);
    return (under ? under : host.skin)->cursor().shape();
}

inline QPoint Centre(const QRect& rect) {
    return rect.center();
}

// A negative coordinate counts from the right or bottom edge: -1 is the last.
inline QPoint FromEdges(QPoint at, QSize size) {
    return QPoint(at.x() < 0 ? size.width() + at.x() : at.x(),
                  at.y() < 0 ? size.height() + at.y() : at.y());
}

// The visible entries of a menu, each as its text and "+" when enabled or
// "-" when not; a separator as "|".
inline QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        if (action->isSeparator()) {
            entries << QStringLiteral("|");
        } else {
            entries << action->text() +
                           (action->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
        }
    }
    return entries;
}

inline QAction* Entry(const QMenu* menu, const char* text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == QString::fromUtf8(text)) return action;
    }
    qFatal("no menu entry %s", text);
}

// The offscreen platform's notes when a popup (the menu, a tooltip) shows.
inline void ExpectPopupNotes(bool grabsKeyboard) {
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    if (grabsKeyboard) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    }
}

inline QString On(const char* text) {
    return QString::fromUtf8(text) + QStringLiteral("+");
}
inline QString Off(const char* text) {
    return QString::fromUtf8(text) + QStringLiteral("-");
}

}  // namespace skin::test
