/*
 * Builds the main window of the renal program and routes each method's inputs to its calculation.
 * The constructor sets up the classic look, the footer and one shared result-marking layer over
 * Text6 and Text7. Every method button's toggle leads to ShowSelectedPanel. That shows Frame1
 * directly, but builds each other panel through ShowPanel the first time its method is chosen,
 * then wires it. Wiring registers the panel's result field with the same marks object and connects
 * its calculate button. Each calculate handler reads its panel with ReadClick and passes the
 * outcome, labelled with the chosen method's caption, to marks->Apply.
 */
#include "frmmain.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>

#include "about_box.h"
#include "classic_form.h"
#include "click_reading.h"
#include "control_text.h"
#include "notes_window.h"
#include "number_field.h"
#include "program.h"
#include "result_copy.h"
#include "result_marks.h"
#include "safety_layer.h"
#include "ui_frame2.h"
#include "ui_frame3.h"
#include "ui_frame4.h"
#include "ui_frame6.h"
#include "ui_frmmain.h"

namespace renal {
namespace {

// The footer: the author, then the maker's web and e-mail addresses.
constexpr const char* kFooterAuthor = "程序设计：Quenlor";
constexpr const char* kFooterWeb = "网站地址";
constexpr const char* kFooterEmail = "电子信箱";

// Joins the author text, the web label with the maker's web address and the e-mail label with the
// maker's first e-mail address. The parts are separated by three spaces, then by four.
QString FooterCaption() {
    return QString::fromUtf8(kFooterAuthor) + QStringLiteral("   ") +
           QString::fromUtf8(kFooterWeb) + QString::fromUtf8(calc::kMakerWebAddress) +
           QStringLiteral("    ") + QString::fromUtf8(kFooterEmail) +
           QString::fromUtf8(calc::kMakerFirstEmail);
}

// The classic look of a panel built after the window: as
// calc::SetUpClassicForm gives the window's own controls.
void SetUpPanel(QGroupBox* frame) {
    calc::SetUpForm(frame);
    calc::ApplyClassicLook(frame);
    calc::FitLabelsToCaptions(frame->findChildren<QLabel*>());
}

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmmain>()) {
    ui->setupUi(this);
    calc::SetUpClassicForm(this);
    // The footer is left out of the fitting because its caption is set just below and PlaceFooter
    // sizes it.
    QList<QLabel*> labels = findChildren<QLabel*>();
    labels.removeOne(ui->Label13);
    calc::FitLabelsToCaptions(labels);
    ui->Label13->setText(FooterCaption());
    // The returned marks object is shared by every panel: each one later adds its result field to
    // it through AddCopyEntries.
    marks = calc::SetUpSafetyLayer(this, {ui->Text6, ui->Text7}, kClearanceRanges);
    // The copy takes the result of the panel on show, never another's.
    marks->SetMethodOnShow([this] { return MethodCaption(); });
    // A zero-delay single shot runs PlaceFooter once control reaches the event loop, after the
    // constructor has finished. This lets the footer be measured against the window as it is
    // finally laid out.
    QTimer::singleShot(0, this, &FrmMain::PlaceFooter);

    // toggled fires for the button being unchecked as well as for the one being checked; only the
    // true signal calls ShowSelectedPanel, so each change of method shows the panels once.
    for (QPushButton* method : {ui->Option1, ui->Option5, ui->Option6, ui->Option7, ui->Option8}) {
        // On the choice itself, however it is made (click, key, a screen
        // reader's press).
        connect(method, &QPushButton::toggled, this, [this](bool chosen) {
            if (chosen) ShowSelectedPanel();
        });
    }
    calc::TabToChosenOnly(ui->MethodBar->buttons());
    calc::TabToChosenOnly(ui->BodyGroupChoice->buttons());
    connect(ui->Command1, &QPushButton::clicked, this, &FrmMain::Command1_Click);
    connect(ui->Command2, &QPushButton::clicked, this, &QWidget::close);

    // Shows the panel of whichever method button starts checked, before focus goes to the first
    // field of Frame1.
    Form_Load();
    ui->Text1->setFocus();
}

FrmMain::~FrmMain() = default;

// The pick-lists are filled as their panels are built.
void FrmMain::Form_Load() {
    ShowSelectedPanel();
}

// Frame1 comes from setupUi, so it is only shown or hidden. The other panels go through ShowPanel,
// and a panel whose method has never been chosen stays unbuilt.
void FrmMain::ShowSelectedPanel() {
    ui->Frame1->setVisible(ui->Option1->isChecked());
    ShowPanel(frame2, ui->Option5->isChecked(), &FrmMain::WireFrame2);
    ShowPanel(frame3, ui->Option6->isChecked(), &FrmMain::WireFrame3);
    ShowPanel(frame4, ui->Option7->isChecked(), &FrmMain::WireFrame4);
    ShowPanel(frame6, ui->Option8->isChecked(), &FrmMain::WireFrame6);
}

template <typename Form>
void FrmMain::ShowPanel(Panel<Form>& panel, bool shown, void (FrmMain::*wire)()) {
    // Builds a panel only on its first showing, in this order: the form object, then a group box
    // parented to the window, then setupUi. The look and the wiring come after setupUi because
    // both use the controls it creates.
    if (shown && !panel.frame) {
        panel.ui = std::make_unique<Form>();
        panel.frame = new QGroupBox(this);
        panel.ui->setupUi(panel.frame);
        panel.frame->move(ui->Frame1->pos());  // all panels lie at the same place
        SetUpPanel(panel.frame);
        (this->*wire)();
    }
    // A panel that was built before is hidden when another method is chosen; a panel never built
    // stays null and is skipped.
    if (panel.frame) panel.frame->setVisible(shown);
}

void FrmMain::WireFrame2() {
    // Fills the sex pick-list with kMale preselected.
    calc::FillPickList(frame2.ui->Combo1, kSexItems, kMale);
    calc::SetUpNumberFields(frame2.frame, kCockcroftGaultRanges);
    // Adds this panel's result field to the shared marks object.
    calc::AddCopyEntries(this, marks, {frame2.ui->Text11});
    connect(frame2.ui->Command4, &QPushButton::clicked, this, &FrmMain::Command4_Click);
    connect(frame2.ui->Command3, &QPushButton::clicked, this, &QWidget::close);
}

void FrmMain::WireFrame3() {
    calc::SetUpNumberFields(frame3.frame, kMdrdRanges);
    calc::AddCopyEntries(this, marks, {frame3.ui->Text12});
    connect(frame3.ui->Command5, &QPushButton::clicked, this, &FrmMain::Command5_Click);
    connect(frame3.ui->Command6, &QPushButton::clicked, this, &QWidget::close);
}

void FrmMain::WireFrame4() {
    calc::FillPickList(frame4.ui->Combo2, kCreatinineUnitItems, kUmolPerL);
    calc::SetUpNumberFields(frame4.frame, kDomesticRanges);
    calc::AddCopyEntries(this, marks, {frame4.ui->Text17});
    QComboBox* unit = frame4.ui->Combo2;
    // Text19's plausible range depends on the unit chosen in Combo2. Combo2 is passed as the
    // field's dependency so the range is looked up again when it changes. An unlisted unit yields
    // a null range.
    calc::SetUpNumberField(frame4.ui->Text19,
                           [unit] { return DomesticCreatinineRange(calc::TextOf(unit)); }, {unit});
    calc::TabToChosenOnly(frame4.ui->SexChoice->buttons());
    calc::TabToChosenOnly(frame4.ui->AnalyserChoice->buttons());
    // A click on the chosen option runs its handler too; a choice made
    // another way (a screen reader's press) on its toggle.
    for (QRadioButton* option : {frame4.ui->Option11, frame4.ui->Option12}) {
        // Clicking the option that is already chosen emits clicked but not toggled. Clicking
        // another option emits both, so its handler runs twice, which only sets the same
        // visibility again.
        connect(option, &QRadioButton::clicked, this, [this, option] {
            option == frame4.ui->Option11 ? Option11_Click() : Option12_Click();
        });
        connect(option, &QRadioButton::toggled, this, [this, option](bool chosen) {
            if (chosen) option == frame4.ui->Option11 ? Option11_Click() : Option12_Click();
        });
    }
    connect(frame4.ui->Command7, &QPushButton::clicked, this, &FrmMain::Command7_Click);
    connect(frame4.ui->Command8, &QPushButton::clicked, this, &QWidget::close);
}

void FrmMain::WireFrame6() {
    calc::FillPickList(frame6.ui->Combo3, kCystatinFormulaItems, kCystatinFormulaItems[0]);
    calc::SetUpNumberFields(frame6.frame, kCystatinRanges);
    calc::AddCopyEntries(this, marks, {frame6.ui->Text22});
    connect(frame6.ui->Command10, &QPushButton::clicked, this, &FrmMain::Command10_Click);
    connect(frame6.ui->Command9, &QPushButton::clicked, this, &QWidget::close);
}

void FrmMain::Option11_Click() {
    // Both handlers derive Check3's visibility from Option11 alone. The result is therefore the
    // same whichever of them runs, and however often.
    frame4.ui->Check3->setVisible(frame4.ui->Option11->isChecked());
}

void FrmMain::Option12_Click() {
    frame4.ui->Check3->setVisible(frame4.ui->Option11->isChecked());
}

void FrmMain::Command1_Click() {
    // ReadClick returns the Frame1 inputs for the marks and the field texts for the calculation.
    // The method caption labels the result that marks->Apply shows.
    const auto read = calc::ReadClick(ui->Frame1, kClearanceInputs);
    marks->Apply({read.inputs, MethodCaption()}, MeasuredClearanceClick(read.fields));
}

void FrmMain::Command4_Click() {
    // This button is only connected in WireFrame2, so frame2 is already built whenever this runs;
    // the same holds for the other panel handlers.
    const auto read = calc::ReadClick(frame2.frame, kCockcroftGaultInputs);
    marks->Apply({read.inputs, MethodCaption()}, CockcroftGaultClick(read.fields));
}

void FrmMain::Command5_Click() {
    const auto read = calc::ReadClick(frame3.frame, kMdrdInputs);
    marks->Apply({read.inputs, MethodCaption()}, MdrdClick(read.fields));
}

void FrmMain::Command7_Click() {
    const auto read = calc::ReadClick(frame4.frame, kDomesticInputs);
    marks->Apply({read.inputs, MethodCaption()}, DomesticEgfrClick(read.fields));
}

void FrmMain::Command10_Click() {
    const auto read = calc::ReadClick(frame6.frame, kCystatinInputs);
    marks->Apply({read.inputs, MethodCaption()}, CystatinClick(read.fields));
}

QString FrmMain::MethodCaption() const {
    // checkedButton is null when no method button is checked; the caption is then empty.
    const QAbstractButton* chosen = ui->MethodBar->checkedButton();
    return chosen ? chosen->text() : QString();
}

// The footer sizes itself to its caption; where the maker's addresses make
// it longer than the window is wide, it moves left just enough to be read
// whole.
void FrmMain::PlaceFooter() {
    QLabel* footer = ui->Label13;
    footer->adjustSize();
    // Example: a footer at x 40 and 500 wide in a window 520 wide overflows by 20 and moves to x
    // 20. With x 10, the move would go to -20, so std::max keeps it at 0.
    const int overflow = footer->x() + footer->width() - width();
    if (overflow > 0) footer->move(std::max(0, footer->x() - overflow), footer->y());
}

}  // namespace renal
