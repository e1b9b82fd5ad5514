#include "demo.h"

#include <QLabel>
#include <string>

#include "about_box.h"
#include "about_mirobel.h"
#include "caphos_core.h"
#include "classic_form.h"
#include "click_reading.h"
#include "notes_window.h"
#include "number_field.h"
#include "program.h"
#include "result_copy.h"
#include "result_marks.h"
#include "safety_layer.h"
#include "ui_demo.h"

namespace caphos {
namespace {

// The caption once the skin's surface has been clicked: the designed one
// without its trailing blanks.
constexpr const char* kClickedCaption = "Mirobel";

}  // namespace

Demo::Demo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::Demo>()) {
    ui->setupUi(this);
    calc::SetUpForm(this);
    // Frame captions sit on the etched border, so the frames' controls keep
    // their designed places.
    calc::SetClassicLook(ui->Frame1);
    calc::SetClassicLook(ui->Frame2);
    calc::FitLabelsToCaptions(findChildren<QLabel*>());
    marks = calc::SetUpSafetyLayer(this, {ui->Text5, ui->Text6}, kPlausibleRanges);

    connect(ui->CmdMultiply, &QAbstractButton::clicked, this, &Demo::CmdMultiply_Click);
    connect(ui->CmdCorrect, &QAbstractButton::clicked, this, &Demo::CmdCorrect_Click);
    connect(ui->CmdEquals, &QAbstractButton::clicked, this, &Demo::CmdEquals_Click);
    connect(ui->CmdAbout, &QAbstractButton::clicked, this, &Demo::CmdAbout_Click);
    connect(ui->SkinFrame, &skin::FormSkin::clicked, this, &Demo::SkinFrame_Click);

    ui->Text1->setFocus();
}

Demo::~Demo() = default;

void Demo::CmdMultiply_Click() {
    const auto read = calc::ReadClick(this, kProductInputs);
    const ProductResult result = ProductClick(read.fields.calcium, read.fields.phosphate);
    QList<QWidget*> gauge;
    if (result.gauge) gauge << ui->ProductGauge;
    marks->Apply({read.inputs}, result.outcome, gauge);
    if (result.gauge) ui->ProductGauge->setValue(*result.gauge);
}

void Demo::CmdCorrect_Click() {
    const auto read = calc::ReadClick(this, kCorrectionInputs);
    marks->Apply({read.inputs},
                 CorrectedCalciumClick(read.fields.totalCalcium, read.fields.albumin));
}

void Demo::CmdEquals_Click() {
    CmdCorrect_Click();
}

void Demo::CmdAbout_Click() {
    calc::ShowAbout(AboutMirobel());
}

void Demo::SkinFrame_Click() {
    setWindowTitle(QString::fromUtf8(kClickedCaption));
}

}  // namespace caphos
