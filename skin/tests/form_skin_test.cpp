// The form skin on a borderless window that it covers: its bar, caption and
// buttons, its system menu, the resize strips, the click it raises, and the
// pixels that place its parts.
#include "form_skin.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <memory>

using skin::CaptionKind;
using skin::FormSkin;

namespace {

// The system menu's entries and the caption buttons' tooltips.
constexpr char kRestoreText[] = "还原";
constexpr char kMinimiseText[] = "最小化";
constexpr char kMaximiseText[] = "最大化";
constexpr char kCloseEntryText[] = "关闭            Alt+F4";
constexpr char kStayOnTopText[] = "窗体置顶";
constexpr char kCloseTip[] = "关闭";
constexpr char kEllipsis[] = "...";

const QColor kIconColour(0xFF, 0x80, 0x00);

QColor Halved(const QColor& c) {
    return QColor(c.red() / 2, c.green() / 2, c.blue() / 2);
}

// A borderless window of the size of the calculators' main window, covered by
// the skin, which holds a frame with a push button in it and a label.
struct Host {
    std::unique_ptr<QWidget> window;
    FormSkin* skin = nullptr;
    QGroupBox* frame = nullptr;
    QPushButton* held = nullptr;
    QLabel* label = nullptr;
};

Host MakeHost(bool maxbutton = false) {
    Host host;
    host.window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QWidget* window = host.window.get();
    window->setObjectName(QStringLiteral("Demo"));
    window->setWindowTitle(QStringLiteral("Calcium"));
    QPixmap icon(16, 16);
    icon.fill(kIconColour);
    window->setWindowIcon(QIcon(icon));
    window->move(40, 30);
    window->resize(497, 298);

    host.skin = new FormSkin(window);
    host.skin->setObjectName(QStringLiteral("SkinFrame"));
    host.skin->setMaxbutton(maxbutton);
    host.frame = new QGroupBox(QStringLiteral("Frame"), host.skin);
    host.frame->setGeometry(16, 48, 461, 117);
    host.held = new QPushButton(QStringLiteral("x"), host.frame);
    host.held->setGeometry(96, 40, 57, 25);
    host.label = new QLabel(QStringLiteral("A label"), host.skin);
    host.label->setGeometry(16, 200, 120, 20);
    return host;
}

[[nodiscard]] bool Show(const Host& host) {
    host.window->show();
    host.window->activateWindow();
    return QTest::qWaitForWindowActive(host.window.get());
}

// The pointer shown over a point of the skin: that of the part or held
// control there, or the skin's own.
Qt::CursorShape CursorAt(const Host& host, QPoint at) {
    const QWidget* under = host.skin->childAt(at);
    return (under ? under : host.skin)->cursor().shape();
}

QPoint Centre(const QRect& rect) {
    return rect.center();
}

// A negative coordinate counts from the right or bottom edge: -1 is the last.
QPoint FromEdges(QPoint at, QSize size) {
    return QPoint(at.x() < 0 ? size.width() + at.x() : at.x(),
                  at.y() < 0 ? size.height() + at.y() : at.y());
}

// The visible entries of a menu, each as its text and "+" when enabled or
// "-" when not; a separator as "|".
QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        if (action->isSeparator()) {
            entries << QStringLiteral("|");
        } else {
            entries << action->text() +
                           (action->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
        }
    }
    return entries;
}

QAction* Entry(const QMenu* menu, const char* text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == QString::fromUtf8(text)) return action;
    }
    qFatal("no menu entry %s", text);
}

// The offscreen platform's notes when a popup (the menu, a tooltip) shows.
void ExpectPopupNotes(bool grabsKeyboard) {
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    if (grabsKeyboard) {
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
    }
}

QString On(const char* text) {
    return QString::fromUtf8(text) + QStringLiteral("+");
}
QString Off(const char* text) {
    return QString::fromUtf8(text) + QStringLiteral("-");
}

}  // namespace

class FormSkinTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void cleanup() {
        // The next tooltip is a new one, raised anew.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void barHeightFollowsTheBoldWindowFont_data();
    void barHeightFollowsTheBoldWindowFont();
    void coversItsWindowAndFollowsItsSize();
    void captionButtonsFromTheRight_data();
    void captionButtonsFromTheRight();
    void captionIsShortenedAtItsEnd_data();
    void captionIsShortenedAtItsEnd();
    void captionFollowsTheWindowTitle();
    void systemMenuEntries_data();
    void systemMenuEntries();
    void menuOpensFromIconAndRightButton();
    void maximiseAndRestoreThroughTheMenu();
    void stayOnTopToggles();
    void clickComesFromTheSkinsOwnSurface_data();
    void clickComesFromTheSkinsOwnSurface();
    void draggingTheBarMovesTheWindowWithoutClick();
    void doubleClickOnBarMaximisesOnlyWithMaxButton_data();
    void doubleClickOnBarMaximisesOnlyWithMaxButton();
    void pointerShapes_data();
    void pointerShapes();
    void resizeByStrips_data();
    void resizeByStrips();
    void altF4Closes_data();
    void altF4Closes();
    void releaseOverCloseCloses();
    void captionButtonsForAScreenReader_data();
    void captionButtonsForAScreenReader();
    void captionButtonHover();
    void pixelsPlaceTheParts();
    void captionButtonsAreButtonsOutOfTheTabOrder();
    void pressesThroughTheWindowReachTheParts();
    void stripsLieAboveHeldControls_data();
    void stripsLieAboveHeldControls();
};

void FormSkinTest::barHeightFollowsTheBoldWindowFont_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("atLeast");  // the bar is at its least height, 31
    QTest::newRow("usual small font") << 12 << true;
    QTest::newRow("large font") << 40 << false;
}

void FormSkinTest::barHeightFollowsTheBoldWindowFont() {
    QFETCH(int, pixelSize);
    QFETCH(bool, atLeast);
    Host host = MakeHost();
    QFont font = host.window->font();
    font.setPixelSize(pixelSize);
    host.window->setFont(font);
    font.setBold(true);
    const int text = QFontMetrics(font).height();
    if (atLeast) {
        QVERIFY(text + 10 <= 31);
        QCOMPARE(host.skin->titleBarHeight(), 31);
    } else {
        QVERIFY(text + 10 > 31);
        QCOMPARE(host.skin->titleBarHeight(), text + 10);
    }
}

void FormSkinTest::coversItsWindowAndFollowsItsSize() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QCOMPARE(host.skin->geometry(), QRect(0, 0, 497, 298));
    host.window->resize(600, 420);
    QTRY_COMPARE(host.skin->geometry(), QRect(0, 0, 600, 420));
    // The held controls keep their places.
    QCOMPARE(host.frame->geometry(), QRect(16, 48, 461, 117));
}

void FormSkinTest::captionButtonsFromTheRight_data() {
    QTest::addColumn<bool>("closebutton");
    QTest::addColumn<bool>("maxbutton");
    QTest::addColumn<bool>("minbutton");
    QTest::addColumn<int>("closeLeft");  // 0: not shown
    QTest::addColumn<int>("maxLeft");
    QTest::addColumn<int>("minLeft");
    QTest::newRow("close and minimise") << true << false << true << 497 - 24 << 0 << 497 - 45;
    QTest::newRow("all three") << true << true << true << 497 - 24 << 497 - 45 << 497 - 66;
    QTest::newRow("close only") << true << false << false << 497 - 24 << 0 << 0;
}

void FormSkinTest::captionButtonsFromTheRight() {
    QFETCH(bool, closebutton);
    QFETCH(bool, maxbutton);
    QFETCH(bool, minbutton);
    QFETCH(int, closeLeft);
    QFETCH(int, maxLeft);
    QFETCH(int, minLeft);
    Host host = MakeHost();
    host.skin->setClosebutton(closebutton);
    host.skin->setMaxbutton(maxbutton);
    host.skin->setMinbutton(minbutton);
    QCOMPARE(host.skin->titleBarHeight(), 31);
    const auto expected = [](int left) { return left ? QRect(left, 8, 18, 18) : QRect(); };
    QCOMPARE(host.skin->buttonRect(CaptionKind::Close), expected(closeLeft));
    QCOMPARE(host.skin->buttonRect(CaptionKind::Maximise), expected(maxLeft));
    QCOMPARE(host.skin->buttonRect(CaptionKind::Minimise), expected(minLeft));
    // The buttons on show are where they are drawn; the others hidden.
    for (const CaptionKind kind : skin::kButtonOrder) {
        const QWidget* button = host.skin->captionButton(kind);
        const QRect place = host.skin->buttonRect(kind);
        QCOMPARE(button->isVisibleTo(host.skin), !place.isNull());
        if (!place.isNull()) QCOMPARE(button->geometry(), place);
    }
    const int leftmost = minLeft ? minLeft : maxLeft ? maxLeft : closeLeft;
    QCOMPARE(host.skin->captionRect(), QRect(31, 0, leftmost - 6 - 31, 31));
}

void FormSkinTest::captionIsShortenedAtItsEnd_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("whole");  // the whole title is shown
    const QString longTitle = QStringLiteral("Calcium-phosphorus product and corrected calcium ");
    QTest::newRow("short title") << QStringLiteral("Calcium") << 497 << true;
    QTest::newRow("trailing blanks fit")
        << QStringLiteral("Calcium") + QString(17, QLatin1Char(' ')) << 497 << true;
    QTest::newRow("long title") << longTitle.repeated(4) << 497 << false;
    QTest::newRow("narrow window") << QStringLiteral("Calcium phosphate") << 160 << false;
    QTest::newRow("wide characters")
        << QString::fromUtf8(kStayOnTopText).repeated(40) << 497 << false;
}

void FormSkinTest::captionIsShortenedAtItsEnd() {
    QFETCH(QString, title);
    QFETCH(int, windowWidth);
    QFETCH(bool, whole);
    Host host = MakeHost();
    host.window->resize(windowWidth, 298);
    host.window->setWindowTitle(title);
    QVERIFY(Show(host));
    QTRY_COMPARE(host.skin->width(), windowWidth);

    QFont bold = host.window->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int space = host.skin->captionRect().width();
    const QString shown = host.skin->shownCaption();
    if (whole) {
        QCOMPARE(shown, title);
        return;
    }
    const QString dots = QString::fromUtf8(kEllipsis);
    QVERIFY2(shown.endsWith(dots), qPrintable(shown));
    const QString head = shown.chopped(dots.size());
    QVERIFY(title.startsWith(head));
    QVERIFY(metrics.horizontalAdvance(shown) <= space);
    // It is the longest head that fits.
    QVERIFY(metrics.horizontalAdvance(title.left(head.size() + 1) + dots) > space);
}

void FormSkinTest::captionFollowsTheWindowTitle() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QCOMPARE(host.skin->shownCaption(), QStringLiteral("Calcium"));
    host.window->setWindowTitle(QStringLiteral("Phosphate"));
    QTRY_COMPARE(host.skin->shownCaption(), QStringLiteral("Phosphate"));
    // Too narrow for even the dots: nothing is drawn.
    host.window->resize(90, 298);
    QTRY_COMPARE(host.skin->shownCaption(), QString());
}

void FormSkinTest::systemMenuEntries_data() {
    QTest::addColumn<bool>("maxbutton");
    QTest::addColumn<bool>("minbutton");
    QTest::addColumn<bool>("closebutton");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QStringList>("entries");
    const QString bar = QStringLiteral("|");
    const QString onTop = On(kStayOnTopText);
    QTest::newRow("close and minimise")
        << false << true << true << false
        << QStringList{Off(kRestoreText), On(kMinimiseText), bar, On(kCloseEntryText), bar, onTop};
    QTest::newRow("maximise button, normal")
        << true << true << true << false << QStringList{Off(kRestoreText),
                                                        On(kMinimiseText),
                                                        On(kMaximiseText),
                                                        bar,
                                                        On(kCloseEntryText),
                                                        bar,
                                                        onTop};
    QTest::newRow("maximise button, maximised")
        << true << true << true << true << QStringList{On(kRestoreText),
                                                       On(kMinimiseText),
                                                       Off(kMaximiseText),
                                                       bar,
                                                       On(kCloseEntryText),
                                                       bar,
                                                       onTop};
    QTest::newRow("no maximise button, maximised")
        << false << true << true << true
        << QStringList{On(kRestoreText), On(kMinimiseText), bar, On(kCloseEntryText), bar, onTop};
    QTest::newRow("no close, no minimise")
        << false << false << false << false
        << QStringList{Off(kRestoreText), bar, Off(kCloseEntryText), bar, onTop};
}

void FormSkinTest::systemMenuEntries() {
    QFETCH(bool, maxbutton);
    QFETCH(bool, minbutton);
    QFETCH(bool, closebutton);
    QFETCH(bool, maximised);
    QFETCH(QStringList, entries);
    Host host = MakeHost(maxbutton);
    host.skin->setMinbutton(minbutton);
    host.skin->setClosebutton(closebutton);
    QVERIFY(Show(host));
    if (maximised) {
        host.window->showMaximized();
        QTRY_VERIFY(host.window->isMaximized());
    }
    QMenu* menu = host.skin->systemMenu();
    QCOMPARE(Entries(menu), entries);
    QCOMPARE(menu->defaultAction(), Entry(menu, kCloseEntryText));
    QVERIFY(Entry(menu, kStayOnTopText)->isCheckable());
}

void FormSkinTest::menuOpensFromIconAndRightButton() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy clicks(host.skin, &FormSkin::clicked);
    QMenu* menu = host.skin->systemMenu();
    const int h = host.skin->titleBarHeight();

    // A left press on the icon: the menu below the icon.
    ExpectPopupNotes(true);
    QTest::mousePress(host.skin, Qt::LeftButton, {}, QPoint(12, 15));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), host.skin->mapToGlobal(QPoint(3, h)));
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // A right-button release on the bar: the menu at the pointer.
    ExpectPopupNotes(true);
    QTest::mouseClick(host.skin, Qt::RightButton, {}, QPoint(300, 15));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->pos(), host.skin->mapToGlobal(QPoint(300, 15)));
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // A right-button release on the body opens nothing.
    QTest::mouseClick(host.skin, Qt::RightButton, {}, QPoint(300, 250));
    QCoreApplication::processEvents();
    QVERIFY(!menu->isVisible());
    QCOMPARE(clicks.count(), 0);
}

void FormSkinTest::maximiseAndRestoreThroughTheMenu() {
    Host host = MakeHost(true);
    QVERIFY(Show(host));
    const QRect normal = host.window->geometry();
    QMenu* menu = host.skin->systemMenu();

    Entry(menu, kMaximiseText)->trigger();
    QTRY_VERIFY(host.window->isMaximized());
    const QRect work = host.window->screen()->availableGeometry();
    QTRY_COMPARE(host.window->geometry(), work);
    QTRY_COMPARE(host.skin->size(), work.size());
    // No resize strips while maximised.
    QTest::mouseMove(host.skin, QPoint(200, 200));
    QTest::mouseMove(host.skin, QPoint(host.skin->width() - 3, 200));
    QCOMPARE(CursorAt(host, QPoint(host.skin->width() - 3, 200)), Qt::ArrowCursor);
    QTest::mouseMove(host.skin, QPoint(300, 15));
    QWidget* maximise = host.skin->captionButton(CaptionKind::Maximise);
    QHelpEvent help(QEvent::ToolTip, QPoint(9, 9), maximise->mapToGlobal(QPoint(9, 9)));
    ExpectPopupNotes(false);
    QCoreApplication::sendEvent(maximise, &help);
    QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(kRestoreText));
    QCOMPARE(maximise->accessibleName(), QString::fromUtf8(kRestoreText));

    Entry(host.skin->systemMenu(), kRestoreText)->trigger();
    QTRY_VERIFY(!host.window->isMaximized());
    QTRY_COMPARE(host.window->geometry(), normal);
    QTRY_COMPARE(host.skin->size(), normal.size());
}

void FormSkinTest::stayOnTopToggles() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const QPoint place = host.window->pos();
    QAction* onTop = Entry(host.skin->systemMenu(), kStayOnTopText);
    QVERIFY(!onTop->isChecked());

    onTop->trigger();
    QVERIFY(onTop->isChecked());
    QVERIFY(host.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(host.window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QTRY_VERIFY(host.window->isVisible());
    QTRY_COMPARE(host.window->pos(), place);

    onTop->trigger();
    QVERIFY(!onTop->isChecked());
    QVERIFY(!host.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTRY_VERIFY(host.window->isVisible());
    QVERIFY(!host.skin->systemMenu()->actions().isEmpty());
    QVERIFY(!Entry(host.skin->systemMenu(), kStayOnTopText)->isChecked());
}

void FormSkinTest::clickComesFromTheSkinsOwnSurface_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("clicks");
    QTest::newRow("body") << QStringLiteral("body") << 1;
    QTest::newRow("bar") << QStringLiteral("bar") << 1;
    QTest::newRow("bar between the buttons") << QStringLiteral("gap") << 1;
    QTest::newRow("minimise button") << QStringLiteral("minimise") << 0;
    QTest::newRow("icon") << QStringLiteral("icon") << 0;
    QTest::newRow("held push button") << QStringLiteral("held") << 0;
    QTest::newRow("held label") << QStringLiteral("label") << 0;
    QTest::newRow("held frame") << QStringLiteral("frame") << 0;
}

void FormSkinTest::clickComesFromTheSkinsOwnSurface() {
    QFETCH(QString, where);
    QFETCH(int, clicks);
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy spy(host.skin, &FormSkin::clicked);
    const QRect minimise = host.skin->buttonRect(CaptionKind::Minimise);
    const QRect close = host.skin->buttonRect(CaptionKind::Close);
    QWidget* target = host.skin;
    QPoint at;
    if (where == QLatin1String("body")) at = QPoint(300, 250);
    if (where == QLatin1String("bar")) at = QPoint(300, 15);
    if (where == QLatin1String("gap")) at = QPoint(minimise.right() + 2, 15);
    if (where == QLatin1String("minimise")) at = Centre(minimise);
    if (where == QLatin1String("icon")) at = QPoint(12, 15);
    if (where == QLatin1String("held")) target = host.held;
    if (where == QLatin1String("label")) target = host.label;
    if (where == QLatin1String("frame")) {
        target = host.frame;
        at = QPoint(300, 80);
    }
    QVERIFY(at.isNull() || !close.contains(at));
    if (where == QLatin1String("icon")) ExpectPopupNotes(true);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), clicks);
    if (where == QLatin1String("minimise")) QTRY_VERIFY(host.window->isMinimized());
}

void FormSkinTest::draggingTheBarMovesTheWindowWithoutClick() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy spy(host.skin, &FormSkin::clicked);
    const QPoint start = host.window->pos();
    QTest::mousePress(host.skin, Qt::LeftButton, {}, QPoint(200, 15));
    QTest::mouseMove(host.skin, QPoint(260, 60));
    QTRY_COMPARE(host.window->pos(), start + QPoint(60, 45));
    QTest::mouseRelease(host.skin, Qt::LeftButton, {},
                        host.skin->mapFromGlobal(host.window->mapToGlobal(QPoint(200, 15))));
    QCOMPARE(spy.count(), 0);
    QVERIFY(host.window->isVisible());
}

void FormSkinTest::doubleClickOnBarMaximisesOnlyWithMaxButton_data() {
    QTest::addColumn<bool>("maxbutton");
    QTest::newRow("no maximise button") << false;
    QTest::newRow("maximise button") << true;
}

void FormSkinTest::doubleClickOnBarMaximisesOnlyWithMaxButton() {
    QFETCH(bool, maxbutton);
    Host host = MakeHost(maxbutton);
    QVERIFY(Show(host));
    const QRect normal = host.window->geometry();
    const QPoint at(300, 15);
    // The events a double-click brings: press, release, press, double-click, release.
    QTest::mousePress(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, at);
    QTest::mousePress(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseDClick(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, at);
    if (maxbutton) {
        QTRY_VERIFY(host.window->isMaximized());
    } else {
        QCoreApplication::processEvents();
        QVERIFY(!host.window->isMaximized());
        QCOMPARE(host.window->geometry(), normal);
    }
}

void FormSkinTest::pointerShapes_data() {
    QTest::addColumn<QPoint>("at");  // negative: counted from the right or bottom edge
    QTest::addColumn<int>("shape");
    const int h = 31;
    QTest::newRow("right strip") << QPoint(-3, 150) << int(Qt::SizeHorCursor);
    QTest::newRow("right strip, top row") << QPoint(-3, h + 9) << int(Qt::SizeHorCursor);
    QTest::newRow("above the right strip") << QPoint(-3, h + 8) << int(Qt::ArrowCursor);
    QTest::newRow("outermost column") << QPoint(-1, 150) << int(Qt::ArrowCursor);
    QTest::newRow("bottom strip") << QPoint(200, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom strip, left end") << QPoint(4, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("left of the bottom strip") << QPoint(3, -3) << int(Qt::ArrowCursor);
    QTest::newRow("corner on the right strip") << QPoint(-3, -11) << int(Qt::SizeFDiagCursor);
    QTest::newRow("above the corner") << QPoint(-3, -12) << int(Qt::SizeHorCursor);
    QTest::newRow("corner on the bottom strip") << QPoint(-11, -3) << int(Qt::SizeFDiagCursor);
    QTest::newRow("left of the corner") << QPoint(-12, -3) << int(Qt::SizeVerCursor);
    QTest::newRow("body") << QPoint(300, 250) << int(Qt::ArrowCursor);
    QTest::newRow("bar") << QPoint(300, 15) << int(Qt::ArrowCursor);
    QTest::newRow("close button") << QPoint(-15, 17) << int(Qt::PointingHandCursor);
    QTest::newRow("minimise button corner") << QPoint(-45, 8) << int(Qt::PointingHandCursor);
    QTest::newRow("between the buttons") << QPoint(-26, 17) << int(Qt::ArrowCursor);
}

void FormSkinTest::pointerShapes() {
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    Host host = MakeHost();
    QVERIFY(Show(host));
    QCOMPARE(host.skin->titleBarHeight(), 31);
    QTest::mouseMove(host.skin, QPoint(200, 260));  // the first movement
    QTest::mouseMove(host.skin, FromEdges(at, host.skin->size()));
    QTRY_COMPARE(int(CursorAt(host, FromEdges(at, host.skin->size()))), shape);
}

void FormSkinTest::resizeByStrips_data() {
    QTest::addColumn<QPoint>("grab");  // negative: counted from the right or bottom edge
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    const int h = 31;
    QTest::newRow("corner, larger") << QPoint(-3, -3) << QPoint(600, 400) << QSize(605, 405);
    QTest::newRow("corner, held at the least")
        << QPoint(-3, -3) << QPoint(10, 10) << QSize(135, h + 20);
    QTest::newRow("corner, just above the least")
        << QPoint(-3, -3) << QPoint(131, h + 16) << QSize(136, h + 21);
    QTest::newRow("right strip moves only the width")
        << QPoint(-3, 150) << QPoint(10, 10) << QSize(135, 298);
    QTest::newRow("bottom strip moves only the height")
        << QPoint(200, -3) << QPoint(300, 100) << QSize(497, 105);
}

void FormSkinTest::resizeByStrips() {
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    Host host = MakeHost();
    QVERIFY(Show(host));
    QSignalSpy spy(host.skin, &FormSkin::clicked);
    const QPoint at = FromEdges(grab, host.skin->size());
    QTest::mouseMove(host.skin, QPoint(200, 260));
    QTest::mouseMove(host.skin, at);
    QTest::mousePress(host.skin, Qt::LeftButton, {}, at);
    QTest::mouseMove(host.skin, to);
    QTRY_COMPARE(host.window->size(), size);
    QTRY_COMPARE(host.skin->size(), size);
    QCOMPARE(host.frame->pos(), QPoint(16, 48));
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, to);
    QCOMPARE(spy.count(), 0);
}

void FormSkinTest::altF4Closes_data() {
    QTest::addColumn<bool>("closebutton");
    QTest::newRow("close button on") << true;
    QTest::newRow("close button off") << false;
}

void FormSkinTest::altF4Closes() {
    QFETCH(bool, closebutton);
    Host host = MakeHost();
    host.skin->setClosebutton(closebutton);
    QVERIFY(Show(host));
    QTest::keyClick(host.window.get(), Qt::Key_F4, Qt::AltModifier);
    if (closebutton) {
        QTRY_VERIFY(!host.window->isVisible());
    } else {
        QCoreApplication::processEvents();
        QVERIFY(host.window->isVisible());
    }
}

void FormSkinTest::releaseOverCloseCloses() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const QPoint close = Centre(host.skin->buttonRect(CaptionKind::Close));
    // Pressed on the button but released away from it: nothing.
    QTest::mousePress(host.skin, Qt::LeftButton, {}, close);
    QTest::mouseMove(host.skin, QPoint(300, 15));
    QTest::mouseRelease(host.skin, Qt::LeftButton, {}, QPoint(300, 15));
    QCoreApplication::processEvents();
    QVERIFY(host.window->isVisible());
    QTest::mouseClick(host.skin, Qt::LeftButton, {}, close);
    QTRY_VERIFY(!host.window->isVisible());
}

// A screen reader finds the drawn caption buttons as push buttons of the
// skin, named by their tooltips, where they are drawn, and presses them.
void FormSkinTest::captionButtonsForAScreenReader_data() {
    QTest::addColumn<bool>("maxbutton");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("close and minimise") << false << QStringList{kMinimiseText, kCloseTip};
    QTest::newRow("with maximise") << true << QStringList{kMinimiseText, kMaximiseText, kCloseTip};
}

void FormSkinTest::captionButtonsForAScreenReader() {
    QFETCH(bool, maxbutton);
    QFETCH(QStringList, names);
    Host host = MakeHost(maxbutton);
    QVERIFY(Show(host));
    QAccessibleInterface* skin = QAccessible::queryAccessibleInterface(host.skin);
    QVERIFY(skin);

    // The held controls first, then the caption buttons on show, from the left.
    QStringList heard;
    QAccessibleInterface* close = nullptr;
    int firstButton = -1;
    int lastHeld = -1;
    for (int i = 0; i < skin->childCount(); ++i) {
        QAccessibleInterface* child = skin->child(i);
        QVERIFY(child && child->isValid());
        QCOMPARE(skin->indexOfChild(child), i);
        QCOMPARE(child->parent(), skin);
        if (child->object() == host.frame || child->object() == host.label) lastHeld = i;
        if (!qobject_cast<skin::CaptionButton*>(child->object()) || child->state().invisible) {
            continue;
        }
        if (firstButton < 0) firstButton = i;
        QCOMPARE(child->role(), QAccessible::Button);
        QVERIFY(!child->state().focusable);
        QVERIFY(child->actionInterface());
        QVERIFY(child->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        heard << child->text(QAccessible::Name);
        if (child->text(QAccessible::Name) == QString::fromUtf8(kCloseTip)) close = child;
    }
    QVERIFY(lastHeld >= 0 && lastHeld < firstButton);
    QCOMPARE(heard, names);
    QVERIFY(close);
    const QRect drawn = host.skin->buttonRect(CaptionKind::Close);
    QCOMPARE(close->rect(), QRect(host.skin->mapToGlobal(drawn.topLeft()), drawn.size()));

    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!host.window->isVisible());
}

void FormSkinTest::captionButtonHover() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const QRect close = host.skin->buttonRect(CaptionKind::Close);
    const QRect minimise = host.skin->buttonRect(CaptionKind::Minimise);
    const QPoint crossPixel = close.topLeft() + QPoint(5, 5);

    QImage before = host.skin->grab().toImage();
    QCOMPARE(before.pixelColor(crossPixel), FormSkin::kLight);
    QCOMPARE(before.pixelColor(close.topLeft()), FormSkin::kDark);

    QTest::mouseMove(host.skin, Centre(close));
    QCOMPARE(CursorAt(host, Centre(close)), Qt::PointingHandCursor);
    QTRY_VERIFY(host.skin->captionButton(CaptionKind::Close)->isHovered());
    const QImage hovered = host.skin->grab().toImage();
    QCOMPARE(hovered.pixelColor(crossPixel), FormSkin::kDark);       // the glyph
    QCOMPARE(hovered.pixelColor(close.topLeft()), FormSkin::kDark);  // the frame
    const QColor face = hovered.pixelColor(close.left() + 1, close.bottom() - 1);
    QVERIFY2(face.red() > 230 && face.green() > 230 && face.blue() > 230,
             qPrintable(face.name()));  // near white at the bottom
    QCOMPARE(hovered.pixelColor(minimise.left() + 6, minimise.top() + 12), FormSkin::kLight);

    const struct {
        CaptionKind kind;
        const char* tip;
    } tips[] = {{CaptionKind::Close, kCloseTip}, {CaptionKind::Minimise, kMinimiseText}};
    ExpectPopupNotes(false);  // one tooltip, its text changed
    for (const auto& [kind, tip] : tips) {
        QWidget* button = host.skin->captionButton(kind);
        QHelpEvent help(QEvent::ToolTip, QPoint(9, 9), button->mapToGlobal(QPoint(9, 9)));
        QCoreApplication::sendEvent(button, &help);
        QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(tip));
    }

    // Leaving the button gives back its normal look.
    QTest::mouseMove(host.skin, QPoint(300, 250));
    QTRY_VERIFY(!host.skin->captionButton(CaptionKind::Close)->isHovered());
    QCOMPARE(host.skin->grab().toImage().pixelColor(crossPixel), FormSkin::kLight);
}

void FormSkinTest::pixelsPlaceTheParts() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    const int h = host.skin->titleBarHeight();
    const int w = host.skin->width();
    const QColor body = host.skin->palette().color(QPalette::Button);
    const QColor inner = Halved(FormSkin::kDark);
    const QImage image = host.skin->grab().toImage();

    // The bar: light at its top row, dark from row 8 down to its last row.
    QCOMPARE(image.pixelColor(300, 0), FormSkin::kLight);
    QCOMPARE(image.pixelColor(300, 10), FormSkin::kDark);
    QCOMPARE(image.pixelColor(300, h - 1), FormSkin::kDark);
    // The icon at x 9, its top 2 pixels below the bar's middle.
    const int iconTop = (h - 16) / 2 + 2;
    QCOMPARE(image.pixelColor(9, iconTop), kIconColour);
    QCOMPARE(image.pixelColor(24, iconTop + 15), kIconColour);
    QCOMPARE(image.pixelColor(8, iconTop + 8), FormSkin::kDark);
    // The glyphs: the cross and the minimise bar in the light colour.
    const QRect close = host.skin->buttonRect(CaptionKind::Close);
    QCOMPARE(image.pixelColor(close.topLeft() + QPoint(5, 5)), FormSkin::kLight);
    QCOMPARE(image.pixelColor(close.topLeft() + QPoint(9, 9)), FormSkin::kLight);
    const QRect minimise = host.skin->buttonRect(CaptionKind::Minimise);
    QCOMPARE(image.pixelColor(minimise.topLeft() + QPoint(8, 12)), FormSkin::kLight);
    QCOMPARE(image.pixelColor(minimise.topLeft() + QPoint(8, 8)), FormSkin::kDark);

    // The outlines at the left edge, the body beside them.
    const struct {
        int x;
        QColor colour;
    } left[] = {{0, FormSkin::kDark}, {1, FormSkin::kDark}, {2, inner}, {3, body}};
    for (const auto& [x, colour] : left) QCOMPARE(image.pixelColor(x, 250), colour);
    QCOMPARE(image.pixelColor(w - 1, 250), FormSkin::kDark);
    QCOMPARE(image.pixelColor(w - 3, 250), inner);
    QCOMPARE(image.pixelColor(250, host.skin->height() - 3), inner);
    // The shadow under the bar.
    QCOMPARE(image.pixelColor(300, h), Halved(body));
    QCOMPARE(image.pixelColor(300, h + 8), body);

    // After a first movement the strips lie over the inner outline.
    QTest::mouseMove(host.skin, QPoint(200, 260));
    QTest::mouseMove(host.skin, QPoint(210, 250));
    const QImage strips = host.skin->grab().toImage();
    QCOMPARE(strips.pixelColor(w - 3, 250), FormSkin::kDark);
    QCOMPARE(strips.pixelColor(w - 4, 250), FormSkin::kDark);
    QCOMPARE(strips.pixelColor(w - 5, 250), body);
    QCOMPARE(strips.pixelColor(250, host.skin->height() - 3), FormSkin::kDark);
    QCOMPARE(strips.pixelColor(w - 3, h + 8), inner);
}

// Qt's own buttons, with the upward hand, that the keyboard never reaches:
// the tab order stays that of the window's controls.
void FormSkinTest::captionButtonsAreButtonsOutOfTheTabOrder() {
    Host host = MakeHost(true);
    auto* field = new QLineEdit(host.skin);
    field->setGeometry(200, 200, 80, 20);
    QVERIFY(Show(host));
    for (const CaptionKind kind : skin::kButtonOrder) {
        const skin::CaptionButton* button = host.skin->captionButton(kind);
        QVERIFY(qobject_cast<const QAbstractButton*>(button));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->toolTip(), button->accessibleName());
        QVERIFY(!button->toolTip().isEmpty());
    }
    host.held->setFocus();
    QTRY_VERIFY(host.held->hasFocus());
    QWidget* stop = host.held;
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(stop, Qt::Key_Tab);
        stop = QApplication::focusWidget();
        QVERIFY(stop == host.held || stop == field);
    }
    // A press through the button keeps the focus where it was.
    QTest::mouseClick(host.skin->captionButton(CaptionKind::Maximise), Qt::LeftButton);
    QTRY_VERIFY(host.window->isMaximized());
    QVERIFY(stop->hasFocus());
}

// Presses as the window system delivers them, to the part on top.
void FormSkinTest::pressesThroughTheWindowReachTheParts() {
    Host host = MakeHost();
    QVERIFY(Show(host));
    QWindow* window = host.window->windowHandle();
    QSignalSpy clicks(host.skin, &FormSkin::clicked);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(300, 250));
    QTRY_COMPARE(clicks.count(), 1);
    QTest::mouseClick(window, Qt::LeftButton, {},
                      Centre(host.skin->buttonRect(CaptionKind::Minimise)));
    QTRY_VERIFY(host.window->isMinimized());
    QCOMPARE(clicks.count(), 1);
    host.window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
    QTest::mouseClick(window, Qt::LeftButton, {},
                      Centre(host.skin->buttonRect(CaptionKind::Close)));
    QTRY_VERIFY(!host.window->isVisible());
    QCOMPARE(clicks.count(), 1);
}

// A window shrunk over its held controls keeps its strips on top of them:
// drawn there, with their pointers, and sizing the window when dragged.
void FormSkinTest::stripsLieAboveHeldControls_data() {
    QTest::addColumn<QSize>("shrunk");  // the label lies at 16, 200, 120 x 20
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("right strip over the label")
        << QSize(135, 298) << QPoint(132, 210) << int(Qt::SizeHorCursor) << QPoint(134, 210)
        << QSize(139, 298);
    QTest::newRow("bottom strip over the label")
        << QSize(497, 215) << QPoint(60, 212) << int(Qt::SizeVerCursor) << QPoint(60, 150)
        << QSize(497, 155);
}

void FormSkinTest::stripsLieAboveHeldControls() {
    QFETCH(QSize, shrunk);
    QFETCH(QPoint, grab);
    QFETCH(int, shape);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    Host host = MakeHost();
    host.window->resize(shrunk);
    QVERIFY(Show(host));
    QTRY_COMPARE(host.skin->size(), shrunk);
    QVERIFY(host.label->geometry().contains(grab));
    QWindow* window = host.window->windowHandle();
    QTest::mouseMove(window, QPoint(60, 40));  // the first movement
    QTest::mouseMove(window, grab);
    QTRY_COMPARE(int(CursorAt(host, grab)), shape);
    QCOMPARE(host.skin->grab().toImage().pixelColor(grab), FormSkin::kDark);

    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QCOMPARE(host.skin->pointerState(), skin::PointerState::Resizing);
    QTest::mouseMove(window, to);
    QTRY_COMPARE(host.window->size(), size);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCOMPARE(host.skin->pointerState(), skin::PointerState::Idle);
    QCOMPARE(host.label->pos(), QPoint(16, 200));
}

QTEST_MAIN(FormSkinTest)
#include "form_skin_test.moc"
