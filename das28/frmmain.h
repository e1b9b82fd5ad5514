// The main window: the drawn title strip, the button strip and the field panel.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

namespace calc {
class ResultMarks;
}

namespace Ui {
class FrmMain;
}

namespace das28 {

class FrmPicture;

class FrmMain : public QWidget {
    Q_OBJECT

  public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // The joints window while it is open.
    QWidget* pictureWindow() const;

  protected:
    // Every close request is granted; the joints window goes with it.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CmdOperation_Click();  // the score
    void Option_Click();        // either marker option
    void CmdExplain_Click();
    void CmdAbout_Click();

    std::unique_ptr<Ui::FrmMain> ui;
    calc::ResultMarks* marks;  // results whose inputs have changed
    QPointer<FrmPicture> picture;
};

}  // namespace das28
