#include "frmmain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWindow>

#include "about_box.h"
#include "das28_core.h"
#include "frmpicture.h"
#include "program.h"
#include "remind.h"
#include "ui_frmmain.h"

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

calc::AboutInfo AboutTavrel() {
    calc::AboutInfo info;
    info.title = QStringLiteral("关于Tavrel软件");
    info.beforeVersion = QStringLiteral("   版本 ");
    info.major = PROGRAM_VERSION_MAJOR;
    info.minor = PROGRAM_VERSION_MINOR;
    info.revision = PROGRAM_VERSION_PATCH;
    info.variant = calc::AboutVariant::LinkedWide;
    info.clientTwips = QSize(4995, 1545);
    info.email = QString::fromUtf8(calc::kMakerSecondEmail);
    info.icon = QStringLiteral(":/common/about_toolbox.png");
    return info;
}

}  // namespace

FrmMain::FrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::FrmMain>()) {
    ui->setupUi(this);
    calc::ApplyDesignFonts(this);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    calc::FitLabelsToCaptions({ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5,
                               ui->Label6, ui->Label7});
    chooseMarker();

    connect(ui->CmdOperation, &QAbstractButton::clicked, this, &FrmMain::score);
    connect(ui->CmdExit, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ui->CmdAbout, &QAbstractButton::clicked, this, [] { calc::ShowAbout(AboutTavrel()); });
    connect(ui->CmdExplain, &QAbstractButton::clicked, this, &FrmMain::showExplanation);
    connect(ui->CmdEnd, &XPOption::ValueChanged, this, [this](bool&) { close(); });
    connect(ui->Option1, &QAbstractButton::clicked, this, &FrmMain::chooseMarker);
    connect(ui->Option2, &QAbstractButton::clicked, this, &FrmMain::chooseMarker);
    ui->ImgTitle->installEventFilter(this);
    ui->Label1->installEventFilter(this);

    ui->CmdEnd->setFocus();
}

FrmMain::~FrmMain() = default;

QWidget* FrmMain::pictureWindow() const { return picture; }

void FrmMain::score() {
    das28::Das28Fields fields;
    fields.text1 = ui->Text1->text().toStdString();
    fields.text2 = ui->Text2->text().toStdString();
    fields.text3 = ui->Text3->text().toStdString();
    fields.text5 = ui->Text5->text().toStdString();
    fields.marker = ui->Option1->isChecked() ? das28::Marker::Esr : das28::Marker::Crp;
    calc::ApplyOutcome(this, das28::Das28Click(fields));
}

void FrmMain::chooseMarker() {
    // Tab stops at the chosen option only, as in an option group.
    for (QRadioButton* option : {ui->Option1, ui->Option2}) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (ui->Option2->isChecked()) {
        SetFieldState(ui->Text3, false);
        SetFieldState(ui->Text5, true);
    } else if (ui->Option1->isChecked()) {
        SetFieldState(ui->Text3, true);
        SetFieldState(ui->Text5, false);
    }
}

void FrmMain::showExplanation() {
    if (!picture) {
        picture = new FrmPicture(this);
        picture->show();
        calc::CentreOnScreen(picture);
    }
    picture->show();
    picture->raise();
    picture->activateWindow();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    if (picture) picture->close();
    event->accept();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A press on the title strip or its text drags the window, as a caption
    // would. The window system moves it where it can; where it cannot (no
    // window manager), the window follows the pointer itself.
    if (watched != ui->ImgTitle && watched != ui->Label1) {
        return QWidget::eventFilter(watched, event);
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            QWindow* w = windowHandle();
            dragging = !(w && w->startSystemMove());
            dragOffset = mouse->globalPosition().toPoint() - pos();
            return true;
        }
        case QEvent::MouseMove:
            if (dragging) move(mouse->globalPosition().toPoint() - dragOffset);
            return dragging;
        case QEvent::MouseButtonRelease:
            dragging = false;
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}
