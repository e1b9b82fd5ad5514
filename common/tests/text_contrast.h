// How well the texts of a window read, measured on its own pixels: each
// control's part of the window is drawn with its text and again without it;
// the pixels that differ are the text, and what they cover is its background.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "design_palette.h"
#include "form_probe.h"

namespace calc::probe {

// The contrast ratio of two colours (1 to 21), from their relative
// luminance as the accessibility guidelines define it.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least ratio a text must reach against its background.
inline constexpr double kReadableContrast = 4.5;

// What a field shows when it is empty, to see what its text would look like.
inline const QString kSampleText = QStringLiteral("88.8");

// A control's text as the measurement reads and replaces it.
struct ShownText {
    QString text;
    std::function<void(const QString&)> set;
    bool sampleWhenEmpty = false;
};

// The text a control draws itself; nothing for a control that draws none
// (the line edit of a pick-list stands for it).
inline std::optional<ShownText> ShownTextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (!label->pixmap().isNull()) return std::nullopt;
        return ShownText{label->text(), [label](const QString& t) { label->setText(t); }, true};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return ShownText{edit->text(), [edit](const QString& t) { edit->setText(t); }, true};
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
        return ShownText{box->toPlainText(), [box](const QString& t) { box->setPlainText(t); },
                         true};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return ShownText{button->text(), [button](const QString& t) { button->setText(t); }};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        return ShownText{frame->title(), [frame](const QString& t) { frame->setTitle(t); }};
    }
    if (auto* list = qobject_cast<QComboBox*>(w); list && !list->isEditable()) {
        const int index = list->currentIndex();
        return ShownText{list->currentText(), [list, index](const QString& t) {
                             list->setCurrentIndex(t.isEmpty() ? -1 : index);
                         }};
    }
    return std::nullopt;
}

// The name a control is reported by: a pick-list's line edit by its list.
inline QString ControlName(const QWidget* w) {
    if (auto* list = qobject_cast<QComboBox*>(w->parentWidget()); list && list->lineEdit() == w) {
        return list->objectName();
    }
    return w->objectName();
}

// The part of its window where a control shows: its rectangle, less what
// its parents cut off, in the window's coordinates.
inline QRect ShownRect(QWidget* w) {
    QWidget* window = w->window();
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    return shown & window->rect();
}

// The contrast of a control's text with what lies behind it: the largest
// ratio between a pixel of the text and the same pixel without the text
// (antialiased edges blend into the background; the strokes show the
// colours). 1 for a text that cannot be seen; nothing for a control that
// shows no text.
inline std::optional<double> TextContrast(QWidget* w) {
    std::optional<ShownText> shown = ShownTextOf(w);
    if (!shown || !w->isVisible()) return std::nullopt;
    if (shown->text.isEmpty() && !shown->sampleWhenEmpty) return std::nullopt;
    const QRect rect = ShownRect(w);
    if (rect.isEmpty()) return std::nullopt;

    QWidget* window = w->window();
    const QSignalBlocker quiet(w);
    // A field with the focus draws its text cursor where its text ends; read
    // only, it draws none while it is measured.
    auto* edit = qobject_cast<QLineEdit*>(w);
    auto* box = qobject_cast<QPlainTextEdit*>(w);
    const bool readOnly = edit ? edit->isReadOnly() : box ? box->isReadOnly() : false;
    if (edit) edit->setReadOnly(true);
    if (box) box->setReadOnly(true);
    const QString text = shown->text.isEmpty() ? kSampleText : shown->text;
    shown->set(text);
    const QImage with = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    shown->set(QString());
    const QImage without = window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    shown->set(shown->text);
    if (edit) edit->setReadOnly(readOnly);
    if (box) box->setReadOnly(readOnly);

    double best = 1.0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a != b) best = std::max(best, ContrastRatio(QColor(a), QColor(b)));
        }
    }
    return best;
}

// The controls of a window whose text reads below `minimum`, each as
// "name 1.23:1", but for the design's own colour pairs: their names with the
// least ratio their designed colours give. Disabled controls are left out,
// as the guidelines leave them.
inline QStringList FaintTexts(QWidget* window, const QMap<QString, double>& designPairs = {},
                              double minimum = kReadableContrast) {
    QStringList faint;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* w : controls) {
        if (!w->isEnabled()) continue;
        const std::optional<double> ratio = TextContrast(w);
        if (!ratio) continue;
        const QString name = ControlName(w);
        if (*ratio < designPairs.value(name, minimum)) {
            faint << QStringLiteral("%1 %2:1").arg(name).arg(*ratio, 0, 'f', 2);
        }
    }
    return faint;
}

// The controls a window shows text in, to see that a check measured them.
inline QStringList TextControlNames(QWidget* window) {
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isEnabled() && TextContrast(w)) names << ControlName(w);
    }
    return names;
}

// What a dark desktop theme (Adwaita-dark through Qt's GTK theme, Breeze
// Dark) hands a program: light text on dark grey, dark fields, also for tool
// tips and for kinds of control of their own.
inline QPalette DarkDesktopPalette() {
    QPalette dark(QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32), QColor(0x4b, 0x4b, 0x4b),
                  QColor(0x21, 0x21, 0x21), QColor(0x26, 0x26, 0x26), QColor(0xf0, 0xf0, 0xf0),
                  QColor(0x4b, 0x4b, 0x4b), QColor(0x24, 0x24, 0x24), QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::ToolTipText, QColor(0xf0, 0xf0, 0xf0));
    return dark;
}
inline const char* const kDarkDesktopKinds[] = {"QLabel", "QAbstractButton",  "QLineEdit",
                                                "QMenu",  "QMessageBoxLabel", "QTextEdit"};

// The application as a window test of a program on a dark desktop needs it:
// the desktop's palettes handed over first, then the program's own start-up
// (PrepareApplication).
inline void PrepareOnADarkDesktop() {
    const QPalette dark = DarkDesktopPalette();
    QApplication::setPalette(dark);
    for (const char* kind : kDarkDesktopKinds) QApplication::setPalette(dark, kind);
    QToolTip::setPalette(dark);
    PrepareApplication();
}

// The design's palette is what every kind of control, tool tips and pop-up
// menus get; empty when it is, else what differs.
inline QStringList PalettesOtherThanTheDesign() {
    const QPalette design = DesignPalette();
    QStringList other;
    if (QApplication::palette() != design) other << "the program's";
    for (const char* kind : kDarkDesktopKinds) {
        if (QApplication::palette(kind) != design) other << kind;
    }
    if (QToolTip::palette() != design) other << "tool tips";
    return other;
}

}  // namespace calc::probe
