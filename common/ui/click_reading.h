// The inputs of a click, named once in the core's input table
// (input_table.h), which ties each control to the member of the core's
// fields it fills. Reading the table fills the fields and lists the
// controls, in the table's order, as the result marks take them
// (ResultMarks::Apply), so that no input a click reads can be left out of
// the marks. The order is the one the marks list the cautions of the inputs
// in.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <cstddef>
#include <string>

#include "classic_form.h"
#include "control_text.h"
#include "input_table.h"

namespace calc {

// What a click read: the core's fields, and the controls they came from.
template <typename Fields>
struct ClickReading {
    Fields fields;
    QList<QWidget*> inputs;
};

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

// Fills each pick-list of the table that has a start item, found in
// `form`, with its items in order, showing the start item.
template <typename Fields, std::size_t N>
void FillPickLists(QWidget* form, const Input<Fields> (&inputs)[N]) {
    for (const Input<Fields>& input : inputs) {
        if (input.choices.empty() || !input.start) continue;
        auto* list = form->findChild<QComboBox*>(QLatin1String(input.control));
        if (!list) continue;
        QStringList items;
        for (const Choice& choice : input.choices) items << QString::fromUtf8(choice.item);
        FillPickList(list, items, QString::fromUtf8(input.start));
    }
}

}  // namespace calc
