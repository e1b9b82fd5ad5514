/*
 * Wires Ovidan's window to the core. The constructor builds the designed form, sets up the safety
 * layer over the two results, connects the three buttons and fills the pick lists. The score
 * button reads the controls through kInputs, scores them in the core and hands the outcome to the
 * marks. Closing the window also closes an open about box.
 */
#include "frmmain.h"

#include <QCloseEvent>

#include "about_box.h"
#include "about_ovidan.h"
#include "classic_form.h"
#include "click_reading.h"
#include "program.h"
#include "result_marks.h"
#include "safety_layer.h"
#include "ui_frmmain.h"

namespace pneumonia {
FrmMain::FrmMain(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmmain>()) {
    ui->setupUi(this);
    calc::SetUpClassicForm(this);
    calc::FitLabelsToCaptions(findChildren<QLabel*>());
    // Only Label1 and Text11 are marked; the ranges give each number field its caution.
    marks = calc::SetUpSafetyLayer(this, {ui->Label1, ui->Text11}, kPlausibleRanges);

    connect(ui->Command1, &QPushButton::clicked, this, &FrmMain::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &FrmMain::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &QWidget::close);

    // The pick lists are filled before the focus is set, so the sex list holds its items from the
    // start.
    Form_Load();
    ui->Command3->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::Form_Load() {
    calc::FillPickLists(this, kInputs);
}

void FrmMain::Command1_Click() {
    const auto read = calc::ReadClick(this, kInputs);
    // The inputs read go in with the outcome, so the marks can later tell when a shown input
    // differs from the one scored.
    marks->Apply({read.inputs}, PneumoniaClick(read.fields));
}

void FrmMain::Command2_Click() {
    calc::ShowAbout(AboutOvidan());
}

void FrmMain::closeEvent(QCloseEvent* event) {
    calc::CloseAbout();
    event->accept();
}

}  // namespace pneumonia
