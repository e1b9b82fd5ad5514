// The main window of Kestrane: five methods of assessing renal function on
// five panels laid over each other, one shown at a time.
#pragma once

#include <QWidget>
#include <memory>

#include "renal_core.h"

class QGroupBox;

namespace calc {
class ResultMarks;
}

namespace Ui {
class frmmain;
class Frame2;
class Frame3;
class Frame4;
class Frame6;
}  // namespace Ui

namespace renal {

class FrmMain : public QWidget {
    Q_OBJECT

  public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

  private:
    // A panel built the first time its method is chosen: the window comes
    // up with Frame1 only, which keeps start-up light in time and memory.
    template <typename Form>
    struct Panel {
        std::unique_ptr<Form> ui;
        QGroupBox* frame = nullptr;  // a child of the window
    };

    void Form_Load();
    // The method bar: Option1, Option5, Option6, Option7 and Option8 all
    // show the panel of the selected method.
    void ShowSelectedPanel();
    template <typename Form>
    void ShowPanel(Panel<Form>& panel, bool shown, void (FrmMain::*wire)());
    void WireFrame2();
    void WireFrame3();
    void WireFrame4();
    void WireFrame6();
    // The analyser choice: Check3 shows only with the second analyser.
    void Option11_Click();
    void Option12_Click();
    void Command1_Click();   // measured clearance
    void Command4_Click();   // Cockcroft-Gault
    void Command5_Click();   // MDRD
    void Command7_Click();   // domestic equations
    void Command10_Click();  // cystatin C
    void PlaceFooter();
    // The caption of the chosen method button.
    QString MethodCaption() const;

    std::unique_ptr<Ui::frmmain> ui;  // the method bar, Frame1 and the footer
    calc::ResultMarks* marks;         // results whose inputs have changed
    Panel<Ui::Frame2> frame2;         // Cockcroft-Gault
    Panel<Ui::Frame3> frame3;         // MDRD
    Panel<Ui::Frame4> frame4;         // domestic equations
    Panel<Ui::Frame6> frame6;         // cystatin C
};

}  // namespace renal
