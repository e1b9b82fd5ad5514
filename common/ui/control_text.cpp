#include "control_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "accessibility.h"

namespace calc {
namespace {

using Changed = std::function<void()>;

// What the forms do with one kind of control. An empty entry: the kind
// does not do that (holds no text to read or write, has no signal of a
// change, no menu of its own).
struct Kind {
    const QMetaObject* type;
    QString (*read)(const QWidget*) = nullptr;
    void (*write)(QWidget*, const QString&) = nullptr;
    // What a click reads of it, where that is not its text.
    QString (*state)(const QWidget*) = nullptr;
    void (*follow)(QWidget*, QObject*, const Changed&) = nullptr;
    bool typedOver = false;  // a result the user can type over
    QMenu* (*menu)(QWidget*) = nullptr;
    bool label = false;
};

template <typename W>
const W* As(const QWidget* w) {
    return static_cast<const W*>(w);
}
template <typename W>
W* As(QWidget* w) {
    return static_cast<W*>(w);
}

// A written field shows its text from the start, as a field filled by a
// program does: a result wider than its field keeps its leading digits in
// sight ("100.06…", never "00.061912").
// The plain and the rich text box hold their text alike.
template <class Box>
Kind TextBox() {
    return {.type = &Box::staticMetaObject,
            .read = [](const QWidget* w) { return As<Box>(w)->toPlainText(); },
            .write = [](QWidget* w, const QString& text) { As<Box>(w)->setPlainText(text); },
            .follow =
                [](QWidget* w, QObject* receiver, const Changed& changed) {
                    QObject::connect(As<Box>(w), &Box::textChanged, receiver, changed);
                },
            .typedOver = true,
            .menu = [](QWidget* w) { return As<Box>(w)->createStandardContextMenu(); }};
}

const Kind kKinds[] = {
    {.type = &QLineEdit::staticMetaObject,
     .read = [](const QWidget* w) { return As<QLineEdit>(w)->text(); },
     .write =
         [](QWidget* w, const QString& text) {
             As<QLineEdit>(w)->setText(text);
             As<QLineEdit>(w)->setCursorPosition(0);
         },
     .follow =
         [](QWidget* w, QObject* receiver, const Changed& changed) {
             QObject::connect(As<QLineEdit>(w), &QLineEdit::textChanged, receiver, changed);
         },
     .typedOver = true,
     .menu = [](QWidget* w) { return As<QLineEdit>(w)->createStandardContextMenu(); }},
    {.type = &QComboBox::staticMetaObject,
     .read = [](const QWidget* w) { return As<QComboBox>(w)->currentText(); },
     .write =
         [](QWidget* w, const QString& text) {
             As<QComboBox>(w)->setEditText(text);
             if (QLineEdit* edit = As<QComboBox>(w)->lineEdit()) edit->setCursorPosition(0);
         },
     .follow =
         [](QWidget* w, QObject* receiver, const Changed& changed) {
             QObject::connect(As<QComboBox>(w), &QComboBox::currentTextChanged, receiver, changed);
             QObject::connect(As<QComboBox>(w), &QComboBox::editTextChanged, receiver, changed);
         }},
    TextBox<QPlainTextEdit>(),
    TextBox<QTextEdit>(),
    {.type = &QLabel::staticMetaObject,
     .read = [](const QWidget* w) { return As<QLabel>(w)->text(); },
     .write =
         [](QWidget* w, const QString& text) {
             auto* label = As<QLabel>(w);
             // A written label is a result: a screen reader reads its text.
             LetNameFollowText(label);
             label->setText(text);
             // Labels of the forms size themselves to their caption.
             if (!label->wordWrap()) label->adjustSize();
         },
     .label = true},
    // A check or option button: read by its state, holding no text.
    {.type = &QAbstractButton::staticMetaObject,
     .state =
         [](const QWidget* w) {
             const auto* button = As<QAbstractButton>(w);
             if (!button->isCheckable()) return QString();
             return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
         },
     .follow =
         [](QWidget* w, QObject* receiver, const Changed& changed) {
             QObject::connect(As<QAbstractButton>(w), &QAbstractButton::toggled, receiver, changed);
         }},
};

// The entry of the field's kind; none for a kind the forms do not know.
const Kind* KindOf(const QWidget* field) {
    for (const Kind& kind : kKinds) {
        if (field->metaObject()->inherits(kind.type)) return &kind;
    }
    return nullptr;
}

}  // namespace

QString FieldText(const QWidget* field) {
    const Kind* kind = KindOf(field);
    return kind && kind->read ? kind->read(field) : QString();
}

void SetFieldText(QWidget* field, const QString& text) {
    const Kind* kind = KindOf(field);
    if (kind && kind->write) {
        kind->write(field, text);
    } else {
        qWarning("calc: %s (%s) holds no text to write", qPrintable(field->objectName()),
                 field->metaObject()->className());
    }
}

QString StateOf(const QWidget* input) {
    const Kind* kind = KindOf(input);
    return kind && kind->state ? kind->state(input) : FieldText(input);
}

void FollowChanges(QWidget* field, QObject* receiver, std::function<void()> changed) {
    const Kind* kind = KindOf(field);
    if (kind && kind->follow) kind->follow(field, receiver, changed);
}

void FollowTyping(QWidget* field, QObject* receiver, std::function<void()> changed) {
    const Kind* kind = KindOf(field);
    if (kind && kind->typedOver) kind->follow(field, receiver, changed);
}

bool IsLabel(const QWidget* field) {
    const Kind* kind = KindOf(field);
    return kind && kind->label;
}

QMenu* OwnContextMenu(QWidget* field) {
    const Kind* kind = KindOf(field);
    return kind && kind->menu ? kind->menu(field) : new QMenu;
}

}  // namespace calc
