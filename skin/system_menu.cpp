#include "system_menu.h"

#include "skin_texts.h"

namespace skin {

void ToggleMaximised(QWidget* window) {
    if (window->isMaximized()) {
        window->showNormal();
    } else {
        window->showMaximized();
    }
}

void SetStaysOnTop(QWidget* window, bool on) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides a shown window
    if (shown) window->show();
}

SystemMenu::SystemMenu(QWidget* skin, std::function<ShownButtons()> shown)
    : QMenu(skin), skin_(skin), shown_(std::move(shown)) {
    restore_ = addAction(QString::fromUtf8(text::kRestore));
    connect(restore_, &QAction::triggered, this, [this] { ToggleMaximised(window()); });
    minimise_ = addAction(QString::fromUtf8(text::kMinimise));
    connect(minimise_, &QAction::triggered, this, [this] { window()->showMinimized(); });
    maximise_ = addAction(QString::fromUtf8(text::kMaximise));
    connect(maximise_, &QAction::triggered, this, [this] { ToggleMaximised(window()); });
    addSeparator();
    close_ = addAction(QString::fromUtf8(text::kCloseEntry));
    connect(close_, &QAction::triggered, this, &SystemMenu::closeWindow);
    setDefaultAction(close_);
    addSeparator();
    onTop_ = addAction(QString::fromUtf8(text::kStayOnTop));
    onTop_->setCheckable(true);
    connect(onTop_, &QAction::triggered, this, [this](bool on) { SetStaysOnTop(window(), on); });
    connect(this, &QMenu::aboutToShow, this, &SystemMenu::refresh);
}

QWidget* SystemMenu::window() const {
    return skin_->window();
}

void SystemMenu::refresh() {
    const ShownButtons shown = shown_();
    const bool maximised = window()->isMaximized();
    restore_->setEnabled(maximised);
    minimise_->setVisible(shown.minimise);
    maximise_->setVisible(shown.maximise);
    maximise_->setEnabled(!maximised);
    close_->setEnabled(shown.close);
    onTop_->setChecked(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void SystemMenu::closeWindow() {
    if (shown_().close) window()->close();
}

}  // namespace skin
