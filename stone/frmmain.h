// The main window of Lunfar: five pick-lists and the rated STONE score.
#pragma once

#include <QWidget>
#include <memory>

#include "stone_core.h"

namespace calc {
class ResultMarks;
}

namespace Ui {
class frmmain;
}

namespace stone {

class FrmMain : public QWidget {
    Q_OBJECT

  public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

  private:
    void Form_Load();
    void Command1_Click();  // the score button
    void Command2_Click();  // the about button

    std::unique_ptr<Ui::frmmain> ui;
    calc::ResultMarks* marks;  // results whose inputs have changed
    StoneFactors factors;      // the points of the last click that set them
};

}  // namespace stone
