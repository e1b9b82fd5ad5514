// The inputs of a click, named once: a table ties each control to the
// member of the core's fields it fills. Reading the table fills the fields
// and lists the controls, in the table's order, as the result marks take
// them (ResultMarks::Apply), so that no input a click reads can be left out
// of the marks. The order is the one the marks list the cautions of the
// inputs in.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QWidget>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include "control_text.h"
#include "input_table.h"

namespace calc {

template <typename Fields>
struct InputOf {
    // Whether the result depends on the input, given all the click read;
    // empty: always. An input that does not count (the marker field of the
    // marker not chosen) is read all the same, and is not among the inputs
    // the marks follow.
    using Counts = std::function<bool(const Fields&)>;

    // A text, as the pure code takes it (TextOf).
    InputOf(QWidget* field, std::string Fields::*member, Counts counts = {})
        : control(field),
          read([field, member](Fields& f) { f.*member = TextOf(field); }),
          counts(std::move(counts)) {}

    // A check or option button: whether it is checked.
    InputOf(QAbstractButton* button, bool Fields::*member, Counts counts = {})
        : control(button),
          read([button, member](Fields& f) { f.*member = button->isChecked(); }),
          counts(std::move(counts)) {}

    // An option of a group: the member takes `value` while it is chosen.
    template <typename Value>
    InputOf(QAbstractButton* option, Value Fields::*member, Value value)
        : control(option), read([option, member, value](Fields& f) {
              if (option->isChecked()) f.*member = value;
          }) {}

    QWidget* control;
    std::function<void(Fields&)> read;
    Counts counts;
};

// What a click read: the core's fields, and the controls they came from.
template <typename Fields>
struct ClickReading {
    Fields fields;
    QList<QWidget*> inputs;
};

// Reads the table into fields that start as the core's defaults.
template <typename Fields>
ClickReading<Fields> ReadClick(std::initializer_list<InputOf<Fields>> table) {
    ClickReading<Fields> reading;
    for (const InputOf<Fields>& input : table) input.read(reading.fields);
    for (const InputOf<Fields>& input : table) {
        if (!input.counts || input.counts(reading.fields)) reading.inputs << input.control;
    }
    return reading;
}

// Reads a core's input table from the controls of `form` named in it, in
// the table's order. A control the form lacks is left out with a warning
// (a test compares every form with its tables).
template <typename Fields, std::size_t N>
ClickReading<Fields> ReadClick(const QWidget* form, const Input<Fields> (&inputs)[N]) {
    ClickReading<Fields> reading;
    QList<QWidget*> controls;
    for (const Input<Fields>& input : inputs) {
        auto* control = form->findChild<QWidget*>(QLatin1String(input.control));
        if (!control) qWarning("no control %s for the input %s", input.control, input.key);
        controls << control;
        if (!control) continue;
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (input.text) {
            reading.fields.*input.text = TextOf(control);
        } else if (input.ticked && button) {
            reading.fields.*input.ticked = button->isChecked();
        } else if (input.choose && button && button->isChecked()) {
            input.choose(reading.fields);
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        const Input<Fields>& input = inputs[i];
        // An option counts while it is chosen: the marks follow the group's choice.
        if (!controls[i] || (input.counts && !input.counts(reading.fields))) continue;
        reading.inputs << controls[i];
    }
    return reading;
}

}  // namespace calc
