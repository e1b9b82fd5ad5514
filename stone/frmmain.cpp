/*
 * The main window builds its designed form, fits the labels and puts a safety layer over Text1. It
 * wires the three buttons, then fills the pick-lists. A score click reads the inputs and scores
 * them against the factors held from the last click. It keeps the new factors and has the marks
 * apply the outcome.
 */
#include "frmmain.h"

#include "about_box.h"
#include "about_lunfar.h"
#include "classic_form.h"
#include "click_reading.h"
#include "notes_window.h"
#include "program.h"
#include "result_copy.h"
#include "result_marks.h"
#include "safety_layer.h"
#include "ui_frmmain.h"

namespace stone {

FrmMain::FrmMain(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmmain>()) {
    ui->setupUi(this);
    calc::SetUpClassicForm(this);
    // Label3 keeps its designed size; the others fit their captions.
    QList<QLabel*> labels = findChildren<QLabel*>();
    labels.removeOne(ui->Label3);
    calc::FitLabelsToCaptions(labels);
    marks = calc::SetUpSafetyLayer(this, {ui->Text1});

    connect(ui->Command1, &QPushButton::clicked, this, &FrmMain::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &FrmMain::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &QWidget::close);

    // Runs after setupUi, since it fills the pick-lists found on the form.
    Form_Load();
    ui->Combo1->setFocus();
}

FrmMain::~FrmMain() = default;

void FrmMain::Form_Load() {
    calc::FillPickLists(this, kInputs);
    // The held points start at zero, so an unlisted text on the first click scores 0 for that
    // factor.
    factors = StoneFactors{};
}

void FrmMain::Command1_Click() {
    const auto read = calc::ReadClick(this, kInputs);
    const StoneScore score = StoneClick(read.fields, factors);
    // The new factors are kept before the marks are applied.
    factors = score.factors;
    marks->Apply({read.inputs}, score.outcome);
}

void FrmMain::Command2_Click() {
    calc::ShowAbout(AboutLunfar());
}

}  // namespace stone
