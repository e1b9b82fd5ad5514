// The main window of Ovidan: the findings, the total and the risk class.
#pragma once

#include <QWidget>
#include <memory>

#include "pneumonia_core.h"

namespace calc {
class ResultMarks;
}

namespace Ui {
class frmmain;
}

namespace pneumonia {

class FrmMain : public QWidget {
    Q_OBJECT

  public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

  protected:
    // Every close request is granted; an open about box goes with the window.
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Command1_Click();  // the score button
    void Command2_Click();  // the about button

    std::unique_ptr<Ui::frmmain> ui;
    calc::ResultMarks* marks;  // results whose inputs have changed
};

}  // namespace pneumonia
