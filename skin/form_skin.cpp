#include "form_skin.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>

#include "skin_paint.h"
#include "system_menu.h"
#include "title_drag.h"

namespace skin {

namespace {

// The pointer over each part of a resize strip.
Qt::CursorShape CursorOf(SkinPart part) {
    switch (part) {
        case SkinPart::RightStrip:
            return Qt::SizeHorCursor;
        case SkinPart::BottomStrip:
            return Qt::SizeVerCursor;
        case SkinPart::Corner:
            return Qt::SizeFDiagCursor;
        default:
            return Qt::ArrowCursor;
    }
}

std::size_t IndexOf(CaptionKind kind) {
    return static_cast<std::size_t>(std::find(kButtonOrder.begin(), kButtonOrder.end(), kind) -
                                    kButtonOrder.begin());
}

}  // namespace

const QColor FormSkin::kDark = SchemeDark();
const QColor FormSkin::kLight = SchemeLight();

FormSkin::FormSkin(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
    setMouseTracking(true);                 // the first movement shows the strips

    menu_ = new SystemMenu(this, [this] { return shown_; });
    for (const CaptionKind kind : kButtonOrder) {
        auto* button = new CaptionButton(kind, this);
        connect(button, &QAbstractButton::clicked, this,
                [this, kind] { pressCaptionButton(kind); });
        buttons_[IndexOf(kind)] = button;
    }
    // The strips lie above the held controls and take the presses in their
    // drawn zones, also where the window is shrunk over a held control.
    for (QWidget** strip : {&rightStrip_, &bottomStrip_}) {
        *strip = new QWidget(this);
        (*strip)->setAutoFillBackground(true);
        QPalette palette = (*strip)->palette();
        palette.setColor(QPalette::Window, kDark);
        (*strip)->setPalette(palette);
        (*strip)->setMouseTracking(true);
        (*strip)->installEventFilter(this);
        (*strip)->hide();
    }

    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    altF4->setContext(Qt::WindowShortcut);
    connect(altF4, &QShortcut::activated, menu_, &SystemMenu::closeWindow);

    watchWindow();
}

FormSkin::~FormSkin() = default;

void FormSkin::setClosebutton(bool on) {
    shown_.close = on;
    placeParts();
}

void FormSkin::setMaxbutton(bool on) {
    shown_.maximise = on;
    placeParts();
}

void FormSkin::setMinbutton(bool on) {
    shown_.minimise = on;
    placeParts();
}

QMenu* FormSkin::systemMenu() const {
    menu_->refresh();
    return menu_;
}

CaptionButton* FormSkin::captionButton(CaptionKind kind) const {
    return buttons_[IndexOf(kind)];
}

QRect FormSkin::buttonRect(CaptionKind kind) const {
    return CaptionButtonRect(kind, width(), barHeight_, shown_);
}

QRect FormSkin::captionRect() const {
    return CaptionRect(width(), barHeight_, shown_);
}

PointerState FormSkin::pointerState() const {
    if (pointer_ == PointerState::Idle && drag_) return drag_->state();
    return pointer_;
}

// --- Following the window -------------------------------------------------

void FormSkin::watchWindow() {
    QWidget* holder = parentWidget();
    QWidget* top = window();
    if (watchedHolder_ != holder) {
        if (watchedHolder_) watchedHolder_->removeEventFilter(this);
        watchedHolder_ = holder;
        if (holder) holder->installEventFilter(this);
    }
    if (watchedWindow_ != top) {
        if (watchedWindow_ && watchedWindow_ != watchedHolder_) {
            watchedWindow_->removeEventFilter(this);
        }
        watchedWindow_ = top;
        if (top != this && top != holder) top->installEventFilter(this);
    }
    iconStale_ = true;
    measureBar();
    fitToHolder();
    placeParts();
    followWindowState();
}

void FormSkin::fitToHolder() {
    if (QWidget* holder = parentWidget()) setGeometry(0, 0, holder->width(), holder->height());
}

void FormSkin::measureBar() {
    barFont_ = window()->font();
    barFont_.setBold(true);
    barHeight_ = BarHeightFor(QFontMetrics(barFont_).height());
}

void FormSkin::updateBar() {
    update(0, 0, width(), barHeight_);
}

void FormSkin::shortenCaption() {
    const QString caption =
        Shortened(window()->windowTitle(), QFontMetrics(barFont_), captionRect().width());
    if (caption == shownCaption_) return;
    shownCaption_ = caption;
    updateBar();
}

// The buttons and strips where the skin's size puts them, the caption
// shortened to the room the buttons leave.
void FormSkin::placeParts() {
    for (CaptionButton* button : buttons_) {
        const QRect place = buttonRect(button->kind());
        if (!place.isNull()) button->setGeometry(place);
        button->setVisible(!place.isNull());
    }
    rightStrip_->setGeometry(RightStripRect(size(), barHeight_));
    bottomStrip_->setGeometry(BottomStripRect(size()));
    shortenCaption();
    updateBar();
}

// Parts over the held controls; the caption buttons last, from the left, as
// the eye (and a screen reader) meets them.
void FormSkin::raiseParts() {
    rightStrip_->raise();
    bottomStrip_->raise();
    for (auto kind = kButtonOrder.rbegin(); kind != kButtonOrder.rend(); ++kind) {
        captionButton(*kind)->raise();
    }
}

void FormSkin::followWindowState() {
    cancelPress();
    for (CaptionButton* button : buttons_) button->followWindowState();
    rightStrip_->setVisible(stripsActive());
    bottomStrip_->setVisible(stripsActive());
    update();
}

bool FormSkin::stripsActive() const {
    return stripsShown_ && !window()->isMaximized();
}

void FormSkin::showStrips() {
    if (stripsShown_) return;
    stripsShown_ = true;
    raiseParts();
    rightStrip_->setVisible(stripsActive());
    bottomStrip_->setVisible(stripsActive());
}

bool FormSkin::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ParentChange:
            watchWindow();
            break;
        case QEvent::ChildAdded:
            if (bottomStrip_) raiseParts();  // a held control joins below the parts
            break;
        case QEvent::FontChange:
            measureBar();
            placeParts();
            update();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::WindowStateChange:
            if (window() == this) followWindow(event);  // the skin is the window itself
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool FormSkin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rightStrip_ || watched == bottomStrip_) {
        return stripEvent(static_cast<QWidget*>(watched), event);
    }
    if (watched == watchedHolder_ && event->type() == QEvent::Resize) fitToHolder();
    if (watched == watchedWindow_) followWindow(event);
    return QWidget::eventFilter(watched, event);
}

// The window's title, icon and state, as the bar shows them.
void FormSkin::followWindow(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowTitleChange:
            shortenCaption();
            break;
        case QEvent::WindowIconChange:
            iconStale_ = true;
            updateBar();
            break;
        case QEvent::WindowStateChange:
            // The maximise glyph and tooltip, the strips and the menu follow.
            followWindowState();
            break;
        default:
            break;
    }
}

void FormSkin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeParts();
}

// --- The pointer ----------------------------------------------------------

// A strip: the resize pointers over it, and a drag that sizes the window.
bool FormSkin::stripEvent(QWidget* strip, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = strip->mapTo(this, mouse->position().toPoint());
    const SkinPart part = PartAt(pos, size(), barHeight_, stripsActive());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (mouse->button() == Qt::LeftButton && part != SkinPart::Body &&
                part != SkinPart::Bar) {
                pointer_ = PointerState::Resizing;
                grabbed_ = part;
            }
            break;
        case QEvent::MouseMove:
            if (pointer_ == PointerState::Resizing && !(mouse->buttons() & Qt::LeftButton)) {
                cancelPress();  // the window system kept the release
            }
            if (pointer_ == PointerState::Resizing) {
                QWidget* top = window();
                top->resize(ResizedSize(top->size(), mapTo(top, pos), barHeight_, grabbed_));
            } else {
                strip->setCursor(CursorOf(part));
            }
            break;
        default:  // the release
            if (mouse->button() == Qt::LeftButton) cancelPress();
            break;
    }
    return true;
}

// A press sent to the skin itself where a caption button or a strip lies (as
// a test tool sends it) goes on to that part, with the moves and the release
// that follow it, as the window system would have delivered them.
bool FormSkin::forwardToPart(QMouseEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        QWidget* under = childAt(event->position().toPoint());
        const bool isPart =
            under && (under == rightStrip_ || under == bottomStrip_ ||
                      std::find(buttons_.begin(), buttons_.end(), under) != buttons_.end());
        forwardedTo_ = isPart ? under : nullptr;
    }
    QWidget* part = forwardedTo_;
    if (!part) return false;
    if (event->type() == QEvent::MouseButtonRelease && !event->buttons()) forwardedTo_ = nullptr;
    QMouseEvent passed(event->type(), part->mapFrom(this, event->position()),
                       event->scenePosition(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(part, &passed);
    return true;
}

void FormSkin::cancelPress() {
    if (drag_) drag_->release();
    pointer_ = PointerState::Idle;
    grabbed_ = SkinPart::Body;
}

void FormSkin::mousePressEvent(QMouseEvent* event) {
    if (forwardToPart(event)) return;
    const QPoint pos = event->position().toPoint();
    // A press that a held control left to its parent is not the skin's own:
    // it stops here without effect, as on the window's other surfaces.
    if (childAt(pos) || event->button() != Qt::LeftButton) return;
    if (OnIcon(pos, barHeight_)) {
        menu_->popup(mapToGlobal(QPoint(3, barHeight_)));
        return;
    }
    if (PartAt(pos, size(), barHeight_, false) == SkinPart::Bar) {
        if (!drag_ || drag_->parent() != window()) {
            delete drag_;
            drag_ = new TitleDrag(window());
        }
        drag_->press(event->globalPosition().toPoint());
        pointer_ = PointerState::Idle;  // the drag's press
    } else {
        pointer_ = PointerState::Pressed;
    }
}

void FormSkin::mouseMoveEvent(QMouseEvent* event) {
    showStrips();
    if (forwardToPart(event)) return;
    if (pointerState() != PointerState::Idle && !(event->buttons() & Qt::LeftButton)) {
        cancelPress();  // the window system kept the release (it ran a move of its own)
    }
    // A press on the bar: the drag follows the pointer.
    if (pointer_ == PointerState::Idle && drag_) drag_->move(event->globalPosition().toPoint());
}

void FormSkin::mouseReleaseEvent(QMouseEvent* event) {
    if (forwardToPart(event)) return;
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (!childAt(pos) && PartAt(pos, size(), barHeight_, false) == SkinPart::Bar) {
            menu_->popup(event->globalPosition().toPoint());
        }
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // A press on the bar not yet moved, or one on the body released over the skin.
    const bool click = (pointer_ == PointerState::Idle && drag_ && drag_->release()) ||
                       (pointer_ == PointerState::Pressed && rect().contains(pos));
    cancelPress();
    if (click) emit clicked();
}

void FormSkin::mouseDoubleClickEvent(QMouseEvent* event) {
    if (forwardToPart(event)) return;
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !childAt(pos) && !OnIcon(pos, barHeight_) &&
        PartAt(pos, size(), barHeight_, false) == SkinPart::Bar && shown_.maximise) {
        // A double-click on the bar maximises; its second release is no click.
        cancelPress();
        ToggleMaximised(window());
        return;
    }
    // Without a maximise button the second click is a click like the first.
    if (pointerState() == PointerState::Idle) mousePressEvent(event);
}

void FormSkin::pressCaptionButton(CaptionKind kind) {
    switch (kind) {
        case CaptionKind::Close:
            window()->close();
            break;
        case CaptionKind::Maximise:
            ToggleMaximised(window());
            break;
        case CaptionKind::Minimise:
            window()->showMinimized();
            break;
    }
}

// --- Painting -------------------------------------------------------------

void FormSkin::paintEvent(QPaintEvent*) {
    if (iconStale_) {
        iconStale_ = false;
        const QIcon icon = window()->windowIcon();
        icon_ = icon.isNull() ? QPixmap()
                              : icon.pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF());
    }
    QPainter painter(this);
    PaintBar(painter, {width(), barHeight_, icon_, barFont_, shownCaption_, captionRect()});
    PaintFrame(painter, size(), barHeight_, palette().color(QPalette::Button));
}

}  // namespace skin
