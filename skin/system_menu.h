// The form skin's system menu, and what the skin does to its window: restore
// or maximise, minimise, close, keep above other windows.
#pragma once

#include <QMenu>

#include "skin_geometry.h"

namespace skin {

void ToggleMaximised(QWidget* window);
void SetStaysOnTop(QWidget* window, bool on);

class SystemMenu : public QMenu {
    Q_OBJECT

  public:
    // A menu for the window that holds `skin`; `shown` tells which caption
    // buttons are on, as its entries follow them.
    SystemMenu(QWidget* skin, std::function<ShownButtons()> shown);

    // Brings the entries up to the window's state.
    void refresh();
    // Closes the window, when its close button is on (the entry and Alt+F4).
    void closeWindow();

  private:
    QWidget* window() const;

    QWidget* skin_;
    std::function<ShownButtons()> shown_;
    QAction* restore_ = nullptr;
    QAction* minimise_ = nullptr;
    QAction* maximise_ = nullptr;
    QAction* close_ = nullptr;
    QAction* onTop_ = nullptr;
};

}  // namespace skin
