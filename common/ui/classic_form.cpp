#include "classic_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>

#include "program.h"

namespace calc {
namespace {

// One Windows style for all classic controls, owned by the application.
QStyle* ClassicStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style) style->setParent(qApp);
    }
    return style;
}

}  // namespace

void SetFixedSingleBorder(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(window->size());
}

QString CaptionShown(const QWidget* window) {
    QString caption = window->windowTitle();
    while (caption.endsWith(QLatin1Char(' ')) || caption.endsWith(QChar(0x3000))) caption.chop(1);
    return caption;
}

void CloseOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void SetClassicLook(QWidget* control) {
    if (QStyle* style = ClassicStyle()) control->setStyle(style);
}

void SetGraphicalButton(QPushButton* button, const QColor& back) {
    SetClassicLook(button);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, back);
    button->setPalette(palette);
}

void ApplyClassicLook(QWidget* root, const QColor& buttonBack) {
    if (qobject_cast<QGroupBox*>(root)) SetClassicLook(root);
    for (QGroupBox* frame : root->findChildren<QGroupBox*>()) SetClassicLook(frame);
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        SetGraphicalButton(button, buttonBack);
    }
}

void SetUpClassicForm(QWidget* form, const QColor& buttonBack) {
    SetUpForm(form);
    SetFixedSingleBorder(form);
    ApplyClassicLook(form, buttonBack);
}

void TabToChosenOnly(const QList<QAbstractButton*>& options) {
    QList<QPointer<QAbstractButton>> group(options.begin(), options.end());
    const auto update = [group] {
        for (QAbstractButton* option : group) {
            if (option)
                option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    update();
    for (QAbstractButton* option : options) {
        QObject::connect(option, &QAbstractButton::toggled, option, update);
    }
}

void FillPickList(QComboBox* combo, const QStringList& items, const QString& shown) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCompleter(nullptr);
    combo->setCurrentIndex(-1);
    combo->setEditText(shown);
}

QString LabelShown(const QWidget* field) {
    QString text = field->accessibleName();
    for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
        if (label->buddy() == field) {
            text = label->text();
            break;
        }
    }
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A))) text.chop(1);
    return text.trimmed();
}

}  // namespace calc
