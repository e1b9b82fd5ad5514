// The F1 notes window: where it goes, frame and all, on screens of every
// size it may meet; the language it speaks; nothing to scroll sideways.
#include "notes_window.h"

#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWidget>
#include <QtTest>
#include <memory>

#include "form_probe.h"

namespace {

const QMargins kNoFrame;
const QMargins kFrame(4, 24, 4, 4);  // a window manager's: left, top, right, bottom
const QSize kWanted(560, 640);

// The room on either side of the main window's frame that would take the
// notes whole, gap included.
bool HasRoomBeside(const QRect& main, const QRect& room, const QMargins& frame) {
    const int width = kWanted.width() + frame.left() + frame.right() + 8;
    return room.right() - main.right() >= width || main.left() - room.left() >= width;
}

QWidget* PressF1(QWidget* window) {
    QTest::keyClick(window, Qt::Key_F1);
    return calc::OpenNotesWindow(window);
}

}  // namespace

class NotesWindowTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    // Where the notes go for a main window anywhere on screens from
    // 1024 × 768 at twice the scale (512 × 384) upwards, with a panel, with
    // and without a window manager's frame: frame and all within the room,
    // clear of the main window wherever a side has room for them, at a
    // readable width.
    void placedWithinTheRoom_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QMargins>("frame");
        const QRect xga(0, 0, 1024, 768), half(0, 0, 512, 384), wide(0, 0, 1600, 1000);
        const QRect panel(0, 32, 1024, 736);
        QTest::newRow("top left") << xga << QRect(0, 0, 420, 320) << kFrame;
        QTest::newRow("top right") << xga << QRect(604, 0, 420, 320) << kFrame;
        QTest::newRow("bottom left") << xga << QRect(0, 448, 420, 320) << kFrame;
        QTest::newRow("bottom right") << xga << QRect(604, 448, 420, 320) << kFrame;
        QTest::newRow("centre, wide window") << xga << QRect(112, 84, 800, 600) << kFrame;
        QTest::newRow("left edge, no frame") << xga << QRect(0, 200, 700, 500) << kNoFrame;
        QTest::newRow("right edge, no frame") << xga << QRect(324, 200, 700, 500) << kNoFrame;
        QTest::newRow("below a panel") << panel << QRect(0, 32, 420, 320) << kFrame;
        QTest::newRow("partly off screen") << xga << QRect(-100, 600, 420, 320) << kFrame;
        QTest::newRow("scale 2, top left") << half << QRect(0, 0, 420, 320) << kFrame;
        QTest::newRow("scale 2, bottom right") << half << QRect(92, 64, 420, 320) << kFrame;
        QTest::newRow("scale 2, larger than the screen") << half << QRect(0, 0, 600, 450) << kFrame;
        QTest::newRow("1600 × 1000, centre") << wide << QRect(500, 300, 600, 400) << kFrame;
        QTest::newRow("1600 × 1000, right") << wide << QRect(1000, 600, 600, 400) << kFrame;
    }
    void placedWithinTheRoom() {
        QFETCH(QRect, room);
        QFETCH(QRect, main);
        QFETCH(QMargins, frame);
        const QRect client = calc::NotesPlacement(main, room, frame, kWanted);
        const QRect outer = client.marginsAdded(frame);
        QVERIFY2(room.contains(outer), qPrintable(QString("%1,%2 %3x%4")
                                                      .arg(outer.x())
                                                      .arg(outer.y())
                                                      .arg(outer.width())
                                                      .arg(outer.height())));
        QVERIFY(client.width() <= kWanted.width());
        QVERIFY(client.height() <= kWanted.height());
        QVERIFY(client.width() >= std::min(320, room.width() - frame.left() - frame.right()));
        if (HasRoomBeside(main, room, frame)) {
            QVERIFY(!outer.intersects(main));
        } else {
            // Over the window's side with more room, against the screen's edge.
            const bool right = room.right() - main.right() >= main.left() - room.left();
            QCOMPARE(right ? outer.right() : outer.left(), right ? room.right() : room.left());
        }
    }

    // The real window on this screen (1024 × 768, at scale 1 or 2 as the
    // test is run): a main window near each edge, F1, and the notes stand
    // wholly within the available area, beside the window where a side has
    // room; F1 again raises the same notes, Escape closes them.
    void besideTheWindowNearEachEdge_data() {
        QTest::addColumn<Qt::Alignment>("edge");
        QTest::newRow("top left") << (Qt::AlignTop | Qt::AlignLeft);
        QTest::newRow("top right") << (Qt::AlignTop | Qt::AlignRight);
        QTest::newRow("bottom left") << (Qt::AlignBottom | Qt::AlignLeft);
        QTest::newRow("bottom right") << (Qt::AlignBottom | Qt::AlignRight);
        QTest::newRow("centre") << Qt::Alignment(Qt::AlignCenter);
    }
    void besideTheWindowNearEachEdge() {
        QFETCH(Qt::Alignment, edge);
        calc::probe::AskForChineseNotes();
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Ovidan软件"));
        calc::InstallClinicalNotes(window.get(), "Ovidan");
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QRect main(QPoint(), QSize(std::min(400, room.width() / 2), std::min(300, room.height())));
        if (edge & Qt::AlignRight) main.moveRight(room.right());
        if (edge & Qt::AlignBottom) main.moveBottom(room.bottom());
        if (edge == Qt::AlignCenter) main.moveCenter(room.center());
        window->setGeometry(main);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QPointer<QWidget> notes = PressF1(window.get());
        QVERIFY(notes);
        QVERIFY(QTest::qWaitForWindowExposed(notes));
        const QRect beside = notes->frameGeometry();
        QVERIFY2(room.contains(beside), qPrintable(QString("notes %1,%2 %3x%4 in %5x%6")
                                                       .arg(beside.x())
                                                       .arg(beside.y())
                                                       .arg(beside.width())
                                                       .arg(beside.height())
                                                       .arg(room.width())
                                                       .arg(room.height())));
        if (HasRoomBeside(window->frameGeometry(), room, kNoFrame)) {
            QVERIFY(!beside.intersects(window->frameGeometry()));
        }
        auto* text = notes->findChild<QTextBrowser*>(QStringLiteral("NotesText"));
        QVERIFY(text);
        calc::probe::VerifyNoSidewaysScroll(text);
        if (QTest::currentTestFailed()) return;
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("Ovidan：肺炎严重程度指数（PSI）")));

        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        QCOMPARE(PressF1(window.get()), notes.data());
        QTRY_COMPARE(QApplication::activeWindow(), notes.data());
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!calc::OpenNotesWindow(window.get()));
    }

    // Every program's notes, in both languages, fit the narrowest window the
    // notes are given: text wraps, formulas and tables too.
    void noSidewaysScroll_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("program");
        for (const char* language : {"zh_CN", "en_US"}) {
            for (const char* program : {"Tavrel", "Mirobel", "Kestrane", "Ovidan", "Lunfar"}) {
                QTest::addRow("%s %s", language, program)
                    << QByteArray(language) << QByteArray(program);
            }
        }
    }
    void noSidewaysScroll() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, program);
        qputenv("LANGUAGE", language);
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QString::fromLatin1(program));
        calc::InstallClinicalNotes(window.get(), program.constData());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QPointer<QWidget> notes = PressF1(window.get());
        QVERIFY(notes);
        auto* text = notes->findChild<QTextBrowser*>(QStringLiteral("NotesText"));
        QVERIFY(text);
        QVERIFY(text->toPlainText().startsWith(QString::fromLatin1(program)));
        for (int width : {320, 400, 560}) {
            notes->resize(width, 480);
            QTRY_COMPARE(text->width(), width);
            calc::probe::VerifyNoSidewaysScroll(text);
            if (QTest::currentTestFailed()) return;
        }
        // The face for reading, at its size or larger.
        QVERIFY(text->font().pointSizeF() >= 10);
        QVERIFY(text->font().families().contains(QStringLiteral("Noto Sans CJK SC")));
    }

    // A desktop in another language gets the English notes, the same way.
    void englishElsewhere() {
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "C.UTF-8");
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Mirobel"));
        calc::InstallClinicalNotes(window.get(), "Mirobel");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QPointer<QWidget> notes = PressF1(window.get());
        QVERIFY(notes);
        const QString shown = notes->findChild<QTextBrowser*>("NotesText")->toPlainText();
        QVERIFY(shown.startsWith(
            QStringLiteral("Mirobel: calcium-phosphorus product and albumin-corrected calcium")));
        QVERIFY(shown.contains(QStringLiteral("Recording a result, and these notes")));
        QVERIFY(!shown.contains(QStringLiteral("合理范围")));
    }
};

QTEST_MAIN(NotesWindowTest)
#include "notes_window_test.moc"
