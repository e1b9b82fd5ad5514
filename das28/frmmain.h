// The main window: the drawn title strip, the button strip and the field panel.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class FrmMain;
}
class FrmPicture;

class FrmMain : public QWidget {
    Q_OBJECT

public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // The joints window while it is open.
    QWidget* pictureWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void score();
    void chooseMarker();
    void showExplanation();

    std::unique_ptr<Ui::FrmMain> ui;
    QPointer<FrmPicture> picture;
    bool dragging = false;  // moving the window by hand
    QPoint dragOffset;
};
