// Looking into a classic window from a test, the way a user meets it:
// controls by object name, the focus, the Tab key and the open windows.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include "field_caution.h"
#include "program.h"
#include "result_marks.h"
#include "unit_spelling.h"

namespace calc::probe {

// The time every click of a window test is made at, so that a summary is
// one literal text.
inline QDateTime ProbeClickTime() {
    return QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30));
}

// The application as the window tests need it: the programs' own start-up,
// a run that goes on when the last window closes (the tests close it many
// times), and the clicks at ProbeClickTime.
inline void PrepareApplication() {
    SetClickClock(&ProbeClickTime);
#ifdef PROGRAM_VERSION
    QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
#endif
    SetUpProgram(*qApp);
    qApp->setQuitOnLastWindowClosed(false);
}

// Shows a window and waits until it is active: focus and completion need that.
[[nodiscard]] inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

template <typename T>
T* Child(const QWidget* form, const char* name) {
    T* child = form->findChild<T*>(QLatin1String(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

// The control holding the focus; an editable combo box may hand its focus
// to its line edit.
inline QWidget* FocusedControl() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo;
    return focus;
}

// The names of the controls that the Tab key visits, one per press.
inline QStringList TabWalk(qsizetype presses) {
    QStringList visited;
    for (qsizetype k = 0; k < presses; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (FocusedControl() ? FocusedControl()->objectName() : QString());
    }
    return visited;
}

// Types a text into a pick-list with the focus in it, as a user (or an input
// method) does; QTest::keyClicks takes Latin-1 only.
inline void TypeInto(QComboBox* combo, const QString& text) {
    combo->setFocus();
    combo->clearEditText();
    QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, text, Qt::NoModifier);
}

// Types a text into a field as an input method does: the whole text shown
// first as a pre-edit (underlined, not yet part of the field's text), then
// committed. Chinese input methods in full-width or Chinese punctuation mode
// commit "１２０" or "7。4".
inline void CommitThroughInputMethod(QWidget* field, const QString& text) {
    field->setFocus();
    const QList<QInputMethodEvent::Attribute> underline{
        {QInputMethodEvent::TextFormat, 0, int(text.size()), QVariant()}};
    QInputMethodEvent preedit(text, underline);
    QApplication::sendEvent(field, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

// An ASCII text as a Chinese input method in full-width mode commits it;
// with `ideographicPoint`, its decimal point as Chinese punctuation mode
// gives it ("7。4").
inline QString Widened(const QString& ascii, bool ideographicPoint = false) {
    QString wide;
    for (const QChar c : ascii) {
        if (c == QLatin1Char('.') && ideographicPoint) {
            wide += QChar(0x3002);
        } else if (c == QLatin1Char(' ')) {
            wide += QChar(0x3000);
        } else if (c.unicode() >= 0x21 && c.unicode() <= 0x7E) {
            wide += QChar(c.unicode() + 0xFEE0);
        } else {
            wide += c;
        }
    }
    return wide;
}

// Replaces a line edit's text with what the input method commits.
inline void RetypeThroughInputMethod(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    CommitThroughInputMethod(field, text);
}

// The ways a number reaches a field: typed with the keys, committed
// full-width through an input method, the same with "。" as the decimal
// point, or pasted full-width.
enum class Entry { Keys, InputMethod, InputMethodPoint, Paste };
inline constexpr const char* kEntryNames[] = {"keys", "input method", "input method with 。",
                                              "paste"};
inline void PasteOver(QLineEdit* field, const QString& text);

// Replaces a field's text with the ASCII text, entered the given way.
inline void EnterAs(QLineEdit* field, const QString& ascii, Entry way) {
    switch (way) {
        case Entry::Keys:
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, ascii);
            break;
        case Entry::InputMethod:
            RetypeThroughInputMethod(field, Widened(ascii));
            break;
        case Entry::InputMethodPoint:
            RetypeThroughInputMethod(field, Widened(ascii, true));
            break;
        case Entry::Paste:
            PasteOver(field, Widened(ascii));
            break;
    }
}

// Pastes a text over a line edit's whole text with the keys, as from a
// Chinese document.
inline void PasteOver(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// What the accessibility layer hands a screen reader (over AT-SPI on Linux)
// for a control: not QWidget::accessibleName(), which Qt ignores for a
// pick-list showing a text (it is named by that text).
inline QAccessibleInterface* Accessible(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible) qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return accessible;
}
inline QString AccessibleName(QWidget* control) {
    return Accessible(control)->text(QAccessible::Name);
}
inline QString AccessibleDescription(QWidget* control) {
    return Accessible(control)->text(QAccessible::Description);
}
inline QAccessible::Role AccessibleRole(QWidget* control) {
    return Accessible(control)->role();
}
// The names of what a control is labelled by: its buddy labels, and the
// titled frame it sits in unless only labels are asked for.
inline QStringList LabelledBy(QWidget* control, bool onlyLabels = false) {
    QStringList labels;
    for (const auto& [label, relation] : Accessible(control)->relations(QAccessible::Label)) {
        if (!onlyLabels || label->role() == QAccessible::StaticText) {
            labels << label->text(QAccessible::Name);
        }
    }
    return labels;
}
inline QStringList ActionNames(QWidget* control) {
    QAccessibleActionInterface* actions = Accessible(control)->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// The controls of a form whose question a screen reader cannot tell: a
// field or button named by nothing, a field named only by its own text, a
// pick-list without a buddy label (Qt names it by its text; the frame
// around it names a group, not its question), a drawn control that takes
// the focus but is no known control.
inline QStringList ControlsWithoutQuestion(QWidget* form) {
    QStringList faults;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QAbstractButton*>(w);
        if (w->focusPolicy() == Qt::NoFocus || w->isWindow()) continue;
        const QAccessible::Role role = AccessibleRole(w);
        if (role == QAccessible::Client || role == QAccessible::NoRole) {
            faults << w->objectName() + ": takes the focus as no known control";
            continue;
        }
        if (!control) continue;
        const QString name = AccessibleName(w);
        const QString value = Accessible(w)->text(QAccessible::Value);
        if (qobject_cast<QComboBox*>(w)) {
            if (LabelledBy(w, true).isEmpty()) {
                faults << w->objectName() + ": a pick-list named by its text \"" + value + "\"";
            }
        } else if (!LabelledBy(w).isEmpty()) {
            continue;
        } else if (name.isEmpty()) {
            faults << w->objectName() + ": no name";
        } else if (name == value) {
            faults << w->objectName() + ": named by its own text \"" + name + "\"";
        }
    }
    return faults;
}

// The notice that announces new results to a screen reader (calc::Announce):
// what it said last, or nothing when there was no announcement.
inline QString Announced(const QWidget* window) {
    QWidget* notice = window->findChild<QWidget*>(QStringLiteral("ResultNotice"));
    if (!notice || !notice->isVisible()) return {};
    if (AccessibleRole(notice) != QAccessible::Notification) return {};
    return AccessibleName(notice);
}

// What a field shows of the out-of-date mark: "struck out", "tool tip",
// "description" (kAllMarkSigns), or none of them. The gauge draws its value
// in its own font, so a struck-out font strikes out the value it shows.
inline QStringList MarkSigns(QWidget* field) {
    QStringList signs;
    if (field->font().strikeOut()) signs << "struck out";
    if (field->toolTip() == QString::fromUtf8(kOutOfDateTip)) signs << "tool tip";
    if (AccessibleDescription(field).contains(QString::fromUtf8(kOutOfDateDescription))) {
        signs << "description";
    }
    return signs;
}
inline const QStringList kAllMarkSigns{"struck out", "tool tip", "description"};

// What a number field shows of a caution (tool tip, accessible description,
// background), and what it should show for a tip and a background.
inline QStringList CautionShown(QLineEdit* field) {
    return {"tool tip: " + field->toolTip(), "description: " + AccessibleDescription(field),
            "background: " + field->palette().color(QPalette::Base).name()};
}
inline QStringList CautionLooks(const QString& tip, const QColor& background) {
    return {"tool tip: " + tip, "description: " + tip, "background: " + background.name()};
}

// Where an input's caution differs from `expected` (empty: no caution): its
// tool tip, what a screen reader hears as its description, and the amber
// under its text.
inline QString CautionFaults(QWidget* field, const QString& expected) {
    QStringList faults;
    if (field->toolTip() != expected) faults << "tool tip \"" + field->toolTip() + '"';
    if (AccessibleDescription(field) != expected) {
        faults << "description \"" + AccessibleDescription(field) + '"';
    }
    const bool amber = field->palette().color(QPalette::Base) == QColor::fromRgb(kCautionRgb);
    if (amber != !expected.isEmpty()) faults << QStringLiteral("amber %1").arg(int(amber));
    if (CautionOf(field) != expected) faults << "CautionOf \"" + CautionOf(field) + '"';
    return faults.join(QStringLiteral(", "));
}

// Where a result's needs-checking mark differs from `expected` (empty: no
// mark): the tool tip (unless the out-of-date mark holds it), what a screen
// reader hears in its description, and the amber under its text.
inline QString NeedsCheckFaults(QWidget* field, const QString& expected) {
    QStringList faults;
    if (NeedsCheckOf(field) != expected) faults << "mark \"" + NeedsCheckOf(field) + '"';
    const QString heading = QString::fromUtf8(kNeedsCheckHeading);
    if (!IsOutOfDate(field) && field->toolTip().contains(heading) != !expected.isEmpty()) {
        faults << "tool tip \"" + field->toolTip() + '"';
    }
    if (!expected.isEmpty() && !field->toolTip().isEmpty() && !IsOutOfDate(field) &&
        field->toolTip() != expected) {
        faults << "tool tip \"" + field->toolTip() + '"';
    }
    const QString description = AccessibleDescription(field);
    if (expected.isEmpty() ? description.contains(heading) : !description.contains(expected)) {
        faults << "description \"" + description + '"';
    }
    const bool label = qobject_cast<QLabel*>(field) != nullptr;
    const QColor under = field->palette().color(label ? QPalette::Window : QPalette::Base);
    const bool amber =
        under == QColor::fromRgb(kCautionRgb) && (!label || field->autoFillBackground());
    if (amber != !expected.isEmpty()) faults << QStringLiteral("amber %1").arg(int(amber));
    return faults.join(QStringLiteral(", "));
}

// The needs-checking mark for inputs and their cautions, as pairs of the
// label shown and the caution.
inline QString NeedsCheckText(const QList<std::pair<QString, QString>>& inputs) {
    QStringList parts;
    for (const auto& [label, caution] : inputs) parts << label + u'（' + caution + u'）';
    return QString::fromUtf8(kNeedsCheckHeading) + parts.join(QStringLiteral("；\n"));
}

inline QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) names << w->objectName();
    }
    return names;
}

// The key that copies the latest result with its inputs, pressed in `from`
// (in a pick-list's text part).
// The confirmation of a copy: the tip on show, and heard.
inline void VerifyCopyConfirmed(QWidget* window) {
    QLabel* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("CopyConfirmation")) tip = qobject_cast<QLabel*>(w);
    }
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("已复制结果和输入"));
    QCOMPARE(Announced(window), QStringLiteral("已复制结果和输入"));
}

// Whatever it copies writes its units so that none reads as a number.
inline void PressCopyKey(QWidget* from) {
    if (auto* list = qobject_cast<QComboBox*>(from); list && list->lineEdit()) {
        from = list->lineEdit();
    }
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(LitreSlips(copied.toStdString()).empty(), qPrintable(copied));
}

// The clipboard after a copy: `summary` as plain text, offered first, and
// an HTML table that holds each of `inTable`.
inline void VerifyCopied(const QString& summary, const QStringList& inTable) {
    QCOMPARE(QApplication::clipboard()->text(), summary);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(!data->formats().isEmpty());
    QCOMPARE(data->formats().first(), QStringLiteral("text/plain"));
    QVERIFY(data->formats().contains(QStringLiteral("text/html")));
    for (const QString& part : inTable) {
        QVERIFY2(data->html().contains(part), qPrintable(data->html()));
    }
}

// Nothing of the notes lies beyond the right edge but the blank that ends a
// wrapped line, and no sideways scroll bar shows (once the text is laid
// out: long texts are laid out a part at a time).
inline void VerifyNoSidewaysScroll(QTextEdit* text) {
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    const qreal blank = text->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    QTRY_VERIFY2(text->document()->size().width() <= text->viewport()->width() + blank,
                 qPrintable(QString("%1 wide in %2")
                                .arg(text->document()->size().width())
                                .arg(text->viewport()->width())));
}

// The desktop in Chinese for the notes F1 shows (set before F1).
inline void AskForChineseNotes() {
    qputenv("LANGUAGE", "zh_CN");
    qputenv("LANG", "zh_CN.UTF-8");
}

// The clinical notes as F1 shows them: the window `frmnotes` titled `title`,
// on show and active, its read-only text `NotesText` holding the focus and
// opening no links, rendered from the document with each of `present` and
// none of `absent` (markup, other programs' parts). The notes open with the
// first of `present` (the program's own heading) and name fields by their
// labels, never by a control's name; nothing needs a sideways scroll.
inline void VerifyNotesShown(QWidget* notes, const QString& title, const QStringList& present,
                             const QStringList& absent) {
    QVERIFY(notes);
    QCOMPARE(notes->objectName(), QStringLiteral("frmnotes"));
    QCOMPARE(notes->windowTitle(), title);
    QVERIFY(notes->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), notes);
    auto* text = notes->findChild<QTextBrowser*>(QStringLiteral("NotesText"));
    QVERIFY(text);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QVERIFY(text->isReadOnly());
    QVERIFY(!text->openLinks());
    QVERIFY(!text->openExternalLinks());
    const QString shown = text->toPlainText();
    QVERIFY(!present.isEmpty());
    QVERIFY2(shown.startsWith(present.first()), qPrintable(shown.left(80)));
    for (const QString& phrase : present) QVERIFY2(shown.contains(phrase), qPrintable(phrase));
    for (const QString& phrase : absent) QVERIFY2(!shown.contains(phrase), qPrintable(phrase));
    const QRegularExpression control(QStringLiteral("(Text|Combo|Option|Check|Command)[0-9]"));
    const QRegularExpressionMatch named = control.match(shown);
    QVERIFY2(!named.hasMatch(), qPrintable(named.captured()));
    VerifyNoSidewaysScroll(text);
}

}  // namespace calc::probe
