#include "frmmain.h"

#include <QCloseEvent>

#include "about_box.h"
#include "about_ovidan.h"
#include "classic_form.h"
#include "control_text.h"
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

PneumoniaFields frmmain::Fields() const {
    PneumoniaFields f;
    f.combo1 = calc::TextOf(ui->Combo1);
    f.text1 = calc::TextOf(ui->Text1);
    f.text2 = calc::TextOf(ui->Text2);
    f.text3 = calc::TextOf(ui->Text3);
    f.text4 = calc::TextOf(ui->Text4);
    f.text5 = calc::TextOf(ui->Text5);
    f.text6 = calc::TextOf(ui->Text6);
    f.text7 = calc::TextOf(ui->Text7);
    f.text8 = calc::TextOf(ui->Text8);
    f.text9 = calc::TextOf(ui->Text9);
    f.text10 = calc::TextOf(ui->Text10);
    f.check1 = ui->Check1->isChecked();
    f.check2 = ui->Check2->isChecked();
    f.check3 = ui->Check3->isChecked();
    f.check4 = ui->Check4->isChecked();
    f.check5 = ui->Check5->isChecked();
    f.check6 = ui->Check6->isChecked();
    f.check7 = ui->Check7->isChecked();
    f.check8 = ui->Check8->isChecked();
    return f;
}

void frmmain::Command1_Click() {
    marks->Apply({{ui->Combo1, ui->Text1, ui->Check1, ui->Check2, ui->Check3, ui->Check4,
                   ui->Check5, ui->Check6, ui->Check7, ui->Text2, ui->Text3, ui->Text4, ui->Text5,
                   ui->Text6, ui->Text7, ui->Text8, ui->Text9, ui->Text10, ui->Check8}},
                 PneumoniaClick(Fields()));
}

void frmmain::Command2_Click() {
    calc::ShowAbout(AboutOvidan());
}

void frmmain::closeEvent(QCloseEvent* event) {
    calc::CloseAbout();
    event->accept();
}

}  // namespace pneumonia
