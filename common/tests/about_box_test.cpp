#include "about_box.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <utility>

#include "about_programs.h"
#include "form_probe.h"
#include "program.h"

namespace {

const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

bool Has(const char* program) {
    return calc::probe::AboutPrograms().count(program) > 0;
}

// A program's about box (one this build holds).
calc::AboutInfo About(const char* program) {
    return calc::probe::AboutPrograms().at(program)->info();
}

// The version of a program as its build declares it.
QString Version(const char* program) {
    return calc::probe::AboutPrograms().at(program)->version;
}

}  // namespace

// A test function that shows one program's box is skipped in a build without
// that program; so are the rows of a table (counted in rows_), and the whole
// table when it is left without rows (an empty table is a fatal error).
#define REQUIRE_PROGRAM(program) \
    if (!Has(program)) QSKIP(program " is not in this build")
#define PROGRAM_ROW(tag, program) \
    if (Counted(program)) QTest::newRow(tag) << About(program)
#define SKIP_WITHOUT_ROWS() \
    if (std::exchange(rows_, 0) == 0) QSKIP("none of its programs is in this build")

class AboutBoxTest : public calc::probe::GuardedTest {
    Q_OBJECT

  protected:
    void beforeEach() override {
        opened.clear();
        calc::SetUrlOpener([this](const QUrl& url) { opened << url; });
    }

  private slots:
    void cleanup() {
        calc::CloseAbout();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!calc::OpenAboutBox());
        calc::SetUrlOpener({});
    }

    void titleLines_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        QTest::addColumn<QString>("line");
        PROGRAM_ROW("Tavrel", "Tavrel")
            << QStringLiteral("关于Tavrel软件   版本 ") + Version("Tavrel");
        PROGRAM_ROW("Mirobel", "Mirobel")
            << QStringLiteral("Mirobel计算版本 ") + Version("Mirobel");
        PROGRAM_ROW("Ovidan", "Ovidan")
            << QStringLiteral("关于Ovidan软件   版本 ") + Version("Ovidan");
        PROGRAM_ROW("Lunfar", "Lunfar")
            << QStringLiteral("STONE score（Dorvanek）   版本 ") + Version("Lunfar");
        SKIP_WITHOUT_ROWS();
    }
    void titleLines() {
        QFETCH(calc::AboutInfo, info);
        QFETCH(QString, line);
        QCOMPARE(calc::AboutTitleLine(info), line);
        calc::ShowAbout(info);
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(box);
        QCOMPARE(Part<QLabel>(box, "Label1")->text(), line);
    }

    // A box given no version shows the application's.
    void versionComesFromTheApplication() {
        REQUIRE_PROGRAM("Ovidan");
        const QString before = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.3.4"));
        calc::AboutInfo info = About("Ovidan");
        info.version.clear();
        QCOMPARE(calc::AboutTitleLine(info), QString("关于Ovidan软件   版本 2.3.4"));
        QCoreApplication::setApplicationVersion(before);
    }

    void windowAsDesigned_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("label2");
        QTest::addColumn<QRect>("line2");
        PROGRAM_ROW("Tavrel", "Tavrel")
            << QSize(333, 103) << QRect(112, 48, 105, 17) << QRect(72, 96, 176, 1);
        PROGRAM_ROW("Ovidan", "Ovidan")
            << QSize(287, 103) << QRect(96, 48, 105, 17) << QRect(64, 96, 176, 1);
        PROGRAM_ROW("Lunfar", "Lunfar") << QSize(453, 110) << QRect(104, 48, 257, 17) << QRect();
        SKIP_WITHOUT_ROWS();
    }
    void windowAsDesigned() {
        QFETCH(calc::AboutInfo, info);
        QFETCH(QSize, client);
        QFETCH(QRect, label2);
        QFETCH(QRect, line2);
        calc::ShowAbout(info);
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(box);
        QCOMPARE(box->objectName(), QString("frmabout"));
        QCOMPARE(box->windowTitle(), QString("关于本软件"));
        QVERIFY(!box->parentWidget());
        QCOMPARE(box->size(), client);
        QCOMPARE(box->minimumSize(), client);
        QCOMPARE(box->maximumSize(), client);
        QVERIFY(
            !(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!box->windowIcon().isNull());
        QCOMPARE(Part<QLabel>(box, "Label2")->geometry(), label2);
        QCOMPARE(Part<QLabel>(box, "Label1")->font().pointSizeF(), 10.5);
        auto* line = box->findChild<QWidget*>("Line2");
        QCOMPARE(line ? line->geometry() : QRect(), line2);
        if (line) QVERIFY(line->isHidden());
    }

    void linksCarryTipsAndTheHand() {
        REQUIRE_PROGRAM("Tavrel");
        calc::ShowAbout(About("Tavrel"));
        QWidget* box = calc::OpenAboutBox();
        auto* label2 = Part<QLabel>(box, "Label2");
        QCOMPARE(label2->text(), QString("程序设计:Quenlor"));
        QCOMPARE(label2->toolTip(), QString("软件作者Quenlor的信箱：") + calc::kMakerSecondEmail);
        QCOMPARE(Part<QLabel>(box, "Label3")->text(), QString("软件网址:www.quenlor.example"));
        QCOMPARE(Part<QLabel>(box, "Label3")->toolTip(), QString("软件作者Quenlor的网址"));
        QCOMPARE(label2->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label2->cursor().hotSpot(), QPoint(0, 0));
    }

    // From Label2 over the background to Label3, then straight out of the window.
    void hoverMarksOneLinkAtATime() {
        REQUIRE_PROGRAM("Ovidan");
        calc::ShowAbout(About("Ovidan"));
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto* label2 = Part<QLabel>(box, "Label2");
        auto* label3 = Part<QLabel>(box, "Label3");
        auto* line1 = Part<QWidget>(box, "Line1");
        auto* line2 = Part<QWidget>(box, "Line2");

        QTest::mouseMove(label2);
        QCOMPARE(TextColour(label2), kBlue);
        QVERIFY(line1->isVisible());
        QVERIFY(!line2->isVisible());

        QTest::mouseMove(box, QPoint(10, 70));  // the background between the links
        QCOMPARE(TextColour(label2), kBlack);
        QVERIFY(!line1->isVisible());

        QTest::mouseMove(label3);
        QCOMPARE(TextColour(label3), kBlue);
        QCOMPARE(TextColour(label2), kBlack);
        QVERIFY(line2->isVisible());
        QVERIFY(!line1->isVisible());

        QTest::mouseMove(box, QPoint(box->width() / 2, box->height() + 40));
        QCOMPARE(TextColour(label3), kBlue);
        QVERIFY(line2->isVisible());

        QTest::mouseMove(box, QPoint(5, 5));
        QCOMPARE(TextColour(label3), kBlack);
        QVERIFY(!line2->isVisible());
    }

    void theTitleLineDoesNotUnmark() {
        REQUIRE_PROGRAM("Mirobel");
        calc::ShowAbout(About("Mirobel"));
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::mouseMove(Part<QWidget>(box, "Label2"));
        QTest::mouseMove(Part<QWidget>(box, "Label1"));
        QVERIFY(Part<QWidget>(box, "Line1")->isVisible());
    }

    void linkClicksOpenAndKeepTheBox_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("url");
        PROGRAM_ROW("Tavrel mail", "Tavrel")
            << "Label2"
            << QByteArray(
                   "mailto:calc@quenlor.example?subject=%E8%AF%B7%E6%82%A8%E5%B8%AE%E5%BF%99");
        PROGRAM_ROW("Mirobel mail", "Mirobel")
            << "Label2"
            << QByteArray(
                   "mailto:quenlor@quenlor.example?subject=%E8%AF%B7%E6%82%A8%E5%B8%AE%E5%BF%99");
        PROGRAM_ROW("Ovidan web", "Ovidan") << "Label3" << QByteArray("http://www.quenlor.example");
        SKIP_WITHOUT_ROWS();
    }
    void linkClicksOpenAndKeepTheBox() {
        QFETCH(calc::AboutInfo, info);
        QFETCH(QString, label);
        QFETCH(QByteArray, url);
        calc::ShowAbout(info);
        QWidget* box = calc::OpenAboutBox();
        QTest::mouseClick(Part<QWidget>(box, label), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toEncoded(), url);
        QCOMPARE(calc::OpenAboutBox(), box);
        QVERIFY(box->isVisible());
    }

    void closingClicks_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        QTest::addColumn<QString>("part");  // empty: the background
        PROGRAM_ROW("linked background", "Ovidan") << QString();
        PROGRAM_ROW("linked title", "Tavrel") << "Label1";
        PROGRAM_ROW("plain background", "Lunfar") << QString();
        PROGRAM_ROW("plain title", "Lunfar") << "Label1";
        PROGRAM_ROW("plain author", "Lunfar") << "Label2";
        PROGRAM_ROW("plain web", "Lunfar") << "Label3";
        SKIP_WITHOUT_ROWS();
    }
    void closingClicks() {
        QFETCH(calc::AboutInfo, info);
        QFETCH(QString, part);
        calc::ShowAbout(info);
        QPointer<QWidget> box = calc::OpenAboutBox();
        if (part.isEmpty()) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
        } else {
            QTest::mouseClick(Part<QWidget>(box, part), Qt::LeftButton);
        }
        QVERIFY(!calc::OpenAboutBox());
        QVERIFY(opened.isEmpty());
        QTRY_VERIFY(!box);  // unloaded
    }

    // Escape closes the box as its close box does, in every program.
    void escapeCloses_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        for (const char* program : {"Tavrel", "Mirobel", "Ovidan", "Lunfar"}) {
            PROGRAM_ROW(program, program);
        }
        SKIP_WITHOUT_ROWS();
    }
    void escapeCloses() {
        QFETCH(calc::AboutInfo, info);
        calc::ShowAbout(info);
        QPointer<QWidget> box = calc::OpenAboutBox();
        box->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), box.data());
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!calc::OpenAboutBox());
        QVERIFY(opened.isEmpty());
        QTRY_VERIFY(!box);  // unloaded
    }

    void aLinkClickThenTheBackground() {
        REQUIRE_PROGRAM("Tavrel");
        calc::ShowAbout(About("Tavrel"));
        QWidget* box = calc::OpenAboutBox();
        QTest::mouseClick(Part<QWidget>(box, "Label3"), Qt::LeftButton);
        QVERIFY(calc::OpenAboutBox());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!calc::OpenAboutBox());
    }

    // Press on a link, release over the background: no click on either.
    void aDragIsNoClick() {
        REQUIRE_PROGRAM("Ovidan");
        calc::ShowAbout(About("Ovidan"));
        QWidget* box = calc::OpenAboutBox();
        QTest::mousePress(box, Qt::LeftButton, {},
                          Part<QWidget>(box, "Label2")->geometry().center());
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(opened.isEmpty());
        QCOMPARE(calc::OpenAboutBox(), box);
    }

    void thePlainVariantIgnoresThePointer() {
        REQUIRE_PROGRAM("Lunfar");
        calc::ShowAbout(About("Lunfar"));
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto* label2 = Part<QLabel>(box, "Label2");
        const QColor before = TextColour(label2);
        QTest::mouseMove(label2);
        QCOMPARE(TextColour(label2), before);
        QVERIFY(!box->findChild<QWidget*>("Line1"));
        QVERIFY(label2->toolTip().isEmpty());
        QVERIFY(!label2->testAttribute(Qt::WA_SetCursor));
    }

    // A screen reader meets the box as a dialog, and the linked variant's
    // author and web lines as links with their addresses, opened by their
    // press action as by a click; the box stays.
    void linksAreFoundAndOpenedWithoutAMouse_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("url");
        PROGRAM_ROW("Tavrel mail", "Tavrel")
            << "Label2" << QString(calc::kMakerSecondEmail)
            << QByteArray(
                   "mailto:calc@quenlor.example?subject=%E8%AF%B7%E6%82%A8%E5%B8%AE%E5%BF%99");
        PROGRAM_ROW("Ovidan web", "Ovidan") << "Label3" << QString(calc::kMakerWebAddress)
                                            << QByteArray("http://www.quenlor.example");
        SKIP_WITHOUT_ROWS();
    }
    void linksAreFoundAndOpenedWithoutAMouse() {
        QFETCH(calc::AboutInfo, info);
        QFETCH(QString, label);
        QFETCH(QString, address);
        QFETCH(QByteArray, url);
        calc::ShowAbout(info);
        QWidget* box = calc::OpenAboutBox();
        QCOMPARE(calc::probe::AccessibleRole(box), QAccessible::Dialog);
        auto* line = Part<QLabel>(box, label);
        QAccessibleInterface* link = calc::probe::Accessible(line);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), line->text());
        QVERIFY((link->text(QAccessible::Name) + link->text(QAccessible::Description))
                    .contains(address));
        QVERIFY(calc::probe::ActionNames(line).contains(QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toEncoded(), url);
        QCOMPARE(calc::OpenAboutBox(), box);
    }

    // The title line, and every line of the plain variant, is plain text.
    void otherLinesAreText_data() {
        QTest::addColumn<calc::AboutInfo>("info");
        QTest::addColumn<QString>("label");
        PROGRAM_ROW("linked title", "Ovidan") << "Label1";
        PROGRAM_ROW("plain author", "Lunfar") << "Label2";
        PROGRAM_ROW("plain web", "Lunfar") << "Label3";
        SKIP_WITHOUT_ROWS();
    }
    void otherLinesAreText() {
        QFETCH(calc::AboutInfo, info);
        QFETCH(QString, label);
        calc::ShowAbout(info);
        QWidget* box = calc::OpenAboutBox();
        QCOMPARE(calc::probe::AccessibleRole(box), QAccessible::Dialog);
        auto* line = Part<QLabel>(box, label);
        QCOMPARE(calc::probe::AccessibleRole(line), QAccessible::StaticText);
        QCOMPARE(calc::probe::AccessibleName(line), line->text());
        QVERIFY(
            !calc::probe::ActionNames(line).contains(QAccessibleActionInterface::pressAction()));
    }

    void oneBoxHoweverOftenAsked() {
        REQUIRE_PROGRAM("Ovidan");
        calc::ShowAbout(About("Ovidan"));
        QWidget* first = calc::OpenAboutBox();
        calc::ShowAbout(About("Ovidan"));
        calc::ShowAbout(About("Ovidan"));
        QCOMPARE(calc::OpenAboutBox(), first);
        int boxes = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "frmabout" && w->isVisible()) ++boxes;
        }
        QCOMPARE(boxes, 1);
    }

    // Marks and the title are those of a fresh load after the box was closed.
    void reopeningLoadsAfresh() {
        REQUIRE_PROGRAM("Mirobel");
        calc::ShowAbout(About("Mirobel"));
        QWidget* box = calc::OpenAboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::mouseMove(Part<QWidget>(box, "Label2"));
        calc::CloseAbout();
        QVERIFY(!calc::OpenAboutBox());
        calc::ShowAbout(About("Mirobel"));
        box = calc::OpenAboutBox();
        QVERIFY(box);
        QCOMPARE(Part<QLabel>(box, "Label1")->text(),
                 QStringLiteral("Mirobel计算版本 ") + Version("Mirobel"));
        QCOMPARE(TextColour(Part<QLabel>(box, "Label2")), kBlack);
        QVERIFY(Part<QWidget>(box, "Line1")->isHidden());
    }

    void theBoxOutlivesTheWindowThatOpenedIt() {
        REQUIRE_PROGRAM("Tavrel");
        auto* main = new QWidget;
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        calc::ShowAbout(About("Tavrel"));
        QPointer<QWidget> box = calc::OpenAboutBox();
        main->close();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(calc::OpenAboutBox(), box.data());
    }

  private:
    template <typename T>
    static T* Part(QWidget* box, const char* name) {
        T* part = box ? box->findChild<T*>(name) : nullptr;
        if (!part) qFatal("no part %s", name);
        return part;
    }
    template <typename T>
    static T* Part(QWidget* box, const QString& name) {
        return Part<T>(box, name.toLatin1().constData());
    }
    static QColor TextColour(const QWidget* label) {
        return label->palette().color(QPalette::WindowText);
    }

    // Whether the table being made gets a row for `program`, counting it.
    bool Counted(const char* program) {
        if (!Has(program)) return false;
        ++rows_;
        return true;
    }

    QList<QUrl> opened;
    int rows_ = 0;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    calc::SetUpProgram(app);
    // The test closes its last window many times; the program would end there.
    QApplication::setQuitOnLastWindowClosed(false);
    AboutBoxTest test;
    return calc::probe::RunGuarded(test, argc, argv);
}

#include "about_box_test.moc"
