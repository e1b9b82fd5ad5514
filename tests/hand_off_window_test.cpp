// A program opened by a record system with a patient's values, as the
// clinician meets it: each calculation's copy is what --compute prints,
// byte for byte; the handed fields say where they came from and every other
// number field is empty; the patient strip is plain text that moves
// nothing; a taken result is handed back in a file. Built once per program
// (each program's windows in a binary of their own): PROGRAM_WINDOW_HEADER
// names its window header.
#include "hand_off_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <variant>

#include "field_caution.h"
#include "form_probe.h"
#include "hand_off.h"
#include "json.h"
#include "remind.h"
#include "result_copy.h"

#include PROGRAM_WINDOW_HEADER
#if defined(WINDOWS_OF_TAVREL)
#include "das28_core.h"
namespace program = das28;
using Window = das28::FrmMain;
#elif defined(WINDOWS_OF_MIROBEL)
#include "caphos_core.h"
namespace program = caphos;
using Window = caphos::Demo;
#elif defined(WINDOWS_OF_KESTRANE)
#include "renal_core.h"
namespace program = renal;
using Window = renal::FrmMain;
#elif defined(WINDOWS_OF_OVIDAN)
#include "pneumonia_core.h"
namespace program = pneumonia;
using Window = pneumonia::FrmMain;
#elif defined(WINDOWS_OF_LUNFAR)
#include "stone_core.h"
namespace program = stone;
using Window = stone::FrmMain;
#endif

namespace {

using Args = std::vector<std::string>;

// Each calculation of the program with values a record would hand in, and
// one with values that need checking and a patient.
QList<std::pair<const char*, Args>> Cases() {
#if defined(WINDOWS_OF_TAVREL)
    return {{"crp", {"--set", "tender-joints=4", "--set", "swollen-joints=2", "--set", "crp=12"}},
            {"esr, checked, patient",
             {"--set", "tender-joints=6", "--set", "swollen-joints=3", "--set", "esr=200",
              "--patient", "张三 住院号123456"}}};
#elif defined(WINDOWS_OF_MIROBEL)
    return {{"product", {"--method", "product", "--set", "calcium=2.5", "--set", "phosphate=1.6"}},
            {"corrected, checked, patient",
             {"--method", "corrected", "--set", "calcium=2.1", "--set", "albumin=2.8", "--patient",
              "王五"}}};
#elif defined(WINDOWS_OF_KESTRANE)
    return {{"measured-clearance",
             {"--set", "urine-creatinine=8000", "--set", "creatinine=88", "--set", "urine-flow=1.2",
              "--set", "height=170", "--set", "weight=65", "--set", "group=adult-female"}},
            {"cockcroft-gault",
             {"--method", "cockcroft-gault", "--set", "age=60", "--set", "weight=70", "--set",
              "creatinine=100", "--set", "sex=female"}},
            {"mdrd",
             {"--method", "mdrd", "--set", "creatinine=120", "--set", "age=60", "--set", "bun=7",
              "--set", "albumin=40", "--set", "female=true"}},
            {"domestic",
             {"--method", "domestic", "--set", "creatinine=1.3", "--set", "creatinine-unit=mg/dL",
              "--set", "age=66", "--set", "sex=female", "--set", "analyser=second"}},
            {"cystatin-c",
             {"--method", "cystatin-c", "--set", "formula=chinese-male", "--set", "cystatin-c=1.2",
              "--set", "creatinine=100", "--set", "age=50"}},
            {"mdrd, checked, patient",
             {"--method", "mdrd", "--set", "creatinine=1.2", "--set", "age=60", "--set", "bun=7",
              "--set", "albumin=4", "--patient", "赵六"}}};
#elif defined(WINDOWS_OF_OVIDAN)
    return {{"psi", {"--set", "age=72",
                     "--set", "sex=female",
                     "--set", "nursing-home=true",
                     "--set", "respiratory-rate=32",
                     "--set", "systolic-pressure=85",
                     "--set", "temperature=39",
                     "--set", "pulse=130",
                     "--set", "ph=7.30",
                     "--set", "bun=12",
                     "--set", "sodium=128",
                     "--set", "glucose=15",
                     "--set", "pao2=55",
                     "--set", "pleural-effusion=true"}},
            {"psi, checked, patient",
             {"--set", "age=80", "--set", "temperature=101", "--set", "ph=7,40", "--patient",
              "孙七 门诊号 A-7"}}};
#elif defined(WINDOWS_OF_LUNFAR)
    return {{"stone",
             {"--set", "sex=female", "--set", "pain-duration=over-24h", "--set", "race=black",
              "--set", "nausea=vomiting", "--set", "haematuria=negative"}},
            {"stone, starts, patient", {"--set", "sex=男性", "--patient", "周八"}}};
#endif
}

calc::ProgramCalculations Program() {
    return {PROGRAM_NAME, program::Calculations()};
}

calc::HandIn HandedIn(const calc::ProgramCalculations& p, const Args& args) {
    auto parsed = calc::ParseCommandLine(args);
    if (!std::holds_alternative<calc::Invocation>(parsed)) {
        qFatal("%s", std::get<calc::UsageError>(parsed).message.c_str());
    }
    auto read = calc::ReadHandIn(std::get<calc::Invocation>(parsed), p, std::nullopt);
    if (!std::holds_alternative<calc::HandIn>(read)) {
        qFatal("%s", std::get<calc::UsageError>(read).message.c_str());
    }
    return std::get<calc::HandIn>(read);
}

// The window as a record system opens it.
std::unique_ptr<QWidget> Opened(const calc::ProgramCalculations& p, const calc::HandIn& in) {
    std::unique_ptr<QWidget> window(new Window);
    calc::FillWindow(window.get(), p, in);
    if (in.patient) {
        const QString patient = QString::fromStdString(*in.patient);
        calc::AddPatientStrip(window.get(), patient);
        calc::SetSummaryPatient(window.get(), patient);
    }
    return window;
}

void Click(QWidget* window, const calc::HandIn& in) {
    auto* button =
        window->findChild<QAbstractButton*>(QString::fromStdString(in.calculation->button));
    QVERIFY(button);
    button->click();
}

QWidget* Control(QWidget* window, const std::string& name) {
    return window->findChild<QWidget*>(QString::fromStdString(name));
}

class HandOffWindowTest : public calc::probe::GuardedTest {
    Q_OBJECT

  private slots:
    void initTestCase() {
        calc::probe::PrepareApplication();
        calc::SetRemindHook([this](const QString& text) { reminded << text; });
    }

    void cases_data() {
        QTest::addColumn<int>("index");
        const auto cases = Cases();
        for (int i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].first) << i;
    }

    // The window's copy and --compute's summary are one text, and the
    // result file holds what was copied.
    void copyIsWhatComputePrints_data() { cases_data(); }
    void copyIsWhatComputePrints() {
        QFETCH(int, index);
        const calc::ProgramCalculations p = Program();
        const calc::HandIn in = HandedIn(p, Cases()[index].second);
        const QString at =
            calc::probe::ProbeClickTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const calc::Computed computed =
            calc::Compute(in, {PROGRAM_NAME, PROGRAM_VERSION, at.toStdString(), "-"});
        QVERIFY2(!computed.reminder, computed.reminder ? computed.reminder->c_str() : "");

        QTemporaryDir dir;
        const std::string path =
            QDir(dir.path()).filePath(QStringLiteral("结果 1.json")).toStdString();
        int handedBack = 0;
        std::unique_ptr<QWidget> window = Opened(p, in);
        calc::InstallHandBack(window.get(), p, in, path, PROGRAM_VERSION, false,
                              [&handedBack] { ++handedBack; });
        QVERIFY(calc::probe::ShowActive(window.get()));
        Click(window.get(), in);
        QVERIFY2(reminded.isEmpty(), qPrintable(reminded.join(QLatin1Char('\n'))));
        calc::probe::PressCopyKey(window.get());
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(computed.summary));
        QCOMPARE(handedBack, 1);
        QCOMPARE(calc::probe::Announced(window.get()),
                 QString::fromUtf8(calc::kCopiedAndHandedBack));

        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                       QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        auto parsed = calc::json::Parse(file.readAll().toStdString());
        QVERIFY(std::holds_alternative<calc::json::Value>(parsed));
        const calc::json::Value& handed = std::get<calc::json::Value>(parsed);
        auto computedJson = std::get<calc::json::Value>(calc::json::Parse(computed.json));
        QCOMPARE(handed.Member("summary")->string, computed.summary);
        QCOMPARE(handed.Member("calculation")->string, in.calculation->method);
        QCOMPARE(handed.Member("program")->string, std::string(PROGRAM_NAME));
        QCOMPARE(handed.Member("needsCheck")->boolean, computedJson.Member("needsCheck")->boolean);
        // The inputs and results as --compute gives them.
        const auto& inputs = handed.Member("inputs")->items;
        const auto& expected = computedJson.Member("inputs")->items;
        QCOMPARE(inputs.size(), expected.size());
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            for (const char* member : {"key", "text", "unit", "caution"}) {
                QCOMPARE(inputs[i].Member(member)->string, expected[i].Member(member)->string);
            }
        }
        QCOMPARE(handed.Member("results")->items.size(),
                 computedJson.Member("results")->items.size());
        if (in.patient) QCOMPARE(handed.Member("patient")->string, *in.patient);
    }

    // Handed fields say so until the clinician changes them; no design
    // start-up text stays beside the patient's values.
    void handedFieldsSayWhereTheyCameFrom_data() { cases_data(); }
    void handedFieldsSayWhereTheyCameFrom() {
        QFETCH(int, index);
        const calc::ProgramCalculations p = Program();
        const calc::HandIn in = HandedIn(p, Cases()[index].second);
        std::unique_ptr<QWidget> window = Opened(p, in);
        const QString origin = QString::fromUtf8(calc::kFilledFromRecord);
        QLineEdit* changed = nullptr;
        for (const auto& [key, value] : in.values) {
            const calc::HandKey* k = in.calculation->Key(key);
            QVERIFY(k);
            QWidget* control = nullptr;
            for (std::size_t i = 0; i < k->controls.size(); ++i) {
                if (k->kind != calc::KeyKind::Option || k->words[i].word == value) {
                    control = Control(window.get(), k->controls[i]);
                }
            }
            QVERIFY2(control, key.c_str());
            QVERIFY2(control->toolTip().startsWith(origin), qPrintable(control->toolTip()));
            QVERIFY(calc::probe::AccessibleDescription(control).startsWith(origin));
            if (auto* field = qobject_cast<QLineEdit*>(control)) {
                QCOMPARE(field->text().toStdString(), value);
                changed = field;
            }
        }
        for (const calc::Calculation& c : p.methods) {
            for (const calc::HandKey& k : c.keys) {
                if (k.kind != calc::KeyKind::Number ||
                    (&c == in.calculation && in.values.count(k.key)))
                    continue;
                auto* field = qobject_cast<QLineEdit*>(Control(window.get(), k.controls.front()));
                QVERIFY2(field, k.controls.front().c_str());
                QVERIFY2(field->text().isEmpty(),
                         qPrintable(QString::fromStdString(k.controls.front()) + " holds " +
                                    field->text()));
            }
        }
        if (changed) {
            QVERIFY(calc::probe::ShowActive(window.get()));
            changed->setFocus();
            QTest::keyClick(changed, Qt::Key_Backspace);
            QVERIFY(!changed->toolTip().contains(origin));
            QVERIFY(!calc::probe::AccessibleDescription(changed).contains(origin));
        }
    }

    // The patient stands below the controls as plain text, whole, and
    // nothing of the design moves.
    void patientStripIsPlainAndMovesNothing() {
        const calc::ProgramCalculations p = Program();
        std::unique_ptr<QWidget> window(new Window);
        QVERIFY(calc::probe::ShowActive(window.get()));
        QHash<QWidget*, QRect> before;
        for (QWidget* w : window->findChildren<QWidget*>()) before[w] = w->geometry();
        const QSize size = window->size();
        const QString patient = QStringLiteral(
            "<img src=x>张三张三张三张三张三张三张三张三张三张三"
            "张三张三 住院号ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        calc::AddPatientStrip(window.get(), patient);
        QApplication::processEvents();
        auto* strip = window->findChild<QLabel*>(QString::fromLatin1(calc::kPatientStripName));
        QVERIFY(strip);
        QCOMPARE(strip->textFormat(), Qt::PlainText);
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->y(), size.height());
        QCOMPARE(window->width(), size.width());
        QCOMPARE(window->height(), size.height() + strip->height());
        QString shown = strip->text();
        shown.remove(QLatin1Char('\n'));
        QVERIFY2(shown.remove(QLatin1Char(' ')).contains(QString(patient).remove(QLatin1Char(' '))),
                 qPrintable(strip->text()));
        for (const QString& line : strip->text().split(QLatin1Char('\n'))) {
            QVERIFY2(strip->fontMetrics().horizontalAdvance(line) <= strip->contentsRect().width(),
                     qPrintable(line));
        }
        QCOMPARE(calc::probe::AccessibleName(strip),
                 QString::fromUtf8(calc::kPatientLabel) + patient + QLatin1Char('\n') +
                     QString::fromUtf8(calc::kCheckHandedValues));
        // A drawn frame that covers the window (a skinned window's) grows
        // with it, and so do the border and resize strips along its bottom.
        QList<QWidget*> frames;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.value() == QRect(QPoint(), size)) frames << it.key();
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const bool framePart =
                frames.contains(it.key()) ||
                (it.value().bottom() >= size.height() - 8 &&
                 std::any_of(frames.cbegin(), frames.cend(),
                             [&](QWidget* frame) { return frame->isAncestorOf(it.key()); }));
            if (it.key()->isWindow() || framePart) {
                continue;
            }
            QCOMPARE(it.key()->geometry(), it.value());
        }
    }

    // A result file that cannot be written: the copy is still made, the
    // clinician is told why, and nothing is left behind.
    void unwritableResultIsSaidAndLeavesNothing() {
        const calc::ProgramCalculations p = Program();
        const calc::HandIn in = HandedIn(p, Cases().front().second);
        QTemporaryDir dir;
        const QString gone = QDir(dir.path()).filePath(QStringLiteral("gone"));
        const std::string path = (gone + QStringLiteral("/result.json")).toStdString();
        int handedBack = 0;
        std::unique_ptr<QWidget> window = Opened(p, in);
        calc::InstallHandBack(window.get(), p, in, path, PROGRAM_VERSION, false,
                              [&handedBack] { ++handedBack; });
        QVERIFY(calc::probe::ShowActive(window.get()));
        Click(window.get(), in);
        QApplication::clipboard()->clear();
        calc::probe::PressCopyKey(window.get());
        QVERIFY(!QApplication::clipboard()->text().isEmpty());
        QCOMPARE(handedBack, 0);
        QCOMPARE(reminded.size(), 1);
        QVERIFY(reminded.front().startsWith(QString::fromUtf8(calc::kNotHandedBack)));
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

  protected:
    void beforeEach() override { reminded.clear(); }

  private:
    QStringList reminded;
};

}  // namespace

QTEST_MAIN(HandOffWindowTest)
#include "hand_off_window_test.moc"
