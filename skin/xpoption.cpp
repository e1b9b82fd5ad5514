#include "xpoption.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace skin {

namespace {

constexpr const char* kDefaultCaption = "XP Check Box";
constexpr int kPollMs = 50;
constexpr int kCaptionLeft = 16;  // 240 twips: just right of the picture

XPOption::PointerReader& Reader() {
    static XPOption::PointerReader reader;
    return reader;
}

QPoint PointerPos() {
    return Reader() ? Reader()() : QCursor::pos();
}

void SetWhiteBackground(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A push button for a screen reader, named by its accessible name (the
// close button's "关闭") or its caption; its picture and caption are parts of
// it, not controls of their own.
class XPOptionAccessible : public QAccessibleWidget {
  public:
    explicit XPOptionAccessible(XPOption* option)
        : QAccessibleWidget(option, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) return option()->caption();
        return text;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (option()->isEnabled()) option()->click();  // may close the window
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    XPOption* option() const { return static_cast<XPOption*>(widget()); }
};

QAccessibleInterface* XPOptionAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(XPOption::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new XPOptionAccessible(static_cast<XPOption*>(object));
    }
    return nullptr;
}

}  // namespace

XPOption::XPOption(QWidget* parent)
    : QWidget(parent),
      imgCheckBox_(new QLabel(this)),
      label1_(new QLabel(QString::fromUtf8(kDefaultCaption), this)),
      timer1_(new QTimer(this)) {
    static const bool accessible = (QAccessible::installFactory(XPOptionAccessibleFactory), true);
    Q_UNUSED(accessible);
    SetWhiteBackground(this);
    // Both parts pass their mouse events to the control.
    imgCheckBox_->setObjectName(QStringLiteral("imgCheckBox"));
    imgCheckBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label1_->setTextFormat(Qt::PlainText);
    SetWhiteBackground(label1_);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kPollMs);
    connect(timer1_, &QTimer::timeout, this, &XPOption::tick);

    // The control takes the focus (first in the main window's order) but shows
    // no focus mark: the title strip looks the same with or without it, and no
    // key does anything.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    fitCaption();
}

// The caption label sizes itself to its text. An empty caption (the close
// button's) takes no room, and its font is then never measured, which keeps
// an unused face from being loaded at start-up.
void XPOption::fitCaption() {
    if (label1_->text().isEmpty()) {
        label1_->resize(0, 0);
    } else {
        label1_->adjustSize();
    }
}

QString XPOption::caption() const {
    return label1_->text();
}

void XPOption::setCaption(const QString& caption) {
    label1_->setText(caption);
    fitCaption();
    updateGeometry();
}

// Label1 follows the control's state, so a disabled caption is greyed.
void XPOption::setControlEnabled(bool enabled) {
    setEnabled(enabled);
}

void XPOption::setValue(bool value) {
    value_ = value;
    showLook(Look::Resting);
}

QFont XPOption::captionFont() const {
    return label1_->font();
}

void XPOption::setCaptionFont(const QFont& font) {
    label1_->setFont(font);
    fitCaption();
    updateGeometry();
}

void XPOption::setPictures(const Pictures& pictures) {
    pictures_ = pictures;
    const QSize size = pictures_.none.deviceIndependentSize().toSize();
    imgCheckBox_->setGeometry(QRect(QPoint(0, 0), size));
    label1_->move(kCaptionLeft, 0);
    // The height is always that of the pictures; the width stays as set.
    setFixedHeight(size.height());
    showLook(look_);
}

void XPOption::setPointerReader(PointerReader reader) {
    Reader() = std::move(reader);
}

QSize XPOption::sizeHint() const {
    const int width =
        caption().isEmpty() ? imgCheckBox_->width() : label1_->x() + label1_->sizeHint().width();
    return {width, imgCheckBox_->height()};
}

void XPOption::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    showLook(Look::Pressed);
}

void XPOption::mouseMoveEvent(QMouseEvent*) {
    if (pressed_) return;  // the pressed picture stays, also off the control
    showLook(Look::Over);
    hoverPoint_ = PointerPos();
    if (!timer1_->isActive()) timer1_->start();
}

// Qt keeps the mouse with the control from the press to the release, so the
// release counts wherever the pointer then is.
void XPOption::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = false;
    click();
}

void XPOption::click() {
    value_ = !value_;
    const QPointer<XPOption> alive(this);
    emit ValueChanged(value_);
    if (!alive) return;  // the handler closed the window holding the control
    showLook(Look::Resting);
}

// The pointer counts as gone once it stands elsewhere than at the last move
// over the control. Polled, as designed, not taken from a leave event, so the
// look comes back alike whatever crossings the window system reports.
void XPOption::tick() {
    if (pressed_ || PointerPos() == hoverPoint_) return;
    showLook(Look::Resting);
    timer1_->stop();
}

void XPOption::showLook(Look look) {
    look_ = look;
    const QPixmap* picture = nullptr;
    switch (look) {
        case Look::Resting:
            picture = value_ ? &pictures_.checked : &pictures_.none;
            break;
        case Look::Over:
            picture = value_ ? &pictures_.checkedOver : &pictures_.over;
            break;
        case Look::Pressed:
            picture = value_ ? &pictures_.checkedDown : &pictures_.down;
            break;
    }
    imgCheckBox_->setPixmap(*picture);
}

}  // namespace skin
