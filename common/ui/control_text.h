// The text of a form's controls, whatever their kind: how it is read, how
// a result is written into it, how a change of it is followed, and how a
// mark is shown on it. Each kind of control is one entry of the table in
// control_text.cpp: a line edit, a plain or rich text box, a combo box, a
// label, and a check or option button (read by its state). Any other kind
// holds no text.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QMenu;
class QObject;
class QWidget;

namespace calc {

// The text of a field: a line edit, a plain or rich text box, a combo box
// or a label. Any other kind of control holds no text: SetFieldText warns.
// A label written this way is a result, read by its text (LetNameFollowText).
QString FieldText(const QWidget* field);
void SetFieldText(QWidget* field, const QString& text);

// An input as a click reads it: a check or option button by its state ("1"
// checked, "0" not), anything else by its text.
QString StateOf(const QWidget* input);

// Calls `changed` (in the context of `receiver`) whenever the state of
// `field` may have changed (StateOf): an edit of its text, another item or
// text of a combo box, a button checked or cleared. A label changes with
// the program only, and is not followed.
void FollowChanges(QWidget* field, QObject* receiver, std::function<void()> changed);

// The same for the text boxes a user can type over (a line edit, a plain or
// rich text box); a combo box, a button or a label is not followed.
void FollowTyping(QWidget* field, QObject* receiver, std::function<void()> changed);

// A label: a text and no more. A screen reader hears its text alone, and
// its text sits on the window's colour rather than on a base.
bool IsLabel(const QWidget* field);

// The control's own context menu (its edit entries); an empty menu for a
// control without one. The caller owns it.
QMenu* OwnContextMenu(QWidget* field);

inline std::string ToStd(const QString& s) {
    return s.toStdString();
}
inline QString FromStd(const std::string& s) {
    return QString::fromStdString(s);
}

// A field's text as the pure code takes it.
inline std::string TextOf(const QWidget* field) {
    return ToStd(FieldText(field));
}

}  // namespace calc
