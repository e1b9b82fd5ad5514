#include "frmmain.h"

#include <QCloseEvent>

#include "about_box.h"
#include "about_ovidan.h"
#include "classic_form.h"
#include "click_reading.h"
#include "notes_window.h"
#include "number_field.h"
#include "program.h"
#include "result_copy.h"
#include "result_marks.h"
#include "ui_frmmain.h"

namespace pneumonia {
frmmain::frmmain(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmmain>()) {
    ui->setupUi(this);
    calc::SetUpClassicForm(this);
    calc::FitLabelsToCaptions(findChildren<QLabel*>());
    calc::SetUpNumberFields(this, kPlausibleRanges);
    marks = new calc::ResultMarks(this);
    calc::InstallResultCopy(this, marks, {ui->Label1, ui->Text11}, QStringLiteral(PROGRAM_NAME));
    calc::InstallClinicalNotes(this, "Ovidan");

    connect(ui->Command1, &QPushButton::clicked, this, &frmmain::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &frmmain::Command2_Click);
    connect(ui->Command3, &QPushButton::clicked, this, &QWidget::close);

    Form_Load();
    ui->Command3->setFocus();
}

frmmain::~frmmain() = default;

void frmmain::Form_Load() {
    calc::FillPickList(ui->Combo1, {QString::fromUtf8(kMale), QString::fromUtf8(kFemale)},
                       QString::fromUtf8(kMale));
}

void frmmain::Command1_Click() {
    using F = PneumoniaFields;
    const auto read = calc::ReadClick<F>({{ui->Combo1, &F::combo1},
                                          {ui->Text1, &F::text1},
                                          {ui->Check1, &F::check1},
                                          {ui->Check2, &F::check2},
                                          {ui->Check3, &F::check3},
                                          {ui->Check4, &F::check4},
                                          {ui->Check5, &F::check5},
                                          {ui->Check6, &F::check6},
                                          {ui->Check7, &F::check7},
                                          {ui->Text2, &F::text2},
                                          {ui->Text3, &F::text3},
                                          {ui->Text4, &F::text4},
                                          {ui->Text5, &F::text5},
                                          {ui->Text6, &F::text6},
                                          {ui->Text7, &F::text7},
                                          {ui->Text8, &F::text8},
                                          {ui->Text9, &F::text9},
                                          {ui->Text10, &F::text10},
                                          {ui->Check8, &F::check8}});
    marks->Apply({read.inputs}, PneumoniaClick(read.fields));
}

void frmmain::Command2_Click() {
    calc::ShowAbout(AboutOvidan());
}

void frmmain::closeEvent(QCloseEvent* event) {
    calc::CloseAbout();
    event->accept();
}

}  // namespace pneumonia
