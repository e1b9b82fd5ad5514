#include "frmmain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

#include "about_box.h"
#include "about_tavrel.h"
#include "classic_form.h"
#include "click_reading.h"
#include "das28_core.h"
#include "frmpicture.h"
#include "notes_window.h"
#include "number_field.h"
#include "picture.h"
#include "program.h"
#include "result_copy.h"
#include "result_marks.h"
#include "safety_layer.h"
#include "title_drag.h"
#include "ui_frmmain.h"

namespace das28 {

namespace {

// The background of a disabled marker field.
const QColor kDisabledField(0xD1, 0xDC, 0xF0);

void SetFieldState(QLineEdit* field, bool enabled) {
    field->setEnabled(enabled);
    QPalette p = field->palette();
    const QColor base = enabled ? QPalette().color(QPalette::Base) : kDisabledField;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, base);
    }
    field->setPalette(p);
}

// The close button of the title strip: the true-value looks equal the
// false-value ones.
skin::XPOption::Pictures ClosePictures() {
    const QPixmap rest = calc::Picture(QStringLiteral(":/tavrel/close_rest.png"));
    const QPixmap over = calc::Picture(QStringLiteral(":/tavrel/close_over.png"));
    const QPixmap down = calc::Picture(QStringLiteral(":/tavrel/close_down.png"));
    return {rest, over, down, rest, over, down};
}

}  // namespace

FrmMain::FrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::FrmMain>()) {
    ui->setupUi(this);
    calc::SetUpForm(this);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    ui->CmdEnd->setPictures(ClosePictures());
    marks = calc::SetUpSafetyLayer(this, {ui->Text4, ui->Label6}, kPlausibleRanges);

    calc::FitLabelsToCaptions(
        {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7});
    calc::TabToChosenOnly({ui->Option1, ui->Option2});
    Option_Click();

    connect(ui->CmdOperation, &QAbstractButton::clicked, this, &FrmMain::CmdOperation_Click);
    connect(ui->CmdExit, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ui->CmdAbout, &QAbstractButton::clicked, this, &FrmMain::CmdAbout_Click);
    connect(ui->CmdExplain, &QAbstractButton::clicked, this, &FrmMain::CmdExplain_Click);
    connect(ui->CmdEnd, &skin::XPOption::ValueChanged, this, [this](bool) { close(); });
    // On every change of the choice, also one made by a screen reader's
    // toggle action, which raises no click.
    connect(ui->Option1, &QAbstractButton::toggled, this, &FrmMain::Option_Click);
    connect(ui->Option2, &QAbstractButton::toggled, this, &FrmMain::Option_Click);
    // The title strip and its text move the window, as a caption would.
    auto* drag = new skin::TitleDrag(this);
    drag->watch(ui->ImgTitle);
    drag->watch(ui->Label1);

    ui->CmdEnd->setFocus();
}

FrmMain::~FrmMain() = default;

QWidget* FrmMain::pictureWindow() const {
    return picture;
}

void FrmMain::CmdOperation_Click() {
    const auto read = calc::ReadClick(this, kInputs);
    marks->Apply({read.inputs}, Das28Click(read.fields));
}

void FrmMain::Option_Click() {
    if (ui->Option2->isChecked()) {
        SetFieldState(ui->Text3, false);
        SetFieldState(ui->Text5, true);
    } else if (ui->Option1->isChecked()) {
        SetFieldState(ui->Text3, true);
        SetFieldState(ui->Text5, false);
    }
}

void FrmMain::CmdExplain_Click() {
    if (!picture) {
        picture = new FrmPicture(this);
        calc::CentreOnScreen(picture);
    }
    picture->show();
    picture->raise();
    picture->activateWindow();
}

void FrmMain::CmdAbout_Click() {
    calc::ShowAbout(AboutTavrel());
}

void FrmMain::closeEvent(QCloseEvent* event) {
    if (picture) picture->close();
    event->accept();
}

}  // namespace das28
