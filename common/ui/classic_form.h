// The look and behaviour shared by the classic calculator windows: a fixed
// single border, push buttons drawn in the back colour, pick-lists that take
// typed text as it stands.
#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>
#include <ranges>

class QAbstractButton;
class QComboBox;
class QPushButton;
class QWidget;

namespace calc {

// A fixed single border at the window's present size, with a title bar
// holding the close box only (no minimise or maximise box).
void SetFixedSingleBorder(QWidget* window);

// A window's caption as its title bar shows it: without trailing blanks
// (ASCII or ideographic).
QString CaptionShown(const QWidget* window);

// Escape closes a secondary window that has nothing to confirm (the about
// box, the notes, Tavrel's joints window), as its close box does. Main
// windows do not take it: Escape there is too easily pressed by mistake.
void CloseOnEscape(QWidget* window);

// The classic look of a control: a frame's caption sits on its etched
// border (so its contents keep their places), a button has a raised 3-D edge.
void SetClassicLook(QWidget* control);

// The graphical button style: a flat face in the given back colour inside
// the classic raised 3-D edge, rather than the platform's gradient.
void SetGraphicalButton(QPushButton* button, const QColor& back);

// The back colour of the classic windows' graphical buttons (&H00E0E0E0&).
inline QColor ClassicButtonBack() {
    return QColor(0xE0, 0xE0, 0xE0);
}

// Classic frames and graphical buttons for every frame and button within
// `root` (root itself too, where it is a frame).
void ApplyClassicLook(QWidget* root, const QColor& buttonBack = ClassicButtonBack());

// All of the above for a whole form: the design fonts (SetUpForm), a fixed
// single border, and the classic look (ApplyClassicLook).
void SetUpClassicForm(QWidget* form, const QColor& buttonBack = ClassicButtonBack());

// The label a field shows beside it: its buddy label's text without the
// closing colon; else its accessible name.
QString LabelShown(const QWidget* field);

// The Tab key stops at the chosen button of an option group only, however
// the choice changes (the arrow keys move it within the group); the other
// options take the focus by a click.
void TabToChosenOnly(const QList<QAbstractButton*>& options);

// Fills an editable pick-list with its items in order and shows `shown`
// with no item selected. Typed text stays exactly as typed: no completion
// from the items, and Enter adds nothing to the list.
void FillPickList(QComboBox* combo, const QStringList& items, const QString& shown);

// The same for a core's list of items, each listed by its UTF-8 text: the
// item itself (a list of const char*), or what `text` takes from it
// (&StoneItem::text). `shown` is an item, shown by its text the same way.
template <std::ranges::input_range Items, typename Text = std::identity>
void FillPickList(QComboBox* combo, const Items& items,
                  const std::ranges::range_value_t<Items>& shown, Text text = {}) {
    QStringList texts;
    for (const auto& item : items) texts << QString::fromUtf8(std::invoke(text, item));
    FillPickList(combo, texts, QString::fromUtf8(std::invoke(text, shown)));
}

}  // namespace calc
